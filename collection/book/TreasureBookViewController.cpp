/*
 * Runs the treasure book page: four chapters of twelve treasures, each with a buff that grows with
 * the copies owned. Show fetches the player and Init opens the first chapter; ShowChapter then
 * fills the grid, evaluates the buff level and writes its text, in that order. A tapped cell sets
 * SelectTreasureId and opens the buy popup, and TreasureBuy hands that id to TreasureBookPurchase
 * and refreshes the chapter. Chapters and stored positions count from 0, while treasure ids count
 * from 1. New marks are cleared when the player leaves a chapter, not when it is shown.
 */
#include "collection/book/TreasureBookViewController.h"

#include <charconv>

#include "collection/book/BookWidgets.h"
#include "collection/book/TreasureBookCell.h"
#include "collection/book/TreasureBookPurchase.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameSceneController.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "lobby/BaseUIViewController.h"
#include "model/PlayerViewModel.h"
#include "model/TreasureChapter.h"
#include "platform/ZRADs.h"
#include "platform/ZRPlatform.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Localization;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

constexpr const char* kNewIconName = "Treasure_Slot_New_Icon";
constexpr int kTitleSize = 48;
constexpr int kSmallestTitleSize = 28;
constexpr float kYardsPerMetre = 1.093613f;
// These amounts per level serve the buff text in SetBuffIcon only; changing them here changes what
// the page says, not the stored level.
constexpr int kAttackPerLevel = 100;
constexpr int kReelPercentPerLevel = 10;
constexpr int kStrikePercentPerLevel = 15;
constexpr int kLineMetresPerLevel = 50;

struct ChapterBuff {
  const char* sprite;
  const char* titleKey;
};
// Indexed by chapter, so the order must match the cases in SetBuffIcon: attack, reel speed,
// striking damage, line length.
constexpr ChapterBuff kChapterBuffs[] = {{"IC_buff_power_img", "Common_Title_ATK_L"},
                                         {"IC_buff_speed_img", "Common_Title_Rolling_Reel_Speed_M"},
                                         {"IM_S_damage", "Common_Title_Striking_Damage_M"},
                                         {"IC_buff_line_img", "Common_Title_Fishing_Line_M"}};

std::string WithArgument(std::string text, const std::string& argument) {
  // Replaces the first {0} only; a text without the placeholder comes back unchanged.
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, argument);
  return text;
}

template <class Widget>
void Listen(const eng::Ref<eng::Button>& button, Widget action) {
  // A button that is not wired is skipped, so the page also starts with some of them absent.
  if (eng::Button* b = button.get()) b->onClick.AddListener(std::move(action));
}

}  // namespace

void TreasureBookViewController::Awake() {
  ViewController::Awake();
  const std::string chapter = BF_Localization::Instance().GetTextTreasure("Treasure_Chapter");
  // Chapters are shown counting from 1, so index 0 holds the title with "1".
  for (int c = 0; c < kChapters; ++c) m_TreasureIndex[c] = WithArgument(chapter, std::to_string(c + 1));
}

void TreasureBookViewController::Start() {
  Listen(m_pRewardBtn, [] {
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
    BookWidgets::OpenHubPopup("treasure notice", [] {
      BaseFrame::BF_PopupManager::OpenNoticePopup(BF_Localization::Instance().GetTextPopup("Popup_84"));
    });
  });
  Listen(treasurePopupBackBtn, [this] {
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
    if (PopupOpen()) ClosePopup();
  });
  Listen(TreasureBuyBtn, [this] {
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
    TreasureBuy();
  });
  Listen(m_pHelpBtn, [this] { OnHelp(); });
  Listen(m_pLeftBtn, [this] { OnLeftArrow(); });
  Listen(m_pRightBtn, [this] { OnRightArrow(); });
  // Keeps the band banner off until a treasure is opened; OnUITreasureBookEventResult asks for it
  // and ClosePopup takes it away again.
  SetBottomBanner(false);
}

namespace {

// The game scene's top bar, absent outside it.
BaseUIViewController* TopBar() { return dynamic_cast<BaseUIViewController*>(InGameSceneController::TopBar()); }

}  // namespace

void TreasureBookViewController::OnDestroy() { BookWidgets::UnregisterPage(this); }

void TreasureBookViewController::Show() {
  ViewController::Show();
  BookWidgets::RegisterPage(this);
  if (BF_App::Ioc().IsRegistered<PlayerViewModel>()) playerVM = BF_App::Ioc().GetInstance<PlayerViewModel>();
  if (!playerVM)
    eng::Log::Error(eng::LogCategory::Contents, "The treasure book opened without a player; it shows nothing");
  Init();
}

void TreasureBookViewController::Hide() { ViewController::Hide(); }

void TreasureBookViewController::Init() {
  // 0 means that no treasure is selected, and TreasureBuy does nothing on it; real ids start at 1.
  SelectTreasureId = 0;
  BookWidgets::SetActive(m_pPopup, false);
  // Cleared here because OnOffBuff returns early without a player and would leave icons lit from
  // an earlier showing.
  for (auto& lit : m_pBuffOnIcon) {
    if (lit) lit->gameObject()->SetActive(false);
  }
  BookWidgets::SetActive(InfoImg, false);
  ShowChapter(0);
}

// Expects a chapter from 0 to kChapters - 1, since the title and buff arrays are indexed
// unchecked; Init and the wrapping arrows keep to that.
void TreasureBookViewController::ShowChapter(std::uint16_t chapter) {
  m_wTreasureID = chapter;
  if (m_pUILabelChapter) m_pUILabelChapter->text = m_TreasureIndex[chapter];
  SetGrid(chapter);
  // The level first, so the buff text shows the level just evaluated.
  OnOffBuff(chapter);
  SetBuffIcon(chapter);
}

void TreasureBookViewController::SetGrid(int chapter) {
  itemList.clear();
  const std::vector<tbl_item> treasures = BF_Table::Instance().GetItemListByType(BF_Table::kTreasureItemType);
  // Position 0 of the list is the chest, never shown; the chapters follow in table order.
  for (int position = chapter * kCells + 1; position <= (chapter + 1) * kCells; ++position) {
    if (static_cast<std::size_t>(position) >= treasures.size()) {
      eng::Log::Error(eng::LogCategory::Contents, "The item table has " + std::to_string(treasures.size()) +
                                                      " treasure rows, too few for chapter " +
                                                      std::to_string(chapter + 1));
      // Later positions would be missing too, so one message is enough. The cells left without a
      // row are hidden below.
      break;
    }
    itemList.push_back(CellData{0, 0, treasures[position]});
  }
  for (std::size_t i = 0; i < m_cellList.size(); ++i) {
    TreasureBookCell* cell = m_cellList[i].get();
    if (!cell) continue;
    // Set before UpdateData, which reads the copies and the new mark from this player.
    cell->m_PlayerVM = playerVM;
    // Set both ways, so that a cell hidden for a short chapter returns when the next one has a row
    // for it.
    cell->gameObject()->SetActive(i < itemList.size());
    if (i < itemList.size()) cell->UpdateData(itemList[i]);
  }
}

void TreasureBookViewController::SetBuffIcon(int chapter) {
  const ChapterBuff& buff = kChapterBuffs[chapter];
  for (int step = 0; step < kBuffSteps; ++step) {
    if (m_pBuffOnIcon[step]) m_pBuffOnIcon[step]->SetSprite(eng::Graphics::GetSprite(buff.sprite));
    if (m_pBuffOffIcon[step]) m_pBuffOffIcon[step]->SetSprite(eng::Graphics::GetSprite(buff.sprite));
  }
  if (m_pUILabelRewardBuff) m_pUILabelRewardBuff->text = BF_Localization::Instance().GetTextCommon(buff.titleKey);
  if (!m_pUILabelRewardValue) return;
  // Without a player the level is 0 and the text reads as a buff of zero.
  const std::uint16_t level = playerVM ? playerVM->PlayerBundle->TreasureBookGroup.m_wTreasureBuff[chapter] : 0;
  std::string value;
  // Level 2 reads "+ 200", "+ 20%", "+ 30%" and "+ 100m" for the four chapters. With US units the
  // last one is converted from metres and reads "+ 109.36yd".
  switch (chapter) {
    case 0:
      value = std::to_string(level * kAttackPerLevel);
      break;
    case 1:
      value = std::to_string(level * kReelPercentPerLevel) + "%";
      break;
    case 2:
      value = std::to_string(level * kStrikePercentPerLevel) + "%";
      break;
    default:
      value = playerVM && playerVM->GetUSAUnit()
                  ? BookWidgets::TwoDecimals(static_cast<float>(level * kLineMetresPerLevel) * kYardsPerMetre) + "yd"
                  : std::to_string(level * kLineMetresPerLevel) + "m";
  }
  m_pUILabelRewardValue->text = "+ " + value;
}

void TreasureBookViewController::OnOffBuff(int chapter) {
  if (!playerVM) return;
  // Evaluate does more than report the three steps: it also settles the chapter's buff level,
  // which SetBuffIcon reads afterwards. Calling them the other way round would show the old level.
  const TreasureChapter::Steps steps = TreasureChapter::Evaluate(*playerVM, chapter);
  // In the order of the icons: all treasures owned, all at three copies, all at five.
  const bool lit[kBuffSteps] = {steps.allOwned, steps.allThree, steps.allFive};
  for (int step = 0; step < kBuffSteps; ++step) {
    if (m_pBuffOnIcon[step]) m_pBuffOnIcon[step]->gameObject()->SetActive(lit[step]);
    if (m_pBuffOffIcon[step]) m_pBuffOffIcon[step]->gameObject()->SetActive(!lit[step]);
  }
}

// Marks the chapter's treasures as seen. It is called on the way out, by the arrows and the back
// key, so the marks stay visible while the chapter is open.
void TreasureBookViewController::SetNewMark(int chapter) {
  if (!playerVM) return;
  auto& firstGets = playerVM->PlayerBundle->TreasureBookGroup.m_wTreasureFirstGet;
  for (int index = chapter * kCells; index < (chapter + 1) * kCells; ++index) {
    // Indices rise, so the first one past the end of the list means the rest are missing as well.
    if (!firstGets || static_cast<std::size_t>(index) >= firstGets->size()) break;
    (*firstGets)[index] = false;
    playerVM->SaveTreasureFirstGet(index);
  }
  // Called once the flags are cleared, not per treasure.
  playerVM->TreasureNew();
}

void TreasureBookViewController::OnLeftArrow() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  // Must come before ShowChapter, which overwrites m_wTreasureID; afterwards the wrong chapter
  // would be marked as seen.
  SetNewMark(m_wTreasureID);
  // Wraps from the first chapter to the last, and OnRightArrow from the last to the first.
  ShowChapter(m_wTreasureID == 0 ? kChapters - 1 : m_wTreasureID - 1);
}

void TreasureBookViewController::OnRightArrow() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  SetNewMark(m_wTreasureID);
  ShowChapter(m_wTreasureID + 1 >= kChapters ? 0 : m_wTreasureID + 1);
}

void TreasureBookViewController::OnUITreasureBookEventResult(eng::GameObject* cell) {
  if (!cell || !playerVM) return;
  // Hides the mark on screen only; the stored flag stays set until SetNewMark clears the chapter.
  if (eng::Transform* mark = cell->transform()->Find(kNewIconName)) mark->gameObject()->SetActive(false);
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  int itemId = 0;
  const std::string& name = cell->name();
  // TreasureBookCell writes its item id into the object name. Only 6001 to 6048 pass, so the base
  // id itself and a cell not yet filled open nothing.
  if (std::from_chars(name.data(), name.data() + name.size(), itemId).ec != std::errc{} ||
      itemId <= TreasureBookCell::kItemIdBase ||
      itemId > TreasureBookCell::kItemIdBase + TreasureBookPurchase::kTreasureCount) {
    eng::Log::Error(eng::LogCategory::Contents,
                    "A treasure cell named '" + name + "' names no treasure; nothing opens");
    return;
  }
  // Item 6048 becomes treasure 48. Prices and purchases take this id, while the player's counts
  // take it less one.
  SelectTreasureId = itemId % TreasureBookCell::kItemIdBase;
  const std::uint16_t copies = playerVM->GetTreasureCount(SelectTreasureId - 1);
  BookWidgets::SetActive(m_pPopup, true);
  // At five copies there is nothing left to buy, so the button goes and PriceOf gives 0.
  if (TreasureBuyBtn) TreasureBuyBtn->gameObject()->SetActive(copies < TreasureChapter::kMaxCopies);
  if (TreasureBuyPrice)
    TreasureBuyPrice->text = std::to_string(TreasureBookPurchase::PriceOf(SelectTreasureId, copies));
  const std::string more = BF_Localization::Instance().GetTextTreasure("Treasure_Add_Treasure");
  const tbl_item item = BF_Table::Instance().GetTblItem(itemId);
  if (copies >= 1) {
    if (eng::Text* label = treasureNameTxt.get()) {
      const std::string name = BF_Localization::Instance().GetTextTbl_item("tbl_item_" + std::to_string(itemId));
      BookWidgets::SetFitted(*label, name, kTitleSize, kSmallestTitleSize);
    }
    if (treasureImg) treasureImg->SetSprite(eng::Graphics::GetSprite(item.szItemIconPath));
    if (TreasureBuyDiscription) {
      TreasureBuyDiscription->text =
          more + "\n[ " + std::to_string(copies) + "/5 \u25b6 " + std::to_string(copies + 1) + "/5 ]";
    }
  } else {
    // A treasure not yet owned keeps its name and picture hidden, but can be bought from the same
    // popup.
    if (eng::Text* label = treasureNameTxt.get()) BookWidgets::SetFitted(*label, "?", kTitleSize, kSmallestTitleSize);
    if (treasureImg) treasureImg->SetSprite(eng::Graphics::GetSprite("IM_nothing"));
    if (TreasureBuyDiscription) TreasureBuyDiscription->text = more;
  }
  if (BaseUIViewController* bar = TopBar()) bar->Up();  // the popup takes the screen's top
  SetBottomBanner(true);
}

void TreasureBookViewController::TreasureBuy() {
  if (!playerVM || SelectTreasureId == 0) return;
  switch (TreasureBookPurchase::Buy(*playerVM, SelectTreasureId)) {
    case TreasureBookPurchase::Result::NoMoney:
      // The buy popup closes first, so the no-money popup does not open over it.
      ClosePopup();
      BookWidgets::OpenHubPopup("no-money popup", [] { BaseFrame::BF_PopupManager::OpenNoMoneyPopup(); });
      return;
    case TreasureBookPurchase::Result::Bought: {
      const int chapter = m_wTreasureID;
      // Repeats the steps of ShowChapter for the current chapter: the new copy can raise the
      // level, so the evaluation has to precede the buff text.
      SetGrid(chapter);
      OnOffBuff(chapter);
      SetBuffIcon(chapter);
      ClosePopup();
      ZRPlatform::Instance().FBAppEvent_BuyTreasure();
      return;
    }
    case TreasureBookPurchase::Result::AtLimit:
    case TreasureBookPurchase::Result::UnknownTreasure:
      ClosePopup();
      return;
  }
}

void TreasureBookViewController::ClosePopup() {
  // Asked before the popup is hidden, since afterwards the answer would be no and the bar would
  // stay up. The check also keeps Down from being called without an open popup.
  if (PopupOpen()) {
    if (BaseUIViewController* bar = TopBar()) bar->Down();
  }
  BookWidgets::SetActive(m_pPopup, false);
  SetBottomBanner(false);
}

bool TreasureBookViewController::PopupOpen() const { return m_pPopup && m_pPopup->activeSelf(); }

void TreasureBookViewController::OnHelp() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  eng::GameObject* help = InfoImg.get();
  if (!help) return;
  help->SetActive(true);
  // Remembered before the hub gets the image, so that it can be put back under the page when the
  // help popup closes.
  eng::Transform* home = help->transform()->parent();
  BookWidgets::OpenHubPopup("treasure help popup", [help, home] {
    eng::Ref<eng::GameObject> image = help;
    eng::Ref<eng::Transform> back = home;
    BaseFrame::BF_PopupManager::OpenTreasureHelpPopup(
        [image, back] {
          // The popup may close after the page is gone, so both references are tested before use.
          if (!image) return;
          if (back) image->transform()->SetParent(back.get(), false);
          image->SetActive(false);
        },
        help);
  });
  // Without the hub the image stays on the page until the back key.
}

void TreasureBookViewController::OnBackKey() {
  // Closes one layer per press, in this order: buy popup, help image, then the page itself.
  if (PopupOpen()) {
    ClosePopup();
    return;
  }
  if (InfoImg && InfoImg->activeSelf()) {
    InfoImg->SetActive(false);
    return;
  }
  const bool fightPopup =
      BF_App::Ioc().IsRegistered<FightingViewModel>() && BF_App::Ioc().GetInstance<FightingViewModel>()->m_flagPopup;
  // While the fight has a popup open, the press is ignored here and the book stays.
  if (fightPopup) return;
  // Leaving the page counts as having seen the open chapter, just like turning to another one.
  SetNewMark(m_wTreasureID);
  BaseFrame::FlowNavigationHelper::Pop(this);
  ViewController::OnBackKey();
  if (BaseUIViewController* bar = TopBar()) bar->MenuOpenCheck();
}

void TreasureBookViewController::SetBottomBanner(bool visible) {
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::BAND, visible);
}
