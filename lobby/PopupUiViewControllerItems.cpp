// The common popup's item modes: capsule panels, the quest and special-buff cards, the shop's
// purchase confirmations, the secret-treasure reward and the aquarium's confirmations.
#include <string>
#include <utility>

#include "data/DataManager.h"
#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBank.h"
#include "engine/core/RectTransform.h"
#include "frame/views/UiKit.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/BF_Util.h"
#include "lobby/BaseUIViewController.h"
#include "lobby/IAquaPopupOwner.h"
#include "lobby/PopupUiViewController.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "platform/ZRADs.h"
#include "shop/EquipGrid.h"
#include "shop/EquipPurchase.h"
#include "shop/ItemCell.h"
#include "shop/ItemIcon.h"

using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

using UiKit::SetShown;
using UiKit::SetText;

namespace {

// The open aquarium page, which registers itself while it is shown.
IAquaPopupOwner* AquaPopupOwner() {
  // The page is looked up when a button is pressed, not when the question opens, so a page that
  // has unregistered in between gives null; both callers test for it.
  auto& ioc = BaseFrame::BF_App::Ioc();
  if (ioc.IsRegistered<IAquaPopupOwner>()) return ioc.GetInstance<IAquaPopupOwner>().get();
  eng::Log::Warning(eng::LogCategory::Navigation, "The aquarium popup has no aquarium page to answer");
  return nullptr;
}

// Used both for the text on the panel and for the number BuyCapsules stores, so the two cannot
// drift apart.
constexpr int kCapsuleBuyCount = 10;
// Shared by the capsule panel, BuyCapsules and the M-coin shop's capsule cards; what is shown and
// what is taken change together.
constexpr int kCapsuleMCoinPrice = 8;
// Only the panel titles use this figure here; changing it alters the text, not the strength of a
// capsule.
constexpr int kCapsuleBuffPercent = 20;
// A boost costs one step more for each one counted so far, up to the cap: counter 0 gives 10,
// counter 4 gives 50, and from counter 9 on the price stays at 100.
constexpr int kBoostStep = 10;
constexpr int kBoostCap = 100;
constexpr float kYardsPerMetre = 1.093613f;
// Length of the longer side of a card picture; SetCardPicture derives the shorter side from the
// sprite.
constexpr float kCardPicture = 120;
// The two icon names are more than pictures: PaySecretReward compares them to decide which balance
// it pays into, so a renamed icon must be renamed through these constants.
constexpr const char* kCoinIcon = "IC_coin";
constexpr const char* kMCoinIcon = "IC_bcoin";

// Null while the popup manager holds no player model. The button handlers that dereference it
// directly rely on their OK having been bound only after a player was found.
PlayerViewModel* PlayerOrNull() { return BF_PopupManager::playerVm().get(); }

std::string Popup(const std::string& key) { return BF_Localization::Instance().GetTextPopup(key); }
std::string Common(const std::string& key) { return BF_Localization::Instance().GetTextCommon(key); }

// The empty result doubles as the test for an unknown kind: uibaseBuffSelectPopup binds no OK when
// it gets one.
std::string CapsulePicture(std::uint16_t kind) {
  switch (kind) {
    case 101: return "IM_capsule_stk";
    case 102: return "IM_capsule_xp";
    case 103: return "IM_capsule_coin";
    default: return std::string();
  }
}

// Every kind other than 101 and 102 counts as the coin capsule, so a new kind needs its own case
// here, in CapsuleSwitchedOn, and in the buy and switch handlers.
std::uint32_t CapsuleCount(const PlayerViewModel& player, std::uint16_t kind) {
  switch (kind) {
    case 101: return player.GetStkTimeCapsuleCount();
    case 102: return player.GetXpCapsuleCount();
    default: return player.GetCoinCapsuleCount();
  }
}

bool CapsuleSwitchedOn(const PlayerViewModel& player, std::uint16_t kind) {
  switch (kind) {
    case 101: return player.GetShowStkTimeCapsule();
    case 102: return player.GetShowXpCapsule();
    default: return player.GetShowCoinCapsule();
  }
}

// The developer switch's gifts when a capsule panel opens; a fresh player never has it on.
void DeveloperGift(PlayerViewModel& player, std::uint16_t kind) {
  if (!player.IsCheetMode()) return;
  if (kind == 101) {
    player.AddCoin(100000000);
    player.SaveCoin();
  } else if (kind == 102) {
    player.AddMCoin(100000);
    player.SaveMCoin();
  } else {
    // Unlike the two gifts above, this sets the value instead of adding to it: the experience
    // becomes the exp_total of the row for the player's current level.
    player.SetExp(BF_Table::Instance().GetTblUser(player.GetLevel()).exp_total);
    player.SaveExp();
  }
}

// Picks the panel mode from what the player owns: no capsules opens the purchase (500), capsules
// that are switched off offer switching on (501), and capsules that are on offer switching off
// (502). With 10 capsules switched off, for example, mode 501 opens.
void OpenCapsulePanel(PopupUiViewController& popup, const std::string& title, std::uint16_t kind) {
  PlayerViewModel* player = PlayerOrNull();
  if (!player) {
    eng::Log::Error(eng::LogCategory::Contents, "A capsule panel opened without a player; it shows nothing");
    return;
  }
  // Comes before the tests below so that M-coins given here already count when the purchase panel
  // compares the balance with the price.
  DeveloperGift(*player, kind);
  // The count is tested before the switch, so a switch left on with no capsules remaining still
  // leads to the purchase.
  if (CapsuleCount(*player, kind) == 0) return popup.uibaseBuffSelectPopup(Popup("Popup_2"), title, kind, 500);
  if (!CapsuleSwitchedOn(*player, kind)) return popup.uibaseBuffSelectPopup(Popup("Popup_80"), title, kind, 501);
  popup.uibaseBuffSelectPopup(Popup("Popup_79"), title, kind, 502);
}

// Valid for wNum 5 to 8 only, because the number indexes the key table directly: 5 reads entry 0
// and 8 reads entry 3. OnBCoinPopup checks the range before calling.
std::string BoostName(int wNum) {
  static const char* const kKeys[] = {"M_Coin_Shop_Increase_Power", "M_Coin_Shop_Increase_Speed",
                                      "M_Coin_Shop_Increase_S_Damage", "M_Coin_Shop_Increase_Line"};
  return BF_Localization::Instance().GetTextM_Coin_Shop(kKeys[wNum - 5]);
}

// The cases must keep the order of the names in BoostName and of the pictures in OnBCoinPopup,
// since the same wNum selects all three.
std::uint32_t BoostCounter(const PlayerViewModel& player, int wNum) {
  switch (wNum) {
    case 5: return player.GetPowerUpCounter();
    case 6: return player.GetReelSpeedUpCounter();
    case 7: return player.GetSDamageUpCounter();
    default: return player.GetLineUpCounter();
  }
}

// The drawn sprite of a card picture: its own, the kind's shared one, or the blank icon.
std::string CardSprite(const std::string& name) {
  const eng::SpriteBank& sprites = eng::Graphics::sprites();
  const std::string drawn = ItemIcon::DrawnName(name);
  if (sprites.Has(drawn)) return drawn;
  // With "IC_buff_power", for example, this finds "IC_buff_power_img" when the bank has no sprite
  // under the drawn name.
  if (sprites.Has(name + "_img")) return name + "_img";  // the buff pictures of the M-coin shop
  if (name == kCoinIcon) return "coin";
  // A search that may match only at position 0 is a prefix test, so "IC_feed" and "IC_feed_shop01"
  // both get the shared feed picture.
  if (name.rfind("IC_feed", 0) == 0) return "bubble";
  if (name.rfind("IM_hook", 0) == 0) return "needle";
  return "icon_placeholder";
}

// Changes the sprite only and keeps the size the layout gave the image; pictures that must keep
// their proportions go through SetCardPicture.
void SetSprite(const eng::Ref<eng::Image>& image, const std::string& name) {
  if (image) image->SetSprite(eng::Graphics::GetSprite(CardSprite(name)));
}

// The card's picture inside its square, in the sprite's own proportions.
void SetCardPicture(const eng::Ref<eng::Image>& image, const std::string& name) {
  if (!image) return;
  const auto sprite = eng::Graphics::GetSprite(CardSprite(name));
  image->SetSprite(sprite);
  // Without a sprite the size falls back to 1 by 1, which makes the picture a full square.
  const eng::Vector2 native = sprite ? sprite->size() : eng::Vector2{1, 1};
  const float longest = std::max(native.x, native.y);
  // Guards the division below against a sprite without any extent; the old size then stays.
  if (longest <= 0) return;
  // Scales the longer side to exactly 120, enlarging small sprites as well: 200 by 100 becomes 120
  // by 60, and so does 60 by 30.
  UiKit::Rect(image->gameObject())->sizeDelta = {kCardPicture * native.x / longest, kCardPicture * native.y / longest};
}

const eng::Color kPanelText = eng::Color::Rgb(0x3a2a18);
const eng::Color kWarning = eng::Color::Rgb(0xe8463a);

}  // namespace

// ---- capsule panels ----

void PopupUiViewController::SetStkBuffUsePopup() {
  OpenCapsulePanel(*this, Common("Common_Title_Striking_Time_M") + " +" + std::to_string(kCapsuleBuffPercent) + "%",
                   101);
}

void PopupUiViewController::SetXpBuffUsePopup() {
  OpenCapsulePanel(*this, "XP +" + std::to_string(kCapsuleBuffPercent) + "%", 102);
}

void PopupUiViewController::SetCoinBuffUsePopup() {
  OpenCapsulePanel(*this, Common("Common_Title_Coin_M_1") + " +" + std::to_string(kCapsuleBuffPercent) + "%", 103);
}

// Fills in what all three modes share, then lets the mode decide the count, the price and the OK
// action. Cancel is bound before the early return, so a panel of unknown kind can still be closed.
void PopupUiViewController::uibaseBuffSelectPopup(const std::string& szMessageInfo, const std::string& szbuffinfo,
                                                  std::uint16_t wType, std::uint16_t wSelectType) {
  _itemCard.shown = true;
  _itemCard.priceShown = false;
  _itemCard.videoIconShown = false;
  _btnGroupShown = true;
  _baseTouchText.clear();
  // With no touch action bound, a touch beside the buttons does not answer the question.
  _touchAction = nullptr;
  _itemCard.title = szbuffinfo;
  _noticeTxt = szMessageInfo;
  m_wSelectType = wSelectType;
  // Kept for later: BuyCapsules and SwitchCapsule take no argument and read the kind from here
  // when OK is pressed.
  m_wBuffType = wType;
  _itemCard.image = CapsulePicture(wType);
  _itemCard.countShown = true;
  _cancelAction = [this] { OnBackKey(); };
  PlayerViewModel* player = PlayerOrNull();
  if (_itemCard.image.empty() || !player) return;  // an unknown kind binds no OK
  if (wSelectType == 500) {
    _itemCard.priceShown = true;
    _itemCard.priceIcon = kMCoinIcon;
    // In the purchase mode the count is what one purchase gives; in the two switch modes further
    // down it is what the player owns.
    _itemCard.count = "x " + std::to_string(kCapsuleBuyCount);
    if (player->GetMCoin() >= kCapsuleMCoinPrice) {
      _itemCard.price = std::to_string(kCapsuleMCoinPrice);
      _okAction = [this] { BuyCapsules(); };
    } else {
      // The shortfall in red; OK only closes.
      _itemCard.price = std::to_string(player->GetMCoin() - kCapsuleMCoinPrice);
      _itemCard.priceRed = true;
      _itemCard.okRed = true;
      _okAction = [this] { OnBackKey(); };
    }
    return;
  }
  _itemCard.count = "x " + std::to_string(CapsuleCount(*player, wType));
  _okAction = [this] { SwitchCapsule(); };
}

// The price is taken and saved before the capsules are stored. The player is dereferenced without
// a test because the panel binds this action only after finding one.
void PopupUiViewController::BuyCapsules() {
  PlayerViewModel& player = *PlayerOrNull();
  // OK was bound with enough M-coins; the balance is tested again in case it changed meanwhile.
  if (player.GetMCoin() < kCapsuleMCoinPrice) return OnBackKey();
  player.SubMCoin(kCapsuleMCoinPrice);
  player.SaveMCoin();
  switch (m_wBuffType) {
    case 101:
      // Sets the count instead of adding to it. OpenCapsulePanel offers the purchase only when
      // none are left, so nothing owned is overwritten; selling to a player who still has some
      // would need an addition.
      player.SetStkTimeCapsuleCount(kCapsuleBuyCount);
      // Bought capsules start switched off, so the next opening of this panel offers mode 501 and
      // the player turns them on there.
      player.SetShowStkTimeCapsule(false);
      player.SaveCapsuleItemSTime();
      break;
    case 102:
      player.SetXpCapsuleCount(kCapsuleBuyCount);
      player.SetShowXpCapsule(false);
      player.SaveCapsuleItemXP();
      break;
    default:
      player.SetCoinCapsuleCount(kCapsuleBuyCount);
      player.SetShowCoinCapsule(false);
      player.SaveCapsuleItemCoin();
      break;
  }
  OnBackKey();
}

// One handler serves modes 501 and 502: it inverts the player's current flag and does not look at
// m_wSelectType.
void PopupUiViewController::SwitchCapsule() {
  PlayerViewModel& player = *PlayerOrNull();
  switch (m_wBuffType) {
    case 101:
      player.SetShowStkTimeCapsule(!player.GetShowStkTimeCapsule());
      player.SaveCapsuleItemSTime();
      break;
    case 102:
      player.SetShowXpCapsule(!player.GetShowXpCapsule());
      player.SaveCapsuleItemXP();
      break;
    default:
      player.SetShowCoinCapsule(!player.GetShowCoinCapsule());
      player.SaveCapsuleItemCoin();
      break;
  }
  OnBackKey();
}

// ---- quest and special-buff cards ----

void PopupUiViewController::SetQuestPopup() {
  const auto& fight = BF_PopupManager::fightVm();
  PlayerViewModel* player = PlayerOrNull();
  if (!fight || !player) {
    eng::Log::Error(eng::LogCategory::Contents, "The quest card opened without the fight or player model");
    // Falls back to an empty notice, and returns before any quest flag is raised, so closing it is
    // not taken for closing a quest card.
    return SetNoticePopup(std::string());
  }
  fight->questpopup = true;
  _isQuestPopup = true;
  QuestManager& quests = QuestManager::Instance();
  // In developer mode each opening of the card advances the quest by one. At 4 of 5 it becomes 5
  // of 5 and the quest is finished, all before the message below reads the count.
  if (player->IsCheetMode() && quests.QuestCurrentCount() < quests.QuestMaxCount()) {
    quests.QuestCurrentCount(quests.QuestCurrentCount() + 1);
    if (quests.QuestCurrentCount() >= quests.QuestMaxCount()) quests.FinishQuest(true);
    fight->SetQuestLabel();
  }
  fight->CheckQuestID();
  const tbl_quest row = BF_Table::Instance().GetTblQuest(quests.QuestID());
  // Raised only while uiBasePopup fills the card, and lowered after the switch on every path,
  // including a reward type that has no case.
  fight->IsQuest = true;
  const std::string message = BF_Localization::Instance().GetTextTbl_quest("tbl_quest_" + std::to_string(row.index)) +
                              " (" + std::to_string(quests.QuestCurrentCount()) + "/" +
                              std::to_string(row.nRequired_Counts) + ")";
  const int amount = row.nReward_Amount_1;
  // The flags tell uiBasePopup which reward to draw. Types 0 to 3 pass the money flag, and 1, 2
  // and 3 add M-coin, food and needle. Types 4 to 6 drop it and set the experience-capsule flag; 5
  // adds the coin capsule and 6 the striking capsule.
  switch (row.nReward_Type) {
    case 0: uiBasePopup(message, true, amount, false, false, false, false, false, false, false); break;
    case 1: uiBasePopup(message, true, amount, false, true, false, false, false, false, false); break;
    case 2: uiBasePopup(message, true, amount, true, false, false, false, false, false, false); break;
    case 3: uiBasePopup(message, true, amount, false, false, true, false, false, false, false); break;
    case 4: uiBasePopup(message, false, amount, false, false, false, true, false, false, false); break;
    case 5: uiBasePopup(message, false, amount, false, false, false, true, true, false, false); break;
    case 6: uiBasePopup(message, false, amount, false, false, false, true, false, true, false); break;
    default: break;  // no panel
  }
  fight->IsQuest = false;
  // The new-quest mark is cleared and saved before the lobby menu is refreshed, so the refresh
  // works from the cleared mark. The refresh is skipped while no lobby is registered.
  player->QuestNewCheck(false);
  player->SaveQuestNewCheck();
  auto& ioc = BaseFrame::BF_App::Ioc();
  if (ioc.IsRegistered<BaseUIViewController>()) ioc.GetInstance<BaseUIViewController>()->SetMenuNew();
}

void PopupUiViewController::OnPopupSpecialBuff() {
  PlayerViewModel* player = PlayerOrNull();
  const auto& fight = BF_PopupManager::fightVm();
  if (!player || !fight) {
    eng::Log::Error(eng::LogCategory::Contents, "The special-buff card opened without the fight or player model");
    return;
  }
  const auto type = static_cast<SpecialBuff>(eng::Random::Range(1, 4));
  // The buff is stored on the player before the card is written, because the line case reads its
  // length back from the player.
  player->SetSpecialBuffType(type);
  player->SetSpecialBuffItem(type);
  switch (type) {
    case SpecialBuff::Rod:
      _itemCard.title = Common("Common_Title_Attack_M") + " +200";
      _itemCard.image = "IC_buff_power";
      break;
    case SpecialBuff::Reel:
      _itemCard.title = Common("Common_Title_Rolling_Reel_Speed_M") + " 10%";
      _itemCard.image = "IC_buff_speed";
      break;
    case SpecialBuff::Line: {
      const float line = static_cast<float>(player->GetSpecialBuffItem(3));
      // The length is held in metres and converted for display only: a line of 100 reads as about
      // 109.36 yards for a player with USA units.
      _itemCard.title = Common("Common_Title_Fishing_Line_M") + " " +
                        (player->GetUSAUnit() ? NumberText::General(line * kYardsPerMetre) + "yd"
                                              : NumberText::General(line) + "m");
      _itemCard.image = "IC_buff_line";
      break;
    }
    default:
      _itemCard.title = Common("Common_Title_Unlimited_Hook_M");
      _itemCard.image = "IC_buff_hook";
      break;
  }
  _itemCard.shown = true;
  _itemCard.priceShown = false;
  _itemCard.countShown = false;
  _itemCard.count.clear();
  // The buff is already granted, so there is nothing to confirm: the buttons are hidden and a
  // touch anywhere closes the card.
  _btnGroupShown = false;
  _touchAction = [this] { OnBackKey(); };
  _baseTouchText = Popup("Popup_88");
  _noticeTxt = Popup("Popup_17");
  // The fight's flags are raised only once the card is complete; the early return above leaves
  // them alone, since no card is up then.
  fight->m_flagPopupSpecialBuff = true;
  fight->m_flagPopup = true;
}

// ---- shop confirmations ----

void PopupUiViewController::ItemQuestion(const std::string& title, const std::string& image, const std::string& price,
                                         std::function<void()> okAction) {
  // Leaves the message and the price icon untouched, so callers set those themselves. It
  // overwrites the buttons and the card's texts, so anything a caller wants different must be set
  // after this call.
  _itemCard.shown = true;
  _itemCard.priceShown = true;
  _itemCard.countShown = false;
  _itemCard.videoIconShown = false;
  _itemCard.title = title;
  _itemCard.image = image;
  _itemCard.price = price;
  _btnGroupShown = true;
  _baseTouchText.clear();
  _touchAction = nullptr;
  _okAction = std::move(okAction);
  _cancelAction = [this] { OnBackKey(); };
}

void PopupUiViewController::OnFeedPopup(int wNum, std::function<void()> okAction) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  _noticeTxt = Popup("Popup_2");
  // Binds the buttons with blank texts first; the texts for a known number are filled in
  // afterwards, and another number leaves the card blank.
  ItemQuestion(std::string(), std::string(), std::string(), std::move(okAction));
  if (wNum != 1) return;
  _itemCard.title = BF_Localization::Instance().GetTextShop("Shop_Feed_1");
  _itemCard.image = "IC_feed_shop01";
  // A literal text, unlike the needle price, which comes from the shop table; a change of the feed
  // price has to be repeated here.
  _itemCard.price = "3,000";
}

void PopupUiViewController::OnNeedlePopup(int wNum, std::function<void()> okAction) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  _noticeTxt = Popup("Popup_2");
  const std::string number = std::to_string(wNum);
  // One number selects everything: 2 gives the text "Shop_Hook_2", the picture "IM_hook_02" and
  // the price in shop row 12. The fixed zero in the picture name suits single digits.
  ItemQuestion(BF_Localization::Instance().GetTextShop("Shop_Hook_" + number), "IM_hook_0" + number,
               std::to_string(BF_Table::Instance().GetTblShop(wNum + 10).nPrice_Cost), std::move(okAction));
}

void PopupUiViewController::OnBCoinPopup(int wNum, std::function<void()> okAction) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  _noticeTxt = Popup("Popup_2");
  ItemQuestion(std::string(), std::string(), std::string(), std::move(okAction));
  _itemCard.priceIcon = kMCoinIcon;
  PlayerViewModel* player = PlayerOrNull();
  if (wNum == 1 && player) {
    // The offer is the item right after the equipped boat, so this relies on boats having
    // consecutive numbers in the item table.
    const tbl_item boat = BF_Table::Instance().GetTblItem(player->GetEquipBoat() + 1);
    _itemCard.title = BF_Localization::Instance().GetTextTbl_item("tbl_item_" + std::to_string(boat.index));
    _itemCard.image = boat.szItemIconPath;
    _itemCard.price = NumberText::N0(boat.nPrice_Cost);
  } else if (wNum >= 2 && wNum <= 4) {
    static const char* const kNames[] = {"Common_Title_S_Time_Capsule_M", "Common_Title_XP_Capsule_M",
                                         "Common_Title_Coin_Capsule_M"};
    _itemCard.title = Common(kNames[wNum - 2]);
    // Turns the shop number into the capsule kind: 2 becomes 101, 3 becomes 102 and 4 becomes 103.
    _itemCard.image = CapsulePicture(static_cast<std::uint16_t>(99 + wNum));
    _itemCard.price = NumberText::N0(kCapsuleMCoinPrice);
  } else if (wNum >= 5 && wNum <= 8 && player) {
    static const char* const kPictures[] = {"IC_buff_power_img", "IC_buff_speed_img", "IM_S_damage",
                                            "IC_buff_line_img"};
    _itemCard.title = BoostName(wNum);
    _itemCard.image = kPictures[wNum - 5];
    // The template argument is spelled out because the sum is unsigned and the cap is an int, and
    // std::min cannot deduce one type from both.
    const std::uint32_t price = std::min<std::uint32_t>(kBoostStep * BoostCounter(*player, wNum) + kBoostStep, kBoostCap);
    _itemCard.price = std::to_string(price);
  }
}

void PopupUiViewController::OnUIItemEventResult(eng::GameObject* cell, std::function<void()> okAction) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  _noticeTxt = Popup("Popup_1");
  ItemQuestion(std::string(), std::string(), std::string(), std::move(okAction));
  if (!cell) return;
  // The grid cell's object name carries the item number; atoi turns a name that does not start
  // with a number into 0.
  const tbl_item row = BF_Table::Instance().GetTblItem(std::atoi(cell->name().c_str()));
  _itemCard.title = BF_Localization::Instance().GetTextTbl_item("tbl_item_" + std::to_string(row.index));
  _itemCard.image = row.szItemIconPath;
  PlayerViewModel* player = PlayerOrNull();
  // The price the purchase takes and tests the coins against.
  _itemCard.price = NumberText::N0(player ? EquipPurchase::PriceOf(*player, row) : row.nPrice_Cost);
  auto* clicked = cell->GetComponent<ItemCell>();
  // Without an ItemCell or a grid behind it the card still shows the item, but no grid is prepared
  // for the purchase.
  if (clicked && clicked->m_pGrid) clicked->m_pGrid->PrepareBuy(*clicked);
}

// ---- secret-treasure reward ----

void PopupUiViewController::SecretRewardPopup(int type, int value, int multiple) {
  _itemCard.secretShown = true;
  _btnGroupShown = false;
  _baseTouchText.clear();
  _touchAction = nullptr;
  // Holds the reward without the video bonus; PaySecretReward doubles it when needed. A value of
  // 500 with multiple 3 stores 1500 and shows 3000 for the video button.
  DataManager::g_SecretRewardCoin = value * multiple;
  _itemCard.secretValue = NumberText::N0(value);
  _itemCard.secretReward = NumberText::N0(static_cast<long long>(value) * multiple);
  _itemCard.secretVideoReward = NumberText::N0(static_cast<long long>(value) * multiple * 2);
  _itemCard.secretIncrease = "x " + std::to_string(multiple);
  // The icon also records the currency for the payment. A type other than 1 or 2 leaves it as it
  // was.
  if (type == 2) _itemCard.secretIcon = kMCoinIcon;
  if (type == 1) _itemCard.secretIcon = kCoinIcon;
}

void PopupUiViewController::SecretRewardBtn() { PaySecretReward(false); }

void PopupUiViewController::SecretAD() { PaySecretReward(true); }

void PopupUiViewController::PaySecretReward(bool afterVideo) {
  // Copied before the popup closes, so that nothing closing does to the card can change which
  // currency is paid.
  const std::string icon = _itemCard.secretIcon;
  _itemCard.secretShown = false;
  // Closes the reward card first, because the notice of the paid amount opens as a popup of its
  // own further down.
  OnBackKey();
  PlayerViewModel* player = PlayerOrNull();
  const int amount = DataManager::g_SecretRewardCoin * (afterVideo ? 2 : 1);
  if (!player || (icon != kCoinIcon && icon != kMCoinIcon)) {
    eng::Log::Warning(eng::LogCategory::Contents, "A secret reward with no currency icon grants nothing");
    return;
  }
  // Set for both currencies, but only after the icon has passed the test; a refused reward does
  // not raise it.
  if (const auto& fight = BF_PopupManager::fightVm()) fight->_flagGoReady = true;
  if (icon == kCoinIcon) {
    eng::Log::Info(eng::LogCategory::Contents, "coin:" + std::to_string(amount));
    player->AddCoin(amount);
    BF_PopupManager::OpenAddCoinPopup(amount);
    player->SaveCoin();
    return;
  }
  eng::Log::Info(eng::LogCategory::Contents, "mcoin:" + std::to_string(amount));
  player->AddMCoin(amount);
  // The notice is optional: if no popup can be spawned, the M-coins have already been added and
  // are still saved below.
  if (PopupUiViewController* notice = BF_PopupManager::SpawnCommonPopup())
    notice->uiBasePopup(Popup("Popup_6"), true, amount, false, true, false, false, false, false, false);
  player->SaveMCoin();
}

void PopupUiViewController::SecretADRewardBtn() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  // Offline the method only opens a notice. The reward card is not closed here, so the plain
  // reward can still be collected.
  if (!BaseFrame::BF_Util::CheckConnectNetwork(false)) {
    BF_PopupManager::OpenNoticePopup(Popup("Popup_9"));
    return;
  }
  // Raised before the video starts, so that the video is already marked as the secret reward's
  // when its result arrives. Nothing is paid here; SecretAD does that.
  DataManager::isAdSecret = true;
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::VIDEO, ADMOB_TYPE::BAND, true);
}

// ---- aquarium ----

void PopupUiViewController::SetActiveAquaPopup(bool flagMaxFish, int Message, bool isPrice, const std::string& price,
                                               const std::string& exp, int fishCount, bool isFood, bool isIconShow,
                                               const std::string& iconName, const std::string& iconImgName) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  // OK only hands over to the aquarium page and does not close the popup itself, whereas cancel
  // closes it even when no page answers.
  std::function<void()> ok = [] {
    if (IAquaPopupOwner* owner = AquaPopupOwner()) owner->PopupOkBtnAction();
  };
  auto cancel = [this] {
    if (IAquaPopupOwner* owner = AquaPopupOwner()) owner->PopupCancelBtnAction();
    OnBackKey();
  };
  _noticeTxt = Popup("Popup_" + std::to_string(Message));
  // The text takes the fish count where it says "{0}".
  if (auto at = _noticeTxt.find("{0}"); fishCount != 0 && at != std::string::npos)
    _noticeTxt.replace(at, 3, std::to_string(fishCount));
  // The same icon and amount serve both layouts below: the price row of the item card or the plain
  // reward line.
  const std::string icon = isFood ? "IC_feed" : kCoinIcon;
  const std::string amount = isPrice ? price : std::string();
  _itemCard.grownShown = flagMaxFish;
  _rewardExpTxt = flagMaxFish ? exp : std::string();
  if (isIconShow) {
    // The item card in place of the reward line.
    ItemQuestion(iconName, iconImgName, amount, std::move(ok));
    _itemCard.priceIcon = icon;
    // Replaces the plain close that ItemQuestion has just bound, so that the page also hears of a
    // cancel; it must stay after that call.
    _cancelAction = cancel;
    return;
  }
  _rewardItemImg = icon;
  _rewardItemTxt = amount;
  _btnGroupShown = true;
  _baseTouchText.clear();
  _touchAction = nullptr;
  _okAction = std::move(ok);
  _cancelAction = cancel;
}

void PopupUiViewController::SetAquariumBuyPopup(int _Price, int aquariumImgNum, std::function<void()> okAction,
                                                std::function<void()> endAction) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  _noticeTxt = Popup("Popup_2");
  ItemQuestion(BF_Localization::Instance().GetTextAquarium("Aquarium_Name_" + std::to_string(aquariumImgNum)),
               "IM_aqua_0" + std::to_string(aquariumImgNum), std::to_string(_Price), std::move(okAction));
  // Tied to the popup's closing and not to a button, so it also runs after a cancel.
  endCall = std::move(endAction);
}

void PopupUiViewController::SetBtnGroupADIcon(bool value, const std::string& iconName) {
  _itemCard.videoIconShown = value;
  // The name is kept when the icon is switched off, since PresentItems reads it only while the
  // icon is shown.
  if (value) _itemCard.videoIcon = iconName;
}

// ---- drawing ----

void PopupUiViewController::PresentItems() {
  // Copies the card's fields to the widgets and changes none of them. Colours and visibility are
  // written on every pass, so they return to normal as soon as a flag is cleared.
  const PopupItemWidgets& w = itemWidgets;
  SetShown(w.itemRoot, _itemCard.shown);
  SetText(w.itemTitle, _itemCard.title);
  // The sprite is looked up and fitted only when the name differs from the drawn one. The name is
  // recorded only if the widget exists, so a missing widget does not count as drawn.
  if (w.itemImg && _drawnCardImage != _itemCard.image) {
    _drawnCardImage = _itemCard.image;
    SetCardPicture(w.itemImg, _itemCard.image);
  }
  SetShown(w.countRow, _itemCard.countShown);
  SetText(w.countTxt, _itemCard.count);
  SetShown(w.priceRow, _itemCard.priceShown);
  SetText(w.priceTxt, _itemCard.price);
  if (w.priceTxt) w.priceTxt->color = _itemCard.priceRed ? kWarning : kPanelText;
  if (w.priceIcon && _drawnPriceIcon != _itemCard.priceIcon) {
    _drawnPriceIcon = _itemCard.priceIcon;
    SetSprite(w.priceIcon, _itemCard.priceIcon);
  }
  // The OK label belongs to the shared popup widgets, so it has to be set back to white for
  // questions without a shortfall.
  if (widgets.btnGroupOkTxt) widgets.btnGroupOkTxt->color = _itemCard.okRed ? kWarning : eng::Color::white();
  if (w.videoIcon) {
    SetShown(eng::Ref<eng::GameObject>(w.videoIcon->gameObject()), _itemCard.videoIconShown);
    if (_itemCard.videoIconShown) SetSprite(w.videoIcon, _itemCard.videoIcon);
  }
  // One flag drives both the mark and the experience icon; SetActiveAquaPopup fills the experience
  // text under the same condition.
  SetShown(w.grownMark, _itemCard.grownShown);
  SetShown(w.expIcon, _itemCard.grownShown);
  SetShown(w.secretRoot, _itemCard.secretShown);
  SetText(w.secretValueTxt, _itemCard.secretValue);
  SetText(w.secretRewardTxt, _itemCard.secretReward);
  SetText(w.secretRewardBtnTxt, _itemCard.secretReward);
  SetText(w.secretVideoRewardTxt, _itemCard.secretVideoReward);
  SetText(w.secretIncreaseTxt, _itemCard.secretIncrease);
  // An empty name is skipped, so the icons keep their last sprite while no secret reward has set
  // one.
  if (!_itemCard.secretIcon.empty() && _drawnSecretIcon != _itemCard.secretIcon) {
    _drawnSecretIcon = _itemCard.secretIcon;
    for (const auto& icon : w.secretIcons) SetSprite(icon, _itemCard.secretIcon);
    SetSprite(w.secretRewardBtnIcon, _itemCard.secretIcon);
  }
}
