#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collection/book/CellData.h"
#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class PlayerViewModel;
class TreasureBookCell;

// The treasure book page "TreasureBook_Ui": four chapters of twelve treasures, each bought here in
// up to five copies; a chapter's buff lights its three steps as all twelve are owned once, three
// and five times.
class TreasureBookViewController : public BaseFrame::ViewController {
 public:
  static constexpr int kChapters = 4;
  static constexpr int kCells = 12;
  static constexpr int kBuffSteps = 3;

  void Show() override;
  void Hide() override;
  void OnBackKey() override;

  void OnLeftArrow();
  void OnRightArrow();
  // Opens the buy popup of the treasure named by the cell object's name.
  void OnUITreasureBookEventResult(eng::GameObject* cell);
  void TreasureBuy();
  void ClosePopup();
  bool PopupOpen() const;

  std::uint16_t m_wTreasureID = 0;  // chapter shown
  std::array<std::string, kChapters> m_TreasureIndex;
  std::array<eng::Ref<TreasureBookCell>, kCells> m_cellList;
  std::vector<CellData> itemList;
  int SelectTreasureId = 0;  // 1 to 48; 0 none
  std::array<eng::Ref<eng::Image>, kBuffSteps> m_pBuffOnIcon;
  std::array<eng::Ref<eng::Image>, kBuffSteps> m_pBuffOffIcon;
  eng::Ref<eng::Text> m_pUILabelChapter;
  eng::Ref<eng::Text> m_pUILabelRewardBuff;
  eng::Ref<eng::Text> m_pUILabelRewardValue;
  eng::Ref<eng::GameObject> m_pPopup;
  eng::Ref<eng::Text> treasureNameTxt;
  eng::Ref<eng::Image> treasureImg;
  eng::Ref<eng::Text> TreasureBuyPrice;
  eng::Ref<eng::Text> TreasureBuyDiscription;
  eng::Ref<eng::Button> TreasureBuyBtn;
  eng::Ref<eng::Button> treasurePopupBackBtn;
  eng::Ref<eng::GameObject> InfoImg;
  eng::Ref<eng::Button> m_pRewardBtn;
  eng::Ref<eng::Button> m_pHelpBtn;
  eng::Ref<eng::Button> m_pLeftBtn;
  eng::Ref<eng::Button> m_pRightBtn;
  std::shared_ptr<PlayerViewModel> playerVM;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Init();
  void ShowChapter(std::uint16_t chapter);
  void SetGrid(int chapter);
  void SetBuffIcon(int chapter);
  void OnOffBuff(int chapter);
  void SetNewMark(int chapter);
  void OnHelp();
  void SetBottomBanner(bool visible);
};
