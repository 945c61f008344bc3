#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/world/Camera.h"
#include "fishing/IFsmGetter.h"
#include "fishing/OneChanceLabels.h"
#include "frame/views/ViewController.h"

class CastingViewController;
class FailureViewController;
class FightingViewController;
class FightingViewModel;
class InGameFsm;
class LandingViewController;
class PlayerViewModel;
class ResultViewController;

// The in-game page ("InGame_Ui"): owns the phase views and the in-game state machine and, every
// frame, drives the single-player cast: the reel button, the cast, the bite window, the fight frame,
// the result count-up and its popups, and turning the landed fish. The page's set-up, back key and
// pause are in InGameViewControllerPage.cpp, the reset for the next cast in InGameViewControllerReset.cpp.
class InGameViewController : public BaseFrame::ViewController, public IFsmGetter {
 public:
  static constexpr float kReelButtonRestY = 135;   // local y of the reel button at rest
  static constexpr float kReelButtonPullY = 35;    // below this the reel is pulled
  static constexpr float kReelPullRange = 1280;    // viewport units to the page's local units
  static constexpr float kReelPullOffset = 240;
  static constexpr float kRetryCallDelay = 0.4f;   // s after an ad retry
  static constexpr float kLengthCountUpTime = 1.5f;
  static constexpr double kCatchWindow = 3.0;      // s to answer a bite

  // ---- the driver's entry points ----
  void StartFighting();
  void StartLanding();
  void RetryCall();
  void ResetGame();
  InGameFsm* GetFsm() override { return _fsm.get(); }

  // ---- page set-up (InGameViewControllerPage.cpp) ----
  void SetDefault();
  void InitFsm();
  void RetryGame() {}
  void CrossPromotionExit();
  void CrossPromotionFreeDownLoad();
  void OnPurchase(bool flag);
  void ViewScreenShotLogo();
  void HideScreenShotLogo();
  bool IsCloseableAsBackKey() override;
  void OnForeground(const std::string& closedEntityName) override;
  void OnBackground() override;
  void Show() override;

  // The lobby page of the game scene (its ReadyViewController; the lobby builds it).
  eng::Ref<BaseFrame::ViewController> _readyVc;
  std::function<bool()> closeLobbyPanel;  // the lobby's open package panel, closed by the back key
  eng::Ref<CastingViewController> _castingVc;
  eng::Ref<FightingViewController> _fightingVc;
  eng::Ref<ResultViewController> _resultVc;
  eng::Ref<FailureViewController> _failureVc;
  eng::Ref<LandingViewController> _landingVc;
  eng::Ref<eng::GameObject> m_pPurchaseBack;
  std::shared_ptr<FightingViewModel> _fightingVm;
  std::shared_ptr<PlayerViewModel> _playerVm;
  eng::Ref<BaseFrame::ViewController> _baseVc;  // the top bar, from the in-game container
  eng::Ref<InGameFsm> _fsm;

  // Scene dressing the fight model dresses (C2's scenery): found in the scene by the page.
  eng::Ref<eng::GameObject> m_pMapObject, m_pMap, m_pSkyObject, m_pSky, m_pMapLightObject, m_pMapLight;
  eng::Ref<eng::GameObject> m_pAurora, m_pAurora2, m_pAdBoat, m_pAdTurtle;

  eng::Ref<eng::GameObject> CrossPromotion_Popup, CrossPromotionClose, CrossPromotionFreeDown;
  eng::Ref<eng::GameObject> OneChancePopup, OneChanceClose, OneChanceUpgrade;
  OneChanceLabels m_OneChanceLabels;  // the offer panel's labels, handed to the fight model at spawn
  eng::Ref<eng::Camera> m_pUICamera;
  eng::Ref<eng::GameObject> m_pPauseButton;
  eng::Ref<eng::GameObject> m_pTweenAlphaCatch;  // the landing flash
  eng::Ref<eng::GameObject> m_pScreenShotLogo;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnSpawned() override;
  void OnDespawned() override;
  void OnApplicationPause(bool pauseStatus) override;

 private:
  // ---- one frame (InGameViewController.cpp) ----
  bool PassesGate() const;
  void UpdateSky(float dt);
  void UpdateReelButton();
  // False when the frame's work ends in the phase (the bite window).
  bool UpdatePhase(float dt);
  void UpdateCastInput();
  // False when the frame ends in the bite window.
  bool UpdateBiteWindow(float dt);
  void UpdateFight(float dt);
  void UpdateBuffIcons();
  void UpdateReeling(bool reeling);
  void UpdateGaugeDisplay();
  void UpdateStrikeNeedle(bool reeling);
  void StartStrike();
  void EndStrike();
  void ReachStrikePoint(float angleBefore);
  void UpdateTensionLoss();
  void UpdateLengthCountUp(float dt);
  void ShowLengthResult();
  void HandOverResult();
  void UpdateResultPopups();
  void TurnLandedFish();
  void UpdateSecretButtons();
  void UpdateAdEffects();
  void PlaceFishIcon();
  float NeedleAngle() const;
  bool Tapped() const;
  bool LeftTapped() const;
  // ---- reset (InGameViewControllerReset.cpp) ----
  void ResetRodAndCamera();
  void ResetFightView();
  void ResetResultView();
  void ResetLobbyButtons();
};
