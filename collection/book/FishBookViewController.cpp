/*
 * Fills the fish book page from the table rows of one map and runs its popups. Show fetches the
 * player, Init picks the starting map, and ShowMap passes through SetGrid to the cells; the arrows
 * re-enter at ShowMap. A tapped cell comes back through OnUIFishBookEventResult, which fills the
 * record popup or swaps it for the wild or reward popup. It also leaves the fish's id in wFishID,
 * which FishBookRewardOkAction needs later to pay the reward. Without a player the page still
 * turns its maps, but taps and payments do nothing.
 */
#include "collection/book/FishBookViewController.h"

#include <charconv>

#include "collection/book/BookWidgets.h"
#include "collection/book/FishBookCell.h"
#include "collection/book/FishBookRecord.h"
#include "collection/book/FishBookReward.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Graphics.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/InGameSceneController.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "lobby/BaseUIViewController.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "platform/ZRADs.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Localization;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

constexpr int kQuestBookReward = 14;
constexpr int kTitleSize = 48;
constexpr int kHeaderSize = 44;
constexpr int kSmallestTitleSize = 28;
// Lengths are held in centimetres and converted for display only: 50 cm becomes 1.64 ft.
constexpr float kFeetPerCm = 0.032808f;
constexpr float kRecordPictureWidth = 100;  // at fBook_Pop_Scale 100
constexpr float kRecordPictureHeight = 50;
constexpr float kRecordStarStep = 44;
constexpr int kWildRarity = 5;
constexpr const char* kWildModelMark = "2s9";

// Rarity 5 alone is not enough, because bosses share it; the resource path must also carry the
// mark.
bool IsWild(const tbl_fishInfo& info) {
  return info.nRarity == kWildRarity && info.szResourcePath.find(kWildModelMark) != std::string::npos;
}

bool IsActive(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }

}  // namespace

void FishBookViewController::Awake() {
  ViewController::Awake();
  for (int map = 1; map <= kMaps; ++map) {
    // Text keys count maps from 1 and the array from 0, so the name of map 13 sits at index 12.
    m_strMapName[map - 1] = BF_Localization::Instance().GetTextTbl_map("tbl_map_Name_" + std::to_string(map));
  }
}

void FishBookViewController::Start() {
  if (m_pLeftBtn) m_pLeftBtn->onClick.AddListener([this] { OnLeftArrow(); });
  if (m_pRightBtn) m_pRightBtn->onClick.AddListener([this] { OnRightArrow(); });
}

// Undoes the registration made in Show. Hide leaves it in place, so a hidden page stays registered
// until it is destroyed.
void FishBookViewController::OnDestroy() { BookWidgets::UnregisterPage(this); }

void FishBookViewController::Show() {
  ViewController::Show();
  BookWidgets::RegisterPage(this);
  // When no player is registered now, one fetched by an earlier Show stays in use.
  if (BF_App::Ioc().IsRegistered<PlayerViewModel>()) playerVM = BF_App::Ioc().GetInstance<PlayerViewModel>();
  if (!playerVM) eng::Log::Error(eng::LogCategory::Contents, "The fish book opened without a player; it shows no fish");
  Init();
}

void FishBookViewController::Hide() { ViewController::Hide(); }

void FishBookViewController::Init() {
  const int current = playerVM ? playerVM->GetMapID() : 1;
  // An id outside 1 to 13 falls back to map 1. ShowMap indexes the map names with this value
  // unchecked, so it has to be in range here.
  m_wMapID = static_cast<std::uint16_t>(current >= 1 && current <= kMaps ? current : 1);
  ClosePopups();
  ShowMap(m_wMapID);
}

// Expects a map from 1 to kMaps; Init and the wrapping arrows keep to that. m_wMapID is set first
// because later taps and the reward action read the current map from it.
void FishBookViewController::ShowMap(std::uint16_t map) {
  m_wMapID = map;
  if (m_pUILabelMapName)
    BookWidgets::SetFitted(*m_pUILabelMapName, m_strMapName[map - 1], kHeaderSize, kSmallestTitleSize);
  SetGrid(map);
}

// Rebuilds the row list and refills the cells. It also runs again after a paid reward, so that the
// cells are updated from the player's new state.
void FishBookViewController::SetGrid(std::uint16_t map) {
  itemList.clear();
  for (const auto& [key, row] : BF_Table::Instance().GetTblFishBook()) {
    if (row.nMap_ID == map) itemList.push_back(FishBookCellData{0, 0, row});
  }
  // The 11 in the message is kCells written out by hand, so a change of the grid size has to touch
  // both.
  if (itemList.size() > kCells) {
    eng::Log::Warning(eng::LogCategory::Contents, "Map " + std::to_string(map) + " has " +
                                                      std::to_string(itemList.size()) +
                                                      " fish-book rows; the book shows the first 11");
  }
  // Cell i takes row i, and cells past the last row are hidden: with 9 rows, cells 9 and 10 go
  // dark. A missing cell is skipped without moving the later rows up.
  for (std::size_t i = 0; i < m_cellList.size(); ++i) {
    FishBookCell* cell = m_cellList[i].get();
    if (!cell) continue;
    cell->m_PlayerVM = playerVM;
    if (i < itemList.size()) {
      cell->UpdateData(itemList[i]);
    } else {
      cell->gameObject()->SetActive(false);
    }
  }
  const std::vector<bool>* collected = playerVM ? &playerVM->GetFlagBookReward() : nullptr;
  // Reward flags count from 0, so map 3 reads flag 2. A missing player or a list too short for the
  // map counts as not taken, which keeps the lock shown.
  const bool rewardTaken = collected && map - 1u < collected->size() && (*collected)[map - 1];
  BookWidgets::SetActive(m_pWild_Lock, !rewardTaken);
}

void FishBookViewController::OnLeftArrow() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  // Wraps around: left of map 1 is map 13, and OnRightArrow goes from 13 back to 1.
  ShowMap(m_wMapID <= 1 ? kMaps : m_wMapID - 1);
}

void FishBookViewController::OnRightArrow() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  ShowMap(m_wMapID >= kMaps ? 1 : m_wMapID + 1);
}

void FishBookViewController::OnUIFishBookEventResult(eng::GameObject* cell) {
  if (!cell || !playerVM) return;
  int fishId = 0;
  const std::string& name = cell->name();
  // The cell's object name carries the fish id as leading digits. A name that starts with no
  // number, or with one too large for an int, ends here before any popup or field changes.
  if (std::from_chars(name.data(), name.data() + name.size(), fishId).ec != std::errc{}) {
    eng::Log::Error(eng::LogCategory::Contents, "A fish-book cell named '" + name + "' names no fish; nothing opens");
    return;
  }
  const std::optional<FishBookRecord> record = FishBookRecord::Of(*playerVM, BF_Table::Instance(), fishId);
  if (!record) return;
  // Kept for FishBookRewardOkAction, which runs after the reward popup and gets no fish passed to
  // it. It is set only once a record was found.
  wFishID = static_cast<std::uint16_t>(fishId);
  BookWidgets::SetActive(m_pPopup, true);
  // Hidden first, since a fish without a mark never reaches the code that sets one and would
  // otherwise show the mark of the fish opened before.
  if (m_pUIMark) m_pUIMark->gameObject()->SetActive(false);
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count);
  const tbl_fishInfo& info = record->info;
  const std::vector<bool>& collected = playerVM->GetFlagBookReward();
  const bool mapRewardTaken = m_wMapID - 1u < collected.size() && collected[m_wMapID - 1];
  // While the map's reward is not taken, a wild fish gets the wild popup instead of its record.
  // The code below still fills the record's widgets, though they are hidden.
  if (IsWild(info) && !mapRewardTaken) {
    BookWidgets::SetActive(m_pPopup, false);
    BookWidgets::SetActive(m_pWild_Popup, true);
  }
  // The mark: challenge fish, wild fish and bosses.
  const char* mark = info.nRarity == 4 ? "IC_mk_challenge"
                                       : (info.nRarity == 5 ? (IsWild(info) ? "IC_mk_wild" : "IC_mk_boss") : nullptr);
  if (mark && m_pUIMark) {
    m_pUIMark->SetSprite(eng::Graphics::GetSprite(mark));
    m_pUIMark->gameObject()->SetActive(true);
  }
  m_bFlagGetFish = record->Discovered();
  if (eng::Text* label = m_pUILabelFishName.get()) {
    const std::string key = "tbl_fishInfo_" + std::to_string(fishId);
    BookWidgets::SetFitted(*label, m_bFlagGetFish ? BF_Localization::Instance().GetTextTbl_fishInfo(key) : "???",
                           kTitleSize, kSmallestTitleSize);
  }
  if (eng::GameObject* holder = m_pPopupFish.get()) {
    auto* rect = static_cast<eng::RectTransform*>(holder->transform());
    rect->anchoredPosition = {static_cast<float>(info.fBook_Pop_Position_X),
                              static_cast<float>(info.fBook_Pop_Position_Y)};
    // The table gives the scale in percent: 150 makes the picture 150 x 75. Zero or less means
    // full size, so an unset scale does not shrink the picture to nothing.
    const float scale = info.fBook_Pop_Scale > 0 ? info.fBook_Pop_Scale / 100.0f : 1.0f;
    rect->sizeDelta = {kRecordPictureWidth * scale, kRecordPictureHeight * scale};
  }
  ShowRecordPicture(info.nRarity, m_bFlagGetFish);
  ShowRecordStars(info.nRarity);
  const bool usUnit = playerVM->GetUSAUnit();
  if (m_pUILabelDate) m_pUILabelDate->text = record->date;
  if (m_pUILabelLength)
    m_pUILabelLength->text = BookWidgets::TwoDecimals(usUnit ? record->bestLength * kFeetPerCm : record->bestLength);
  if (m_pUILabelUnit) m_pUILabelUnit->text = usUnit ? "ft" : "cm";
  if (m_pUILabelRankingPoint) m_pUILabelRankingPoint->text = std::to_string(record->rankingPoint);
  // A due reward takes the place of the record popup. The amount is captured by value, so the
  // callback does not depend on the local record.
  if (record->RewardDue()) {
    BookWidgets::SetActive(m_pPopup, false);
    const int value = record->RewardValue();
    BookWidgets::OpenHubPopup("fish-book reward popup",
                              [value] { BaseFrame::BF_PopupManager::OpenFishBookRewardPopup(value); });
  }
}

// The fish's stars, centred under its name.
void FishBookViewController::ShowRecordStars(int rarity) {
  for (int i = 0; i < kStars; ++i) {
    eng::GameObject* star = m_pStars[i].get();
    if (!star) continue;
    star->SetActive(i < rarity);
    auto* rect = static_cast<eng::RectTransform*>(star->transform());
    // Shifts the row by half its width so the lit stars stay centred. Rarity 3 puts them at -44, 0
    // and 44, rarity 4 at -66, -22, 22 and 66; dividing as float keeps the half step for even
    // counts.
    rect->anchoredPosition.x = (static_cast<float>(i) - static_cast<float>(rarity - 1) / 2) * kRecordStarStep;
  }
}

void FishBookViewController::ShowRecordPicture(int rarity, bool discovered) {
  eng::Image* picture = m_pPopupFishImage.get();
  if (!picture) return;
  picture->SetSprite(eng::Graphics::GetSprite("fish_silhouette"));
  // Every fish uses the same silhouette, so the tint alone tells a caught fish, in its rarity
  // colour, from an unknown one in black.
  picture->color = discovered ? BookWidgets::Rarity(rarity) : eng::Color::black();
}

void FishBookViewController::FishBookRewardOkAction() {
  if (!playerVM) return;
  // Grid and quest move on only when PayDue reports a payment; BookNew and the full-screen ad call
  // follow either way.
  if (FishBookReward::PayDue(*playerVM, BF_Table::Instance(), wFishID)) {
    SetGrid(m_wMapID);
    QuestManager::Instance().QuestCountUp(kQuestBookReward, 0);
    QuestManager::Instance().SetQuestLabel();
  }
  playerVM->BookNew();
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::FULL, true);
}

bool FishBookViewController::PopupOpen() const { return IsActive(m_pPopup) || IsActive(m_pWild_Popup); }

void FishBookViewController::ClosePopups() {
  BookWidgets::SetActive(m_pWild_Popup, false);
  BookWidgets::SetActive(m_pPopup, false);
}

void FishBookViewController::Update() {
  // Any press closes an open popup. PopupOpen is tested first because OnBackKey without a popup
  // would leave the page.
  if (PopupOpen() && eng::Input::GetMouseButtonDown(0)) OnBackKey();
}

void FishBookViewController::OnBackKey() {
  // One back press does one thing: it closes the popups if one is open, and only the next press
  // leaves the page.
  if (PopupOpen()) {
    ClosePopups();
    return;
  }
  BaseFrame::FlowNavigationHelper::Pop(this);
  ViewController::OnBackKey();
  // The cast gives null when there is no top bar or it is of another type, and the menu check is
  // then skipped.
  if (auto* bar = dynamic_cast<BaseUIViewController*>(InGameSceneController::TopBar())) bar->MenuOpenCheck();
}

void FishBookViewController::OnForeground(const std::string& closedEntityName) {
  ViewController::OnForeground(closedEntityName);
  BookWidgets::SetActive(gird, true);
}

void FishBookViewController::OnBackground() {
  ViewController::OnBackground();
  // Only the grid object is switched off while another view is in front; OnForeground switches it
  // on again.
  BookWidgets::SetActive(gird, false);
}
