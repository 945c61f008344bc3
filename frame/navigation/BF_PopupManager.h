#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frame/util/ComponentSingleton.h"

class FightingViewModel;
class PlayerViewModel;
class PopupUiViewController;

namespace eng {
class GameObject;
}

namespace BaseFrame {

// The one place through which the game opens its popups: it pushes the common popup (or the two
// popups with templates of their own), switches it into the asked mode and keeps the models the
// popup works with. A scene component, but everything in it is static.
class BF_PopupManager : public ComponentSingleton<BF_PopupManager> {
 public:
  // Takes the player and fight models from the app container; the in-game page calls it when spawned.
  static void Init();
  static const std::shared_ptr<PlayerViewModel>& playerVm() { return _playerVm; }
  static void playerVm(std::shared_ptr<PlayerViewModel> model) { _playerVm = std::move(model); }
  static const std::shared_ptr<FightingViewModel>& fightVm() { return _fightVm; }
  static void fightVm(std::shared_ptr<FightingViewModel> model) { _fightVm = std::move(model); }

  // A common popup is in the navigation history.
  static bool ActivePopup();
  // Pushes and shows a common popup; none when the pushed screen is not one.
  static PopupUiViewController* SpawnCommonPopup();

  static void OpenMyInfo();
  static void OpenSetting();
  static void OpenFishReleasePopup();
  static void OpenFishSellPopup();
  static void OpenFishAddPopup();
  static void OpenAddCoinPopup(int AddCoin);
  // These three play the pop sound first (when sound and effects are on).
  static void OpenExitPopup();
  static void OpenQuestPopup();
  static void OpenVelmoraCsPopup();
  static void OpenLevelUpPopup();
  static void OpenStkBuffUsePopup();
  static void OpenXpBuffUsePopup();
  static void OpenCoinBuffUsePopup();
  static void OpenAddFishFoodPopup(int FishFood);
  static void OpenSecretPopup();
  static void OpenSmeltConfirmPopup(std::function<void()> okAction);
  static void OpenNoMoneyPopup();
  static void OpenNoticePopup(const std::string& message);
  // The help picture moves into the popup before it opens.
  static void OpenTreasureHelpPopup(std::function<void()> endAction, eng::GameObject* helpImage);
  static void OpenFishBookRewardPopup(int rewardValue);
  static void OpenAquariumBuyPopup(int price, int aquariumImgNum, std::function<void()> okAction,
                                   std::function<void()> endAction);
  static void OpenNPCBookRewardPopup();
  static void OnTutorial(bool flagView, std::uint16_t wPhase);
  static void OpenActiveAquaPopup(bool flagMaxFish, int Message, bool isPrice, const std::string& price,
                                  const std::string& exp, int fishCount, bool isFood, bool isIconShow,
                                  const std::string& iconName, const std::string& iconImgName);
  static void OpenSecretRewradAd();
  static void OpenMultiInfoPopup();
  // The random wild reward: two capsules of one kind, or 2 to 5 M-coins. Needs Init.
  static void OnPopupWild();

 private:
  // The pushed common popup; a Popup_Ui template without one is a programming error.
  static PopupUiViewController& CommonPopup();
  static PlayerViewModel& Player();

  static inline std::shared_ptr<PlayerViewModel> _playerVm;
  static inline std::shared_ptr<FightingViewModel> _fightVm;
};

}  // namespace BaseFrame
