#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "shop/ItemCellData.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class TweenAnimation;
}  // namespace eng
class EquipGrid;
class PlayerViewModel;

// One cell of the equipment grid: the item's icon, name, stat line, level and price, with its
// state mark. Only the item right after the equipped one (no mark) opens the confirmation.
class ItemCell : public eng::Behaviour {
 public:
  enum class State { Sold, Equipped, Buyable, Locked };

  // Binds and draws one row; an empty row hides the cell.
  void UpdateData(const ItemCellData& data);
  // Opens the equipment confirmation, unless the cell shows a mark.
  void OnClick();
  eng::Routine PlayClickEffect();
  eng::Routine PlayChangeEffect();

  State state() const { return state_; }
  // The item's stat line, e.g. "ATK 94" or "330m".
  static std::string StatLine(const tbl_item& item, bool usUnits);

  eng::Ref<eng::GameObject> m_pSold, m_pEquip, m_pLock;
  eng::Ref<eng::Button> m_pUIButtonSlot;
  eng::Ref<eng::Button> m_pCellButton;  // the cell's own button
  eng::Ref<eng::Image> m_pCellImage;    // tinted by the state
  eng::Ref<eng::Image> m_pUISpriteIcon;
  eng::Ref<eng::Text> m_pUILabelName, m_pUILabelDesc, m_pUILabelNumber;
  eng::Ref<eng::Text> m_pUILabelPrice;
  eng::Ref<eng::GameObject> m_pUILabelPriceICon;
  eng::Ref<eng::TweenAnimation> BtnRotate, EffectAlpha1, EffectAlpha2;
  eng::Ref<EquipGrid> m_pGrid;
  ItemCellData m_pCellData;
  tbl_item m_pItemTemplate;
  std::shared_ptr<PlayerViewModel> _playerVm;

 private:
  void ResetEffects();
  void ShowState(int id, int equipped);
  void DrawTexts(int kind, int id);
  void DrawLook();

  State state_ = State::Locked;
};
