#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collection/book/FishBookCellData.h"
#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng
class FishBookCell;
class PlayerViewModel;

// The fish book page "FishBook_Ui": map by map, every fish of the map with its stars, name once
// caught and catches towards the next book reward; a tap opens the fish's record and, when due,
// its reward.
class FishBookViewController : public BaseFrame::ViewController {
 public:
  static constexpr int kMaps = 13;
  static constexpr int kCells = 11;
  static constexpr int kStars = 5;

  void Show() override;
  void Hide() override;
  void OnBackKey() override;
  void OnForeground(const std::string& closedEntityName) override;
  void OnBackground() override;

  void OnLeftArrow();
  void OnRightArrow();
  // Opens the record of the fish named by the cell object's name.
  void OnUIFishBookEventResult(eng::GameObject* cell);
  // Pays the open fish's due reward; the popup hub calls it when the reward popup closes.
  void FishBookRewardOkAction();
  bool PopupOpen() const;

  std::uint16_t m_wMapID = 1;
  std::array<std::string, kMaps> m_strMapName;
  std::array<eng::Ref<FishBookCell>, kCells> m_cellList;
  std::vector<FishBookCellData> itemList;
  std::array<eng::Ref<eng::GameObject>, kStars> m_pStars;  // the record's stars
  std::uint16_t wFishID = 0;
  bool m_bFlagGetFish = false;
  eng::Ref<eng::GameObject> gird;
  eng::Ref<eng::GameObject> m_pPopup;
  eng::Ref<eng::GameObject> m_pPopupFish;
  eng::Ref<eng::Image> m_pPopupFishImage;
  eng::Ref<eng::Image> m_pUIMark;
  eng::Ref<eng::GameObject> m_pWild_Popup;
  eng::Ref<eng::GameObject> m_pWild_Lock;
  eng::Ref<eng::Text> m_pUILabelMapName;
  eng::Ref<eng::Text> m_pUILabelFishName;
  eng::Ref<eng::Text> m_pUILabelDate;
  eng::Ref<eng::Text> m_pUILabelLength;
  eng::Ref<eng::Text> m_pUILabelUnit;
  eng::Ref<eng::Text> m_pUILabelRankingPoint;
  eng::Ref<eng::Button> m_pLeftBtn;
  eng::Ref<eng::Button> m_pRightBtn;
  std::shared_ptr<PlayerViewModel> playerVM;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  void SetGrid(std::uint16_t map);
  void ShowMap(std::uint16_t map);
  void ShowRecordStars(int rarity);
  void ShowRecordPicture(int rarity, bool discovered);
  void ClosePopups();
};
