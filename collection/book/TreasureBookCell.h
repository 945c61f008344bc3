#pragma once
#include <memory>

#include "collection/book/CellData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class PlayerViewModel;
class TreasureBookViewController;

// One cell of the treasure book's grid: the treasure's picture once owned, its copies out of five
// and the mark of a treasure not yet seen in the book.
class TreasureBookCell : public eng::Behaviour {
 public:
  static constexpr int kItemIdBase = 6000;

  void UpdateData(const CellData& data);
  // The cell button's action: hands the cell's object to the page.
  void OnClick();

  eng::Ref<eng::Button> treasureBtn;
  eng::Ref<eng::Text> m_pUILabelCount;
  eng::Ref<eng::Image> m_pTreasure;
  eng::Ref<eng::GameObject> m_pNewMark;  // "Treasure_Slot_New_Icon"
  eng::Ref<TreasureBookViewController> m_pPage;
  CellData m_CellData;
  tbl_item m_ItemTemplate;
  int m_pTreasuneNum = 0;  // treasure position 0 to 47
  std::shared_ptr<PlayerViewModel> m_PlayerVM;
};
