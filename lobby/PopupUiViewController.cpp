#include "lobby/PopupUiViewController.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "fishing/FightingViewModel.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/BF_Util.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "model/PlayerViewModel.h"

namespace {

using BaseFrame::BF_Localization;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

PlayerViewModel& Player() {
  const auto& player = BaseFrame::BF_PopupManager::playerVm();
  if (!player) throw std::logic_error("PopupUiViewController: BF_PopupManager::Init has not run, so there is no player");
  return *player;
}

std::string PopupText(const std::string& key) { return BF_Localization::Instance().GetTextPopup(key); }

std::string CommonText(const std::string& key) { return BF_Localization::Instance().GetTextCommon(key); }

std::string TutorialText(const std::string& key) { return BF_Localization::Instance().GetTextTutorial(key); }

// The guide's text number n is "Tutorial_n"; 9, 14, 15 and 16 are written in two halves.
std::string GuideText(std::uint16_t number) {
  const std::string key = "Tutorial_" + std::to_string(number);
  if (number == 9 || number == 14 || number == 15 || number == 16)
    return TutorialText(key + "_1") + TutorialText(key + "_2");
  return TutorialText(key);
}

// "#,0": thousands separated by commas, no decimals.
std::string Grouped(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return value < 0 ? "-" + digits : digits;
}

const char* MoneyIcon(bool isFood, bool isMCoin, bool isNeedle) {
  if (isFood) return "IC_feed";
  if (isMCoin) return "IC_bcoin";
  if (isNeedle) return "IC_hook";
  return "IC_coin";
}

const char* CapsuleIcon(bool isCoinCapsule, bool isStrikingCapsule) {
  if (isCoinCapsule) return "IM_capsule_coin";
  if (isStrikingCapsule) return "IM_capsule_stk";
  return "IM_capsule_xp";
}

}  // namespace

void PopupUiViewController::Show() {
  ViewController::Show();
  // A pooled popup comes back with the last mode's texts and buttons; clear them.
  _noticeTxt.clear();
  _rewardItemTxt.clear();
  _rewardItemImg.clear();
  _npcInfoTxt.clear();
  _npcLevelUpRootShown = false;
  _npcBookRewardRootShown = false;
  _velmoraCsRootShown = false;
  _multiinfoRootShown = false;
  _okAction = nullptr;
}

void PopupUiViewController::OnBackKey() {
  if (_npcLevelUpRootShown) {
    LevelUpReward();
    _npcLevelUpRootShown = false;
  }
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
  BaseFrame::FlowNavigationHelper::Pop(this);
  ViewController::OnBackKey();
  _isFishBookPopup = false;
  _isQuestPopup = false;
  if (endCall) {
    auto call = std::move(endCall);
    endCall = nullptr;
    call();
  }
  if (const auto& fight = BaseFrame::BF_PopupManager::fightVm()) fight->OnPopupClosed();
}

void PopupUiViewController::OnOkButton() {
  if (_okAction) _okAction();
}

void PopupUiViewController::SetNoticePopup(const std::string& message) {
  uiBasePopup(message, false, 0, false, false, false, false, false, false, false);
}

void PopupUiViewController::uiBasePopup(const std::string& szMessage, bool flagMoney, int nFishMoney, bool isFood,
                                        bool isMCoin, bool isNeedle, bool isXPCapsule, bool isCoinCapsule,
                                        bool isStrikingCapsule, bool isTreasure) {
  if (flagMoney) {
    _rewardItemTxt = Grouped(nFishMoney);
    _rewardItemImg = MoneyIcon(isFood, isMCoin, isNeedle);
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
  } else if (isXPCapsule) {
    _rewardItemTxt = "X" + std::to_string(nFishMoney);
    _rewardItemImg = CapsuleIcon(isCoinCapsule, isStrikingCapsule);
  } else if (isTreasure) {
    _rewardItemImg = "tbl_item_" + std::to_string(nFishMoney + 6000);
  }
  _noticeTxt = szMessage.empty() ? PopupText("Popup_56") : szMessage;
}

void PopupUiViewController::uiBaseSelectPopup(const std::string& szMessage, std::uint16_t wType) {
  m_wSelectType = wType;
  _noticeTxt = szMessage;
}

void PopupUiViewController::SetAddCoinPopup(int AddCoin) {
  uiBasePopup(PopupText("Popup_4"), true, AddCoin, false, false, false, false, false, false, false);
}

void PopupUiViewController::SetAddFishFoodPopup(int fishFood) {
  uiBasePopup(PopupText("Popup_27"), true, static_cast<std::uint16_t>(fishFood), true, false, false, false, false,
              false, false);
}

void PopupUiViewController::FishBookPopup(const std::string& szMessage, bool flagMoney, int nFishMoney) {
  _isFishBookPopup = true;
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
  _noticeTxt = szMessage;
  if (!flagMoney) return;
  _rewardItemTxt = Grouped(nFishMoney);
  _rewardItemImg = "IC_coin";
}

void PopupUiViewController::SetTreasureHelpPopup(std::function<void()> endAction) {
  _noticeTxt = PopupText("Popup_54");
  if (endAction) endCall = std::move(endAction);
}

void PopupUiViewController::OpenMultiInfo() { _multiinfoRootShown = true; }

void PopupUiViewController::SetSmeltConfirmPopup(std::function<void()> okAction) {
  _noticeTxt = PopupText("Popup_91");
  _okAction = std::move(okAction);
}

void PopupUiViewController::SetNoMoneyPopup() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  _noticeTxt = PopupText("Popup_3");
  _okAction = [this] {
    OnBackKey();
    BaseFrame::FlowNavigationHelper::PushPage(BaseFrame::ePageUi::Shop_Ui);
  };
}

void PopupUiViewController::OnTutorial(bool flagView, std::uint16_t wPhase) {
  if (!flagView) {
    _npcInfoTxt.clear();
    eng::Time::SetTimeScale(1);
    return;
  }
  _npcInfoTxt = GuideText(wPhase);
  eng::Time::SetTimeScale(0);  // the game waits while the guide talks
}

void PopupUiViewController::SetLevelupPopup() {
  _npcInfoTxt = TutorialText("Tutorial_17");
  _rewardItemTxt = std::to_string(Player().levelUpRewardCoin);
  _npcLevelUpRootShown = true;
}

void PopupUiViewController::LevelUpReward() {
  PlayerViewModel& player = Player();
  player.AddCoin(player.levelUpRewardCoin);
  player.SaveCoin();
  player.levelUpRewardCoin = 0;
}

void PopupUiViewController::SetNPCBookRewardPopup() { _npcBookRewardRootShown = true; }

void PopupUiViewController::SetAddPopup() {
  const auto& fight = BaseFrame::BF_PopupManager::fightVm();
  const bool kept = fight && fight->KeepCatch();
  SetNoticePopup(PopupText(kept ? "Popup_24" : "Popup_25"));
}

void PopupUiViewController::SetSellPopup() {
  const auto& fight = BaseFrame::BF_PopupManager::fightVm();
  if (!fight) return SetNoticePopup(PopupText("Popup_4"));
  fight->SellCatch();
  uiBasePopup(PopupText("Popup_4"), true, fight->m_nFishMoney, false, false, false, false, false, false, false);
}

void PopupUiViewController::SetReleasePopup() {
  const auto& fight = BaseFrame::BF_PopupManager::fightVm();
  const std::uint32_t exp = fight ? fight->ReleaseCatch() : 0;
  SetNoticePopup(PopupText("Popup_5") + "\n\n" + std::to_string(exp) + " XP");
}

void PopupUiViewController::ExitPopup() { uiBaseSelectPopup(PopupText("Popup_10"), 2); }

void PopupUiViewController::SetSecretOpenPopup() { uiBaseSelectPopup(PopupText("Popup_48"), 7); }

void PopupUiViewController::TitledCapsulePopup(const std::string& title, std::uint16_t kind) {
  m_wBuffType = kind;
  _noticeTxt = title;
  _rewardItemImg = CapsuleIcon(kind == 103, kind == 101);
}

void PopupUiViewController::SetStkBuffUsePopup() {
  TitledCapsulePopup(CommonText("Common_Title_Striking_Time_M") + " +20%", 101);
}

void PopupUiViewController::SetXpBuffUsePopup() { TitledCapsulePopup("XP +20%", 102); }

void PopupUiViewController::SetCoinBuffUsePopup() {
  TitledCapsulePopup(CommonText("Common_Title_Coin_M_1") + " +20%", 103);
}

void PopupUiViewController::SetQuestPopup() { _isQuestPopup = true; }

void PopupUiViewController::SecretAD() {}

void PopupUiViewController::SetActiveAquaPopup(bool /*flagMaxFish*/, int Message, bool isPrice,
                                               const std::string& price, const std::string& /*exp*/, int fishCount,
                                               bool isFood, bool /*isIconShow*/, const std::string& /*iconName*/,
                                               const std::string& /*iconImgName*/) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  _noticeTxt = PopupText("Popup_" + std::to_string(Message));
  // The text takes the fish count where it says "{0}".
  if (auto at = _noticeTxt.find("{0}"); fishCount != 0 && at != std::string::npos)
    _noticeTxt.replace(at, 3, std::to_string(fishCount));
  _rewardItemTxt = isPrice ? price : std::string();
  _rewardItemImg = isFood ? "IC_feed" : "IC_coin";
}

void PopupUiViewController::SetAquariumBuyPopup(int _Price, int aquariumImgNum, std::function<void()> okAction,
                                                std::function<void()> endAction) {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button);
  _noticeTxt = PopupText("Popup_2");
  _rewardItemTxt = std::to_string(_Price);
  _rewardItemImg = "IM_aqua_0" + std::to_string(aquariumImgNum);
  _okAction = std::move(okAction);
  endCall = std::move(endAction);
}

void PopupUiViewController::SetVelmoraCsPopup() {
  if (BaseFrame::BF_Util::CheckConnectNetwork(false)) {
    _velmoraCsRootShown = true;
  } else {
    SetNoticePopup(PopupText("Popup_9"));
  }
}
