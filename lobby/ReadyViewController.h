#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/ViewController.h"
#include "lobby/PackageOfferWidgets.h"

class FailureViewController;
class FightingViewModel;
class IFsmGetter;
class InGameViewController;
class PlayerViewModel;
struct GameSystemGroupBundle;

// The lobby page of the game scene: the buttons, labels and small panels in front while the
// fishing waits in Ready. Shown on every entry to Ready, so it is redrawn before every cast; its
// per-frame work and its four one-second timers run whether it is shown or not, and the timers
// close expired timed effects only while the lobby itself is in front.
class ReadyViewController : public BaseFrame::ViewController {
 public:
  static constexpr float kTextPopupSeconds = 2.0f;
  static constexpr int kChallengeSeconds = 300;
  static constexpr int kMultiLevel = 5;
  static constexpr int kSecretLevel = 10;

  void Construct(IFsmGetter& fsm, FailureViewController* failureVc);
  void Show() override;
  void Hide() override;

  void SetNewMark();
  void SetMultiBtn();
  void SetQuestLabel(const std::string& text);
  void SetQuestLabel(const std::string& text, eng::Color colour);
  void OpenTextPopup(const std::string& message, const std::string& state, int index, bool enable);
  // The gate of the four timers: the fishing is in Ready and the in-game page is in front.
  bool LobbyInFront() const;
  // "m:ss" of the challenge countdown: 245 s is "4:05".
  static std::string ChallengeTimeText(int seconds);
  // The challenge panel's coins: 100 x 2^count.
  static long ChallengeCoins(int count);

  // ---- package offers (ReadyViewControllerPackages.cpp) ----
  void PackageBtnAction();
  void PackageCloseBtnAction();
  void PackageBuy(int type);
  void LevelUpPackageBtnAction();
  void LevelUpPackagePopupClose();
  void LevelUpPackageSelect(int tap);
  void LevelUpPackageBuy(int num);
  void LevelUpPackageInit();
  void OnLevelUpPackageRewardBtnAction(int num);
  void OpenLevelUpPackageRewardPopup(int coin);
  void CloseLevelUpPackageRewardPopup();
  void LevelUpPackageCheck();
  void OpenStartPackBtAction();
  void CloseStartPackBtnAction();
  void BuyStartPackBtnAction();
  void CoolingoffBtnAction();
  // The back key: closes the first open of the hook packs, the reward notice, the level-up
  // packages and the start pack; false when none is open.
  bool ClosePackagePanel();

  // ---- capsules, buffs, secret fishing and rewards (ReadyViewControllerBoosts.cpp) ----
  void SetCapsuleUI();
  bool GetStkBuffOffImgActive() const;
  bool GetXpBuffOffImgActive() const;
  bool GetCoinBuffOffImgActive() const;
  void SetStkBuffOffImgActive(bool value);
  void SetXpBuffOffImgActive(bool value);
  void SetCoinBuffOffImgActive(bool value);
  void SetStkBuffAmountTxt(const std::string& text);
  void SetXpBuffAmountTxt(const std::string& text);
  void SetCoinBuffAmountTxt(const std::string& text);
  void BuffIconBtnAction();
  void LureBuffBtnAction();
  void TurtleBuffBtnAction();
  void AdBoatBtnAction();
  void AdTurtleBtnAction();
  void SecretBtnAction();
  void RewardBtnAction();
  void MoreGameBtnAction();
  void GoVondraBtnAction();
  std::string SpecialBuffMessage() const;
  // "Time left : 3 min", or the below-a-minute text under 60 s.
  static std::string TimeLeftLine(int seconds);

  // ---- references ----
  IFsmGetter* _fsmGetter = nullptr;
  eng::Ref<FailureViewController> _failureVc;
  std::shared_ptr<FightingViewModel> _fightingVm;
  std::shared_ptr<PlayerViewModel> _playerVm;
  GameSystemGroupBundle* _GameSystem = nullptr;
  eng::Ref<InGameViewController> _ingameVc;

  // ---- page state ----
  float m_fChallengeDeltaTime = 0;
  float m_BuffIconCoolTimeLerp = 0;
  eng::Ref<eng::GameObject> m_pMapNew;

  // ---- screen parts (the page template sets them) ----
  eng::Ref<eng::Button> _shopBtn, _fishBookBtn, _aquaSelectBtn, _mapSelectBtn, _smeltingBtn, _questBtn, _myInfoBtn,
      _multiBtn, _adShopBtn, _moreGameBtn, _goVondraBtn;
  eng::Ref<eng::GameObject> DirectFishBookNew, _aquaSelectFullObject, _aquaSelectMaxObject, MultiBtnLockIcon;
  eng::Ref<eng::Text> _questTxt;
  eng::Ref<eng::Button> _googlePlayBtn, _googleRankBtn, _googleAchieveBtn;
  eng::Ref<eng::Button> _rewardBtn;
  eng::Ref<eng::Text> _rewardTxt;
  eng::Ref<eng::GameObject> _rewardOff, _rewardGift;
  eng::Ref<eng::Button> _secretBtn;
  eng::Ref<eng::GameObject> _secretOnBtn, _secretOffBtn, _secretOpenBtn, m_pSecretStageTime;
  eng::Ref<eng::Text> SecretCount_Label;
  eng::Ref<eng::GameObject> _ChallengeTime;
  eng::Ref<eng::Text> m_pUILabelChallengeTime, m_pUILabelChallengeCount, m_pUILabelChallengeCoin,
      m_pUILabelChallengeHook;
  eng::Ref<eng::GameObject> m_BuffIcon, _AdBuffIcon, _lureBuffBtn, _AdTurtleBuffIcon, m_BuffGroup;
  std::array<eng::Ref<eng::GameObject>, 4> m_BuffIconList;
  eng::Ref<eng::Button> _stkBuffBtn, _xpBuffBtn, _coinBuffBtn;
  eng::Ref<eng::GameObject> _StkBuffEffect, _XpBuffEffect, _CoinBuffEffect;
  eng::Ref<eng::Text> _stkBuffAmountTxt, _xpBuffAmountTxt, _coinBuffAmountTxt;
  eng::Ref<eng::Image> _stkBuffOffImg, _xpBuffOffImg, _coinBuffOffImg;
  eng::Ref<eng::GameObject> _adBoatBtn, _adBoatBannerBtn, _adTurtleBtn, _adTurtleBannerBtn, m_pAdBoatBtn, m_pAdFreeBtn;
  eng::Ref<eng::GameObject> _packageBtn, m_pLevelUpPackageBtn, _startpackBtn;
  eng::Ref<eng::GameObject> _MapName;
  eng::Ref<eng::Text> _MapNameTxt;
  eng::Ref<eng::GameObject> TextPopup;
  eng::Ref<eng::Text> TextPopupLabel;
  eng::Ref<eng::GameObject> m_pWildFishPopup, _RealArrow, m_pRedBean;
  PackageOfferWidgets packages;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void BindButtons();
  void BindPackageButtons();
  void BindBoostButtons();
  void InstallOfferHooks();
  bool LevelUpPackBought(int pack) const;
  void OpenSecretWindow();
  void PaySmallPrize();
  void ShowSecretMode();
  void ShowNormalMode();
  void ShowSecretSubState();
  void ShowChallenge();
  void ShowMapName();
  void StepChallengeCountdown();
  void StepEffectIcons();
  void StepSpecialBuff();
  PlayerViewModel* Player() const { return _playerVm.get(); }

  eng::CompositeDisposable _timers;
  eng::CompositeDisposable _textPopupClose;
};
