// The common popup's talking character: the tutorial's guide and the level-up, book-reward and
// out-of-needles cards it presents.
#include <string>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/services/Log.h"
#include "engine/tween/Tween.h"
#include "engine/reactive/Observables.h"
#include "fishing/FightingViewModel.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/views/UiKit.h"
#include "lobby/PopupUiViewController.h"
#include "lobby/ReadyViewController.h"
#include "model/PlayerViewModel.h"
#include "platform/ZRADs.h"
#include "platform/ZRPlatform.h"

namespace {

using BaseFrame::BF_Localization;
using BaseFrame::BF_PopupManager;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

// The two Phase numbers are compared with the fight model's m_wTutorialPhase, while the Text
// numbers below are compared with the text number passed to OnTutorial. The two scales are
// separate, so phase 12 and text 12 have nothing to do with each other.
constexpr std::uint16_t kLevelUpPhase = 12;
constexpr std::uint16_t kBookRewardPhase = 13;
constexpr std::uint16_t kTutorialEndText = 11;
constexpr std::uint16_t kOutOfNeedlesText = 18;
constexpr std::uint16_t kSmeltingText = 23;
// ReadyViewController.cpp holds the same number under the same name, and both hand it to
// OnCallBackResult, so the two must stay equal.
constexpr int kBookRewardResult = 512;
constexpr int kTutorialEndCoins = 1000;
constexpr int kReviewLevel = 3;
constexpr int kPackagePopupLevel = 5;
constexpr float kWildBannerSeconds = 2;

std::string PopupText(const std::string& key) { return BF_Localization::Instance().GetTextPopup(key); }
std::string TutorialText(const std::string& key) { return BF_Localization::Instance().GetTextTutorial(key); }

// The guide's text number n is "Tutorial_n"; 9, 14, 15 and 16 are written in two halves.
std::string GuideText(std::uint16_t number) {
  // Number 5 reads the row "Tutorial_5"; number 9 reads "Tutorial_9_1" and "Tutorial_9_2" and
  // joins them with nothing in between, so any space or line break has to be in the texts
  // themselves.
  const std::string key = "Tutorial_" + std::to_string(number);
  if (number == 9 || number == 14 || number == 15 || number == 16)
    return TutorialText(key + "_1") + TutorialText(key + "_2");
  return TutorialText(key);
}

// The two guides' faces until their pictures exist.
eng::Color GuideColour(const std::string& picture) {
  // Any name other than IM_beige gets the orange, so a third guide would need a case of its own
  // here.
  return UiKit::Hex(picture == "IM_beige" ? "#e8cfa0" : "#ff9a4a");
}

// Dereferences without a test: the popup manager's player model has to exist before any of the
// functions that use this run.
PlayerViewModel& Player() { return *BF_PopupManager::playerVm(); }

// Null when the in-game page cannot be resolved or its lobby slot holds another kind of
// controller, so callers test the result.
ReadyViewController* Lobby() {
  InGameViewController* ingame = InGameSceneController::Resolve<InGameViewController>();
  return ingame ? dynamic_cast<ReadyViewController*>(ingame->_readyVc.get()) : nullptr;
}

// The flag is lowered before the ad is asked for, so one raising of it gives one ad even when both
// the level-up reward and the book reward's endCall come through here.
void ShowDueFullScreenAd() {
  const auto& fight = BF_PopupManager::fightVm();
  if (!fight || !fight->m_flagOnFullBanner) return;
  fight->m_flagOnFullBanner = false;
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::FULL, true);
}

// Compares with the part's own active flag first, so PresentCharacter can run repeatedly without
// switching parts that already stand right. A missing part is skipped.
void SetShown(const eng::Ref<eng::GameObject>& part, bool shown) {
  if (part && part->activeSelf() != shown) part->SetActive(shown);
}

}  // namespace

// Leaves _npcInfoTxt and the level-up and book-reward flags as they are; this is also where the
// tutorial-end card's flag goes down.
void PopupUiViewController::ResetCharacter() {
  _npcImgName.clear();
  _npcTouchTxt.clear();
  _npcTutorialEndRootShown = false;
  _npcHookAdsRootShown = false;
  _npcSmeltingTutorialRootShown = false;
}

// Copies the character's state into the widgets and decides nothing itself: the other methods here
// only change fields, and the change is seen once this has run. A non-empty _npcInfoTxt is what
// counts as the guide being up, and it takes the place of the plain notice.
void PopupUiViewController::PresentCharacter() {
  TutorialCharacterWidgets& w = widgets.npc;
  const bool shown = !_npcInfoTxt.empty();
  SetShown(widgets.noticeParent, !shown);
  if (w.npcTouchTxt) w.npcTouchTxt->text = _npcTouchTxt;
  // An empty name keeps the last colour, so the face does not change after ResetCharacter has
  // cleared it.
  if (w.npcImg && !_npcImgName.empty()) w.npcImg->color = GuideColour(_npcImgName);
  // The level-up card and the book-reward card share _rewardItemTxt; whichever was set up last
  // decides the amount on both.
  if (w.npcCoinRewardCoinTxt) w.npcCoinRewardCoinTxt->text = _rewardItemTxt;
  if (w.npcBookRewardCoinTxt) w.npcBookRewardCoinTxt->text = _rewardItemTxt;
  SetShown(w.npcBookRewardRoot, _npcBookRewardRootShown);
  SetShown(w.npcTutorialEndRoot, _npcTutorialEndRootShown);
  SetShown(w.npcHookAdsRoot, _npcHookAdsRootShown);
  SetShown(w.npcSmeltingTutorialRoot, _npcSmeltingTutorialRootShown);
  if (_npcHookAdsRootShown && w.npcHookAdsTimeTxt) {
    // The wait is in seconds: 125 gives 2 minutes and 5 seconds, padded to "2:05". At zero the
    // label is blank, which is also when HookAdsBtnAction accepts a touch.
    const std::uint32_t wait = Player().PlayerBundle->AdGroup.m_wAdNeedleTime;
    w.npcHookAdsTimeTxt->text = wait == 0 ? std::string() : std::to_string(wait / 60) + ":" +
                                                                (wait % 60 < 10 ? "0" : "") + std::to_string(wait % 60);
  }
}

// Emptying the text is what lets PresentCharacter bring the notice back. The book-reward flag is
// left to CharacterClosing and the tutorial-end flag to ResetCharacter.
void PopupUiViewController::HideCharacter() {
  _npcInfoTxt.clear();
  _npcLevelUpRootShown = false;
  _npcSmeltingTutorialRootShown = false;
  _npcHookAdsRootShown = false;
}

// Two numbers steer this: wPhase picks the text and its card, and the fight model's
// m_wTutorialPhase picks the level-up or book-reward celebration. With flagView false it undoes
// the whole state: time runs again, the phase returns to 0 and the guide goes.
void PopupUiViewController::OnTutorial(bool flagView, std::uint16_t wPhase) {
  const auto& fight = BF_PopupManager::fightVm();
  if (!flagView) {
    eng::Time::SetTimeScale(1);
    if (fight) fight->m_wTutorialPhase = 0;
    HideCharacter();
    return;
  }
  eng::Time::SetTimeScale(0);  // the game waits while the guide talks
  const std::uint16_t phase = fight ? fight->m_wTutorialPhase : 0;
  if (phase == kLevelUpPhase) {
    // Takes back the stop set just above, so the level-up card plays in running time; the
    // book-reward branch does the same.
    eng::Time::SetTimeScale(1);
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Firework);
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Lvup);
    SetLevelupPopup();
  } else if (phase == kBookRewardPhase) {
    eng::Time::SetTimeScale(1);
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Firework);
    SetNPCBookRewardPopup();
  }
  // Comes after the celebration setup and replaces its text and picture with those of wPhase,
  // while the card's flag and reward amount stay. It comes before the branches below because it
  // lowers the smelting flag that one of them raises.
  ShowCharacter(wPhase);
  _npcTouchTxt = PopupText("Popup_88");
  _baseTouchText.clear();
  // The order decides: text 11 wins over a level-up card that is still up. Both leave the touch
  // line blank and, unlike the last branch, do not raise m_flagPopup.
  if (wPhase == kTutorialEndText) {
    _npcTutorialEndRootShown = true;
    _npcTouchTxt.clear();
  } else if (_npcLevelUpRootShown) {
    _npcTouchTxt.clear();
  } else {
    if (fight) fight->m_flagPopup = true;
    _npcTouchTxt = PopupText("Popup_88");
    if (wPhase == kSmeltingText) {
      _npcTouchTxt.clear();
      _npcSmeltingTutorialRootShown = true;
    } else if (wPhase == kOutOfNeedlesText) {
      _npcHookAdsRootShown = true;
      _npcTouchTxt.clear();
    }
  }
  _touchAction = [this] { OnBackKey(); };  // a touch goes on as the back key does
}

// The text number is also the row of the tutorial table, which says which guide speaks it.
void PopupUiViewController::ShowCharacter(std::uint16_t text) {
  _npcSmeltingTutorialRootShown = false;
  _npcInfoTxt = GuideText(text);
  // A missing row reads as all zero: the second guide's picture.
  _npcImgName = BF_Table::Instance().GetTutorial(text).npc != 0 ? "IM_beige" : "IM_foxy";
}

// Has to run while levelUpRewardCoin is still unpaid, since LevelUpReward sets it to zero and the
// card would then show 0.
void PopupUiViewController::SetLevelupPopup() {
  _npcSmeltingTutorialRootShown = false;
  _npcLevelUpRootShown = true;
  _npcInfoTxt = TutorialText("Tutorial_17");
  _npcImgName = "IM_beige";
  _rewardItemTxt = std::to_string(Player().levelUpRewardCoin);
  _npcTouchTxt.clear();
  _baseTouchText.clear();
  _touchAction = [this] { OnBackKey(); };
}

void PopupUiViewController::LevelUpReward() {
  PlayerViewModel& player = Player();
  // Fills the needles up to the maximum but never takes any away: a player holding more than the
  // maximum keeps them.
  if (player.GetNeedle() < player.GetMaxNeedle()) {
    player.SetNeedle(player.GetMaxNeedle());
    player.SaveNeedle();
  }
  player.AddCoin(player.levelUpRewardCoin);
  player.SaveCoin();
  // Zeroed once it is paid, so a second call would add no coins.
  player.levelUpRewardCoin = 0;
  if (player.GetLevel() >= kPackagePopupLevel) player.SetPackagePopupCount(0);
  const auto& fight = BF_PopupManager::fightVm();
  // A book reward that is waiting is reported now, and the lobby's Update does the same when the
  // flag is still up there.
  if (fight && fight->m_flagBookReward) fight->OnCallBackResult(kBookRewardResult, nullptr);
  ShowDueFullScreenAd();
  // The level may just have passed the multiplayer limit, so the lobby works out its lock mark
  // again.
  if (ReadyViewController* lobby = Lobby()) lobby->SetMultiBtn();
}

void PopupUiViewController::LevelupCoinRewardBtnAction() {
  // The flag guards the payment: it is lowered below, so a second touch on the button pays
  // nothing.
  if (!_npcLevelUpRootShown) return;
  LevelUpReward();
  _npcLevelUpRootShown = false;
  OnBackKey();
  // Asked after this popup has been told to close, so the question opens on a popup of its own.
  if (Player().GetLevel() == kReviewLevel) {
    if (PopupUiViewController* review = BF_PopupManager::SpawnCommonPopup())
      review->uiBaseSelectPopup(PopupText("Popup_13"), 3);
  }
}

// Pays nothing and leaves the card up; it only notes what the video is worth and asks for it.
// Without a network the player gets a notice and no flag is raised.
void PopupUiViewController::LevelupCoinAdsBtnAction() {
  if (!eng::Device::Reachability().IsReachable()) {
    BF_PopupManager::OpenNoticePopup(PopupText("Popup_7"));
    return;
  }
  DataManager::isCoinAdButtonClick = true;
  // A level-up reward of 500 is noted as 1000. The amount is read here because LevelUpReward sets
  // its source to zero.
  DataManager::g_AdBonusCoin = static_cast<std::uint32_t>(Player().levelUpRewardCoin) * 2;
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::VIDEO, ADMOB_TYPE::BAND, false);
}

// Shows the reward of the current map but adds no coins itself.
void PopupUiViewController::SetNPCBookRewardPopup() {
  const auto& fight = BF_PopupManager::fightVm();
  _npcBookRewardRootShown = true;
  _npcInfoTxt = GuideText(21);
  _npcImgName = "IM_beige";
  // Without a fight model there is no current map, so the row of map 1 is used.
  _rewardItemTxt = std::to_string(BF_Table::Instance().GetTblMap(fight ? fight->m_wMapID : 1).reward);
  _npcTouchTxt = PopupText("Popup_88");
  _touchAction = [this] { OnBackKey(); };
  if (fight) fight->m_flagPopup = true;
  // The full-screen ad waits in endCall, so it does not cover the reward while the player is still
  // reading it.
  endCall = [this] {
    _npcTouchTxt.clear();
    HideCharacter();
    ShowDueFullScreenAd();
  };
}

void PopupUiViewController::HookShopBtnAction() {
  const std::string shop(BaseFrame::ToString(BaseFrame::ePageUi::Shop_Ui));
  // Tested before anything is closed: when the shop has no template, the out-of-needles card stays
  // and the player can still choose the video.
  if (!eng::Templates::Has(shop)) {
    eng::Log::Info(eng::LogCategory::Navigation, "Popup: the shop is not available in this build");
    return;
  }
  HideCharacter();
  OnBackKey();
  Player().PlayerBundle->GameSystemGroup.m_flagBackNoNeedle = true;  // the shop opens on its needles
  BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, shop);
}

void PopupUiViewController::HookAdsBtnAction() {
  if (Player().PlayerBundle->AdGroup.m_wAdNeedleTime != 0) return;  // the needle video cools down
  if (!eng::Device::Reachability().IsReachable()) {
    BF_PopupManager::OpenNoticePopup(PopupText("Popup_7"));
    return;
  }
  ZRPlatform::Instance().AnalyticsLogScreen("ADNeedle_Click");
  // The level-up video is asked for with the very same arguments, so this flag and
  // isCoinAdButtonClick are what tell the two requests apart. It has to be up before the request.
  DataManager::isAdShopNeedle = true;
  ZRADs::Instance().m_AdCombine->Combine_Show(AD_TYPE::VIDEO, ADMOB_TYPE::BAND, false);
}

// Pays, saves the tutorial as done, then closes. Saving comes first, so the reward and the flag
// are stored before the page starts to go.
void PopupUiViewController::TutorialEndBtnAction() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Coin);
  PlayerViewModel& player = Player();
  player.AddCoin(kTutorialEndCoins);
  player.SaveCoin();
  player.PlayerBundle->GameSystemGroup.m_flagTutorial = true;
  player.SaveTutorial();
  // The guide's text stopped the game's time; this sets it running again and returns the phase to
  // 0.
  OnTutorial(false, 0);
  if (const auto& fight = BF_PopupManager::fightVm()) fight->m_flagPopup = false;
  BaseFrame::FlowNavigationHelper::Pop(this);
  // Names the base class, so this class's own OnBackKey is bypassed.
  ViewController::OnBackKey();
}

// After the book reward: the lobby's wild-fish banner springs up for two seconds.
void PopupUiViewController::RestartWildBanner() {
  ReadyViewController* lobby = Lobby();
  eng::GameObject* banner = lobby ? lobby->m_pWildFishPopup.get() : nullptr;
  if (!banner) return;
  // Ends a punch that is still running, so two of them do not pile up on the banner's scale.
  eng::Tween::Kill(banner->transform(), true);
  banner->SetActive(true);
  eng::Tween::PunchScale(banner->transform(), {0.1f, 0.1f, 0}, 0.3f);
  // The popup may be gone before the two seconds are over; the reference then gives null and the
  // timer does nothing.
  eng::Ref<PopupUiViewController> self(this);
  // Drops an earlier timer, so a restarted banner gets its full two seconds and is not closed by
  // the old one.
  _wildBannerClose.Clear();
  _wildBannerClose.Add(eng::Observables::Timer(kWildBannerSeconds).Subscribe([self](long) {
    if (PopupUiViewController* popup = self.get()) popup->WildPopupFalse();
  }));
}

// Acts for the book reward alone and recognises it by the phase, so it must run before
// OnTutorial(false, 0) sets the phase to zero.
void PopupUiViewController::CharacterClosing() {
  const auto& fight = BF_PopupManager::fightVm();
  if (!fight || fight->m_wTutorialPhase != kBookRewardPhase) return;
  _npcBookRewardRootShown = false;
  HideCharacter();
  RestartWildBanner();
}

// Looks the lobby up again instead of keeping the banner from two seconds earlier, as the page may
// have gone since.
void PopupUiViewController::WildPopupFalse() {
  ReadyViewController* lobby = Lobby();
  if (lobby && lobby->m_pWildFishPopup) lobby->m_pWildFishPopup->SetActive(false);
}
