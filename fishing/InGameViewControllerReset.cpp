// ResetGame: the scene made ready for the next cast.
#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"
#include "engine/world/Camera.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishObject.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "fishing/ResultViewController.h"
#include "fishing/RodObject.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"

namespace {

// Only x has a rest value. The rod keeps the y and z already stored in m_vRodPosition.
constexpr float kRodRestX = -0.218f;
constexpr float kResetEventDelay = 1;  // s until event 50
const eng::Vector3 kResultBoxRest{480, 0, 0};
const eng::Vector3 kResultRewardRest{580, 85, 0};
const eng::Vector3 kHidden{0, 0, 0};

}  // namespace

// Puts model, scene objects and views back to their state before a cast. The guard also covers the
// private reset helpers, which dereference the two models without testing them, so they must not
// be called before Show has set the models.
void InGameViewController::ResetGame() {
  if (!_fightingVm || !_playerVm) return;
  FightingViewModel& fm = *_fightingVm;
  // The ended cast's pending schedules (bite, guides, landing, reveal) must not reach the next one.
  fm.EndCast();
  // The top bar is looked up afresh, so the Show call further down reaches the current one and not
  // the one found when the page was shown.
  _baseVc = InGameSceneController::TopBar();
  fm.m_nPhase = 0;
  fm.m_nCastingPhase = 0;
  fm.m_nRodAniNum = 0;
  if (RodObject* rod = fm.m_pRod.get()) rod->ChangeAnimation(0);
  _playerVm->SetFishID(0);
  ResetRodAndCamera();
  ResetFightView();
  // The fish is destroyed through its game object, and the reference is cleared at once so that
  // later steps see a cast without a fish.
  if (FishObject* fish = fm.m_pFish.get()) eng::Destroy(fish->gameObject());
  fm.m_pFish = nullptr;
  if (fm.m_pEventMgr) fm.m_pEventMgr->EventReset();
  fm.UpdateTensionUIPosEffect(0);
  fm.m_flagDragOffCheck = false;
  fm.m_flagDragOnCheck = false;
  fm.m_flagCheckCastDrug = false;
  // The gauge starts half full. The image is set from the same field, so display and model agree
  // from the first frame.
  fm.m_fTensionGauge = 0.5f;
  if (FightingViewController* fight = _fightingVc.get())
    if (eng::Image* gauge = fight->m_pTextureTensionGauge.get()) gauge->SetFillAmount(fm.m_fTensionGauge);
  ResetResultView();
  if (fm.m_PlayerInfo && fm.m_PlayerInfo->m_flagChallenge) fm.m_GameSystem->m_flagCasting = false;
  if (BaseFrame::ViewController* topBar = _baseVc.get()) topBar->Show();
  ResetLobbyButtons();
  // This must stay after EndCast, which drops the pending schedules and would take this event with
  // them.
  fm.ScheduleEvent(50, kResetEventDelay);
  fm.m_wBigFishRate = 0;
  fm.isPlay = false;
  fm.boatHide = false;
  fm.turtleHide = false;
  // A retry guard left from the last cast would make the next fail card's retry dead.
  fm.m_bFlagCheck = false;
}

void InGameViewController::ResetRodAndCamera() {
  FightingViewModel& fm = *_fightingVm;
  if (eng::Camera* camera = eng::Camera::main()) {
    // kHidden is simply the zero vector: a zero scale hides an object, while as a position, as
    // here, it means the parent's origin.
    camera->transform()->SetLocalPosition(kHidden);
    camera->transform()->SetLocalRotation(eng::Quaternion::identity());
  }
  fm.m_vRodPosition.x = kRodRestX;
  if (RodObject* rod = fm.m_pRod.get()) {
    rod->transform()->SetLocalPosition(fm.m_vRodPosition);
    rod->transform()->SetLocalRotation(eng::Quaternion::identity());
    rod->Reset();
  }
}

// The model's flags are cleared before the view is tested, so they are reset even when there is no
// fight view.
void InGameViewController::ResetFightView() {
  FightingViewModel& fm = *_fightingVm;
  fm.m_flagCheckButtonReel = false;
  fm.m_nStrikingCount = 0;
  fm.m_flagStrikingCheck = false;
  fm.m_flagStriking = false;
  fm.m_flagStrikingValueCheck = false;
  fm.m_flagBuffTensionStopEnd = false;
  fm.m_szFishIconPrefix = "IC_fish_normal";
  FightingViewController* fight = _fightingVc.get();
  if (!fight) return;
  // The spin tween is killed before the reel is turned back to 0 further down; a running tween
  // would write its own angle over that.
  eng::Tween::Kill(fight->m_pUITweenRotationReelSpin ? fight->m_pUITweenRotationReelSpin->transform() : nullptr);
  // The rest height of 135 lies above kReelButtonPullY, 35, so the next cast begins with the reel
  // not pulled.
  FightViewObjects::Place(fight->_RealButton, {0, kReelButtonRestY, 0});
  FightViewObjects::Place(fight->m_pFishIcon, kHidden);
  FightViewObjects::Show(fight->m_pFishIcon, false);
  FightViewObjects::Show(fight->m_pUILabelDamage, false);
  // The needle's angle on screen and m_fStrikingDummyPos in the model are zeroed together, so that
  // neither starts the next strike ahead of the other.
  FightViewObjects::TurnZ(fight->m_pStrikingDummy, 0);
  fm.m_fStrikingDummyPos = 0;
  for (const auto& hidden : {fight->m_pStrikingDummy, fight->m_pTensionUI, fight->m_pDangerEffect, fight->m_pEventMark,
                             fight->m_pStkBuff_Icon, fight->m_pXpBuff_Icon, fight->m_pCoinBuff_Icon,
                             fight->m_pAdBuff_Icon, fight->m_pAdTurtleBuff_Icon, fight->m_pStrike, fight->m_pStrikeBuff})
    FightViewObjects::Show(hidden, false);
  FightViewObjects::Show(fight->m_pSpecialBuff_Icon, false);
  FightViewObjects::TurnZ(fight->m_pUITweenRotationReelSpin, 0);
  for (const auto& light : fight->m_plistStrikeBuffLight)
    if (eng::GameObject* l = light.get()) eng::Destroy(l);
  // Clearing the list after destroying the lights leaves no dead references for the next cast to
  // walk through.
  fight->m_plistStrikeBuffLight.clear();
  for (const auto& label : {fight->m_pUILabelLow, fight->m_pUILabelHigh})
    if (eng::Text* t = label.get()) t->color.a = 0;
  // The two labels above are hidden through their alpha and stay active, while the blur objects
  // are switched off.
  for (const auto& blur : fight->m_pReelSpinBlur) FightViewObjects::Show(blur, false);
}

// Tweens are killed before anything is placed, since one still running would move its object away
// from the rest position again. The marks and buttons go to zero scale and stay invisible until
// they are scaled up.
void InGameViewController::ResetResultView() {
  ResultViewController* result = _resultVc.get();
  if (!result) return;
  for (const auto& tweened : {result->m_pTweenPositionName, result->m_pTweenPositionBox, result->m_pTweenPositionReward,
                              result->m_pTweenScaleChallenge})
    if (eng::GameObject* o = tweened.get()) eng::Tween::Kill(o->transform());
  FightViewObjects::Place(result->m_pTweenPositionBox, kResultBoxRest);
  FightViewObjects::Place(result->m_pTweenPositionName, kResultBoxRest);
  for (const auto& mark : {result->m_pTweenScaleMarkNew, result->m_pTweenScaleMarkNewRecord, result->m_pTweenScaleMarkBoss,
                           result->m_pTweenScaleMarkSecret, result->m_pTweenScaleChallenge})
    FightViewObjects::Scale(mark, kHidden);
  FightViewObjects::Place(result->m_pTweenPositionReward, kResultRewardRest);
  for (const auto& button : result->m_pTweenScaleButton) FightViewObjects::Scale(button, kHidden);
}

void InGameViewController::ResetLobbyButtons() {
  FightingViewModel& fm = *_fightingVm;
  const PlayerBundleV1& bundle = *_playerVm->PlayerBundle;
  if (bundle.PlayerGroup.m_SpecialBuffType != SpecialBuff::Max) {
    // The second call overrides the first outside secret mode: with the special fish flag set but
    // no secret mode, the buff is switched on and then off, and ends off. When the type is Max,
    // neither call is made.
    fm.SetBuffActive(_playerVm->GetFlagSpecialFish());
    if (!_playerVm->IsSecretMode()) fm.SetBuffActive(false);
  }
  if (fm.m_PlayerInfo && fm.m_PlayerInfo->m_flagChallenge) fm.m_fChallengeTime = 300;
}
