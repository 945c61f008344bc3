/*
 * Opens the game's popups by pushing a screen and putting it into the wanted mode. Nearly all
 * openers go through CommonPopup, which pushes a Popup_Ui screen, checks its class and returns the
 * controller whose mode method is then called; each such call pushes another popup. The two models
 * are static and shared by all callers, and Init or the setters must fill them before OnPopupWild
 * can run. That method also grants and saves the reward it shows.
 */
#include "frame/navigation/BF_PopupManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/services/Random.h"
#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/sound/BF_Sound.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerViewModel.h"

namespace BaseFrame {

void BF_PopupManager::Init() {
  _playerVm = BF_App::Ioc().GetInstance<PlayerViewModel>();
  _fightVm = BF_App::Ioc().GetInstance<FightingViewModel>();
}

bool BF_PopupManager::ActivePopup() { return FlowNavigationHelper::HasPopup(ePopupUi::Popup_Ui); }

PopupUiViewController* BF_PopupManager::SpawnCommonPopup() {
  // The cast yields null if the pushed screen is of another class; CommonPopup turns that into an
  // exception, while direct callers must test for it.
  return dynamic_cast<PopupUiViewController*>(FlowNavigationHelper::PushPopup(ePopupUi::Popup_Ui));
}

PopupUiViewController& BF_PopupManager::CommonPopup() {
  PopupUiViewController* popup = SpawnCommonPopup();
  if (!popup) throw std::logic_error("BF_PopupManager: the Popup_Ui screen has no PopupUiViewController");
  return *popup;
}

PlayerViewModel& BF_PopupManager::Player() {
  // Fails with a clear message instead of dereferencing null. Setting the model through playerVm
  // serves as well as Init.
  if (!_playerVm) throw std::logic_error("BF_PopupManager: Init has not run, so there is no player model");
  return *_playerVm;
}

// This popup and the settings one have templates of their own, so they bypass CommonPopup and are
// shown directly.
void BF_PopupManager::OpenMyInfo() { FlowNavigationHelper::PushPopup(ePopupUi::MyInfo_Popup)->Show(); }

void BF_PopupManager::OpenSetting() { FlowNavigationHelper::PushPopup(ePopupUi::Setting_Popup)->Show(); }

void BF_PopupManager::OpenFishReleasePopup() { CommonPopup().SetReleasePopup(); }

void BF_PopupManager::OpenFishSellPopup() { CommonPopup().SetSellPopup(); }

void BF_PopupManager::OpenFishAddPopup() { CommonPopup().SetAddPopup(); }

void BF_PopupManager::OpenAddCoinPopup(int AddCoin) { CommonPopup().SetAddCoinPopup(AddCoin); }

void BF_PopupManager::OpenExitPopup() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
  CommonPopup().ExitPopup();
}

void BF_PopupManager::OpenQuestPopup() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
  CommonPopup().SetQuestPopup();
}

void BF_PopupManager::OpenVelmoraCsPopup() {
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Pop);
  CommonPopup().SetVelmoraCsPopup();
}

void BF_PopupManager::OpenLevelUpPopup() { CommonPopup().SetLevelupPopup(); }

void BF_PopupManager::OpenStkBuffUsePopup() { CommonPopup().SetStkBuffUsePopup(); }

void BF_PopupManager::OpenXpBuffUsePopup() { CommonPopup().SetXpBuffUsePopup(); }

void BF_PopupManager::OpenCoinBuffUsePopup() { CommonPopup().SetCoinBuffUsePopup(); }

void BF_PopupManager::OpenAddFishFoodPopup(int FishFood) { CommonPopup().SetAddFishFoodPopup(FishFood); }

void BF_PopupManager::OpenSecretPopup() { CommonPopup().SetSecretOpenPopup(); }

void BF_PopupManager::OpenSmeltConfirmPopup(std::function<void()> okAction) {
  CommonPopup().SetSmeltConfirmPopup(std::move(okAction));
}

void BF_PopupManager::OpenNoMoneyPopup() { CommonPopup().SetNoMoneyPopup(); }

void BF_PopupManager::OpenNoticePopup(const std::string& message) { CommonPopup().SetNoticePopup(message); }

void BF_PopupManager::OpenTreasureHelpPopup(std::function<void()> endAction, eng::GameObject* helpImage) {
  PopupUiViewController& popup = CommonPopup();
  // The picture is optional. It is reparented before the mode is set, so it is already among the
  // popup's children when SetTreasureHelpPopup runs.
  if (helpImage) helpImage->transform()->SetParent(popup.transform());
  popup.SetTreasureHelpPopup(std::move(endAction));
}

void BF_PopupManager::OpenFishBookRewardPopup(int rewardValue) {
  CommonPopup().FishBookPopup(BF_Localization::Instance().GetTextPopup("Popup_6"), true, rewardValue);
}

void BF_PopupManager::OpenAquariumBuyPopup(int price, int aquariumImgNum, std::function<void()> okAction,
                                           std::function<void()> endAction) {
  CommonPopup().SetAquariumBuyPopup(price, aquariumImgNum, std::move(okAction), std::move(endAction));
}

void BF_PopupManager::OpenNPCBookRewardPopup() { CommonPopup().SetNPCBookRewardPopup(); }

void BF_PopupManager::OnTutorial(bool flagView, std::uint16_t wPhase) {
  // Hiding the guide hides it where it is shown; a fresh popup would leave that one up.
  const auto& history = FlowNavigationHelper::Navigator().History();
  // Only the newest history entry is looked at. If it is not a common popup, or the history is
  // empty, even a hide request goes on to push a new popup.
  if (!flagView && !history.empty()) {
    if (auto* shown = dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get())) {
      shown->OnTutorial(false, wPhase);
      return;
    }
  }
  CommonPopup().OnTutorial(flagView, wPhase);
}

void BF_PopupManager::OpenActiveAquaPopup(bool flagMaxFish, int Message, bool isPrice, const std::string& price,
                                          const std::string& exp, int fishCount, bool isFood, bool isIconShow,
                                          const std::string& iconName, const std::string& iconImgName) {
  CommonPopup().SetActiveAquaPopup(flagMaxFish, Message, isPrice, price, exp, fishCount, isFood, isIconShow, iconName,
                                   iconImgName);
}

void BF_PopupManager::OpenSecretRewradAd() { CommonPopup().SecretAD(); }

void BF_PopupManager::OpenMultiInfoPopup() { CommonPopup().OpenMultiInfo(); }

void BF_PopupManager::OnPopupWild() {
  // Fetched first, so that a missing model throws before a popup is pushed or a reward drawn.
  PlayerViewModel& player = Player();
  const std::string message = BF_Localization::Instance().GetTextPopup("Popup_100");
  constexpr int kCapsules = 2;
  // The upper bound is not drawn, just as Range(2, 6) below gives 2 to 5 coins. The result is
  // therefore 1 to 4: 1 to 3 pick a capsule kind and 4 falls to the default, the M-coins.
  switch (eng::Random::Range(1, 5)) {
    case 1:
      // The three capsule cases pass the same arguments except for the eighth and ninth, which are
      // false and true here, both false for XP, and true and false for coin. They must stay
      // matched to the item added below each call.
      CommonPopup().uiBasePopup(message, false, kCapsules, false, false, false, true, false, true, false);
      // The popup and the player model take the same constant, so the number shown is the number
      // granted; the save follows the addition so that it includes it.
      player.AddCapsuleItemSTime(kCapsules);
      player.SaveCapsuleItemSTime();
      break;
    case 2:
      CommonPopup().uiBasePopup(message, false, kCapsules, false, false, false, true, false, false, false);
      player.AddCapsuleItemXP(kCapsules);
      player.SaveCapsuleItemXP();
      break;
    case 3:
      CommonPopup().uiBasePopup(message, false, kCapsules, false, false, false, true, true, false, false);
      player.AddCapsuleItemCoin(kCapsules);
      player.SaveCapsuleItemCoin();
      break;
    default: {
      // Drawn once and kept, because the same amount goes to the player and into the popup; a
      // second draw could show a different number.
      const int mcoins = eng::Random::Range(2, 6);
      player.AddMCoin(mcoins);
      player.SaveMCoin();
      CommonPopup().uiBasePopup(message, true, mcoins, false, true, false, false, false, false, false);
      break;
    }
  }
  // The driver closes the popup on the next touch and lets the result buttons work again.
  if (_fightVm) {
    _fightVm->m_flagPopupWild = true;
    _fightVm->m_flagPopup = true;
  }
}

}  // namespace BaseFrame
