/*
 * Runs the fishing page once per frame: it reads the finger, turns it into a pulled or released
 * reel, and lets the current phase act on that. The phases handled are 0 for the cast, 2 for the
 * bite window, 3 for the fight, 5 and 6 for the length display and 7 for the result popups. Nearly
 * all state lives in the shared fighting model, so the steps talk through its flags and their
 * order matters: the reel button is settled before the phase reads m_flagDragReel. State machine
 * changes go through small guarded methods that act only from the expected state.
 */
#include "fishing/InGameViewController.h"

#include <cmath>
#include <cstdio>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/services/Random.h"
#include "fishing/CastingViewController.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishObject.h"
#include "fishing/InGameFsm.h"
#include "fishing/InGameSceneController.h"
#include "fishing/ResultViewController.h"
#include "fishing/RodObject.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/time/EnhancedInvoke.h"
#include "frame/util/StringFormat.h"
#include "lobby/AccountSwitchWatch.h"
#include "engine/core/Templates.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_Sound;
using BaseFrame::BF_Vibration;
using BaseFrame::eSound;
using BaseFrame::FlowNavigationHelper;

namespace {

constexpr float kSkyCycle = 500;              // s between sky changes
constexpr float kFightIconLift = 0.2f;          // interface-camera world units above the fish
constexpr float kCanvasUnitsPerWorld = 320;     // the interface camera shows 4 world units across 1280
constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;
// Bounds every index into m_fStrikingPoints: a count of 0 to 3 names the next point, and 4 means
// that all are reached.
constexpr int kStrikePoints = 4;
constexpr float kStrikeDistanceLabelScale = 2.5f;
const eng::Vector3 kRodStrikeRest{-0.218f, 0.388f, -0.442f};

BF_Sound& Sound() { return BF_Sound::Instance(); }

// Rarity 5 alone is not enough; the resource path has to match as well.
bool IsWildFish(const tbl_fishInfo& row) { return row.nRarity == 5 && row.szResourcePath.find("2s9") != std::string::npos; }

// A missing camera or clip is passed over silently, so callers need not check for either.
void PlayCameraClip(FightingViewModel& fm, const char* clip) {
  if (eng::Animation* camera = fm.m_pCameraAni.get(); camera && camera->GetClip(clip)) camera->Play(clip);
}

void StopCameraClip(FightingViewModel& fm, const char* clip) {
  if (eng::Animation* camera = fm.m_pCameraAni.get()) camera->Stop(clip);
}

// The needle only ever turns about its view axis.
float ZAngle(const eng::Quaternion& q) { return 2.0f * std::atan2(q.z, q.w) * 180.0f / 3.14159265f; }

// Angles above 180 read as negative, as the needle's z angle is compared.
float Normalised(float degrees) {
  // fmod keeps the sign of its input, so negative angles are first lifted by 360. For example, 270
  // becomes -90, while -30 goes to 330 and back to -30; 180 itself stays 180.
  degrees = std::fmod(degrees, 360.0f);
  if (degrees < 0) degrees += 360.0f;
  return degrees > 180.0f ? degrees - 360.0f : degrees;
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (eng::Text* t = label.get()) t->text = text;
}

void SetAlpha(const eng::Ref<eng::Text>& label, float alpha) {
  if (eng::Text* t = label.get()) {
    t->color.a = alpha;
  }
}

}  // namespace

// ---- the per-frame driver ----

void InGameViewController::Update() {
  if (!_fightingVm || !_playerVm || !_fsm) return;
  // A closed gate stops the whole frame, the sky timer included, not just the input.
  if (!PassesGate()) return;
  FightingViewModel& fm = *_fightingVm;
  const float dt = eng::Time::deltaTime();
  if (!m_pAurora) m_pAurora = eng::GameObject::Find("aurora 1");
  if (DataManager::ADRetry_complete) {
    // Cleared before the call is scheduled, so one completed ad leads to one retry. The weak
    // handle captured below makes the delayed call do nothing if this view is destroyed in the
    // meantime.
    DataManager::ADRetry_complete = false;
    eng::Ref<InGameViewController> self(this);
    BaseFrame::EnhancedInvoke::Invoke([self] { if (self) self->RetryCall(); }, kRetryCallDelay);
  }
  UpdateSky(dt);
  UpdateReelButton();
  // A false result ends the frame here, which happens in the bite window until the reel is pulled.
  // The ad flags read further down simply stay set and are picked up in a later frame.
  if (!UpdatePhase(dt)) return;
  if (fm.m_nPhase > 4) TurnLandedFish();
  UpdateSecretButtons();
  UpdateAdEffects();
  AccountSwitchWatch::Check(*_playerVm);
  if (eng::SceneManager::GetActiveScene() &&
      eng::SceneManager::GetActiveScene()->name() == InGameSceneController::kSceneName) {
    fm.AdBoat();
    fm.ADTurtle();
  }
}

// The four flags pass first because closing their popups is itself done from Update: if a popup
// covering the page closed the gate, UpdateResultPopups would never run to take it away.
bool InGameViewController::PassesGate() const {
  const FightingViewModel& fm = *_fightingVm;
  if (fm.m_flagContinue || fm.m_flagRandomAds || fm.m_flagPopupSpecialBuff || fm.m_flagPopupWild) return true;
  const eng::Scene* active = eng::SceneManager::GetActiveScene();
  return FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::InGame_Ui) && active &&
         active->name() == InGameSceneController::kSceneName;
}

void InGameViewController::UpdateSky(float dt) {
  FightingViewModel& fm = *_fightingVm;
  _playerVm->SetSkyTime(dt);
  if (_playerVm->GetSkyTime() >= kSkyCycle) {
    fm.m_flagSkyChange = true;
    _playerVm->ResetSkyTime();
    // The aurora is decided once per cycle, and both objects are hidden again as soon as a cycle
    // ends with a condition not met.
    const bool showAurora = fm.m_nNextSkyNum == 3 && fm.MapId() == 4 && !_playerVm->IsSecretMode();
    FightViewObjects::Show(m_pAurora, showAurora);
    FightViewObjects::Show(m_pAurora2, showAurora);
  }
  // In secret mode the change flag stays pending, and the sky change goes ahead once that mode is
  // off.
  if (fm.m_flagSkyChange && !_playerVm->IsSecretMode()) fm.UpdateChangeSky();
}

// Turns the finger's height into the button's position and the one flag the phases read. Above the
// rest line the button is held at rest, between the two lines it follows the finger without
// counting as pulled, and below the pull line it snaps to 0 and counts as pulled.
void InGameViewController::UpdateReelButton() {
  FightingViewModel& fm = *_fightingVm;
  FightingViewController* fight = _fightingVc.get();
  if (!fight) return;
  auto placeButton = [fight](float y) { FightViewObjects::Place(fight->_RealButton, {0, y, 0}); };
  auto notPulled = [&](float y) {
    placeButton(y);
    FightViewObjects::Show(fight->m_pUISpriteOnReel, false);
    fm.m_flagDragReel = false;
  };
  // Forcing the button to rest also clears the drag flag, so a finger still held down cannot carry
  // a pull into the result phases.
  if (fm.m_nPhase > 4 || !fm.m_flagCheckButtonReel) {
    notPulled(kReelButtonRestY);
    return;
  }
  float v = 0, w = 0;
  // Position and movement are fractions of the screen height, so a pull feels the same at any
  // resolution. Adding this frame's movement places the button slightly ahead of the finger.
  if (eng::Input::touchCount() > 0) {
    const float height = static_cast<float>(eng::Screen::height());
    v = eng::Input::mousePosition().y / height;
    w = eng::Input::pointerDelta().y / height;
  }
  const float y = (w + v) * kReelPullRange - kReelPullOffset;
  if (y > kReelButtonRestY) {
    notPulled(kReelButtonRestY);
  } else if (y < kReelButtonPullY) {
    // Tested before the flag is set below, so the sound plays once per pull and not in every held
    // frame.
    if (!fm.m_flagDragReel) Sound().PlayEffect(eSound::FX_UI_Reel_On);
    placeButton(0);
    fm.m_flagDragReel = true;
    // The cast's own cost decides, so secret mode with 1 or 2 needles never enters Casting.
    if (_fsm->IsInState(InGameState::Ready) && fm.CanPayCast()) _fsm->ChangeState(InGameState::Casting);
    FightViewObjects::Show(fight->m_pUISpriteOnReel, true);
  } else {
    notPulled(y);
  }
}

// The return value tells Update whether to go on with the rest of the frame; only the bite window
// ever answers false. Phases without a case, such as 1 and 4, need no work here.
bool InGameViewController::UpdatePhase(float dt) {
  switch (_fightingVm->m_nPhase) {
    case 0:
      UpdateCastInput();
      return true;
    case 2:
      return UpdateBiteWindow(dt);
    case 3:
      UpdateFight(dt);
      return true;
    case 5:
      UpdateLengthCountUp(dt);
      return true;
    case 6:
      // Phase 6 lasts a single frame. The phase moves to 7 before the result is handed over, so
      // the callbacks already see the new phase and the hand-over is not repeated.
      if (LeftTapped() && _fightingVm->m_pFish) _fightingVm->m_pFish->PlayStruggle();
      Sound().StopEffect(eSound::FX_UI_Count);
      _fightingVm->m_fLengthTime = 0;
      _fightingVm->m_nPhase = 7;
      ShowLengthResult();
      HandOverResult();
      return true;
    case 7:
      UpdateResultPopups();
      return true;
    default:
      return true;
  }
}

// Casting phase 0 waits for a pull, and 1 advances a running cast every frame; other values are
// left alone.
void InGameViewController::UpdateCastInput() {
  FightingViewModel& fm = *_fightingVm;
  if (fm.m_nCastingPhase == 1) {
    fm.CastingPhase(1);
    return;
  }
  if (fm.m_nCastingPhase != 0 || !fm.m_flagDragReel) return;
  // An unaffordable cast opens the tutorial page instead, but not over a popup that is already
  // flagged.
  if (!fm.CanPayCast()) {
    if (!fm.m_flagPopup) {
      fm.m_wTutorialPhase = 9;
      BaseFrame::BF_PopupManager::OnTutorial(true, 18);
    }
    return;
  }
  // The cost is taken once per cast: casting phase 1, set last, sends the following frames to the
  // branch at the top.
  fm.PayCast();
  if (BaseFrame::ViewController* topBar = _baseVc.get()) topBar->Hide();
  fm.CastingPhase(0);
  fm.m_nCastingPhase = 1;
}

// Waits for a pull while the catch timer runs. If the timer reaches kCatchWindow first, the cast
// fails, even if the reel is pulled in that same frame, because the timeout is tested first.
bool InGameViewController::UpdateBiteWindow(float dt) {
  FightingViewModel& fm = *_fightingVm;
  fm.ReelSpin(3);
  fm.m_fCatchTime += dt;
  if (fm.m_fCatchTime >= kCatchWindow) {
    PlayCameraClip(fm, "Catch_failed");
    fm.m_fCatchTime = 0;
    if (CastingViewController* casting = _castingVc.get()) FightViewObjects::Show(casting->_casting_Hook, false);
    Sound().StopEffect(eSound::FX_Water_Jump);
    fm.CastingFail();
    return false;
  }
  if (!fm.m_flagDragReel) return false;
  StartFighting();
  FightingViewController* fight = _fightingVc.get();
  if (fight) FightViewObjects::Show(fight->m_pFishIcon, true);
  PlaceFishIcon();
  fm.m_nRodAniNum = 3;
  if (RodObject* rod = fm.m_pRod.get()) rod->ChangeAnimation(3);
  if (FishObject* fish = fm.m_pFish.get()) fish->ChangeStatus(FishObject::kRunOut);
  if (fight) {
    FightViewObjects::Show(fight->m_pTextureTensionGauge, true);
    FightViewObjects::Show(fight->m_pTensionUI, true);
    FightViewObjects::Show(fight->m_pStrikingDummy, true);
  }
  // The fight starts in the middle of the gauge, equally far from the loss limits of 0.2 and 0.8
  // that UpdateTensionLoss applies.
  fm.m_fTensionGauge = 0.5f;
  // As long as phase 2 lasts with the reel held, this restarts the timer each frame, so the window
  // cannot run out after a successful pull.
  fm.m_fCatchTime = 0;
  // This method can run again before the phase changes, so the flag keeps the clip, the scheduled
  // event and the voice to one time.
  if (!fm.m_flagCheckCastDrug) {
    BF_Vibration::Cancel();
    StopCameraClip(fm, "Shake_LR");
    PlayCameraClip(fm, "CastDrug");
    const eng::Animation* camera = fm.m_pCameraAni.get();
    const eng::AnimationClip* castDrug = camera ? camera->GetClip("CastDrug") : nullptr;
    // The event is timed to the end of the clip; without a clip the delay is 0.
    fm.ScheduleEvent(3, castDrug ? castDrug->length() : 0.0f);
    fm.m_flagCheckCastDrug = true;
    fm.ViewHook(false);
    Sound().StopEffect(eSound::FX_Water_Jump);
    Sound().PlayEffect(eSound::Voice_Hook);
  }
  return true;
}

// The steps depend on each other. The camera clip's time is saved before UpdateReeling may rewind
// from it, the strike needle reads the gauge after UpdateTensionGage has run, and the loss test
// comes last, on the frame's final tension.
void InGameViewController::UpdateFight(float dt) {
  FightingViewModel& fm = *_fightingVm;
  FishObject* fish = fm.m_pFish.get();
  if (RodObject* rod = fm.m_pRod.get(); rod && fish) {
    eng::Vector3 fishAt = fish->transform()->position();
    eng::Vector3 rodAt = rod->transform()->position();
    // The target is at the rod's own height, so the rod swings sideways without tipping. Halving x
    // and z places the target halfway between the origin and the fish: a fish at x 4, z 20 gives x
    // 2, z 10.
    rod->transform()->LookAt({fishAt.x * 0.5f, rodAt.y, fishAt.z * 0.5f});
  }
  UpdateBuffIcons();
  if (fm.m_pEventMgr) fm.m_pEventMgr->AdvanceFightTime(fm.m_fFightingTime, dt);
  if (eng::Animation* camera = fm.m_pCameraAni.get())
    if (eng::AnimationState* drug = camera->GetState("Drug")) fm.m_pCameraDrugAniTime = drug->time();
  UpdateReeling(fm.m_flagDragReel);
  UpdateGaugeDisplay();
  if (fm.m_pEventMgr && fm.m_pEventMgr->m_flagStriking) UpdateStrikeNeedle(fm.m_flagDragReel);
  const bool eventShake = fm.m_flagStriking || (fm.m_pEventMgr && fm.m_pEventMgr->m_flagTensionStop);
  const bool rodShake = fm.m_pRod && fm.m_pRod->IsRodShake();
  if ((eventShake || rodShake) && fm.m_flagDragReel) fm.UpdateTensionUIPosEffect(3);
  PlaceFishIcon();
  UpdateTensionLoss();
}

void InGameViewController::UpdateBuffIcons() {
  FightingViewController* fight = _fightingVc.get();
  if (!fight) return;
  const PlayerBundleV1& bundle = *_playerVm->PlayerBundle;
  FightViewObjects::Show(fight->m_pBuffIconGroup, true);
  FightViewObjects::Show(fight->m_pAdBuff_Icon, bundle.GameSystemGroup.m_wLureEffect);
  FightViewObjects::Show(fight->m_pAdTurtleBuff_Icon, _playerVm->GetTurtleEffect());
  // Secret mode hides four of the buff icons; the lure and turtle icons set above keep showing.
  if (_playerVm->IsSecretMode()) {
    FightViewObjects::Show(fight->m_pSpecialBuff_Icon, false);
    for (const auto& icon : {fight->m_pStkBuff_Icon, fight->m_pXpBuff_Icon, fight->m_pCoinBuff_Icon})
      FightViewObjects::Show(icon, false);
    return;
  }
  FightViewObjects::Show(fight->m_pSpecialBuff_Icon, bundle.PlayerGroup.m_isSpecialBuff);
  FightViewObjects::Show(fight->m_pStkBuff_Icon, _playerVm->GetOnStkTimeCapsule());
  FightViewObjects::Show(fight->m_pXpBuff_Icon, _playerVm->GetOnXpCapsule());
  FightViewObjects::Show(fight->m_pCoinBuff_Icon, _playerVm->GetOnCoinCapsule());
}

// Part of this runs every frame and part only when the reel changes between pulled and released.
// m_flagDragOnCheck and m_flagDragOffCheck mark which change was handled last; each branch sets
// its own and clears the other, so sounds, clips and vibration start once per change.
void InGameViewController::UpdateReeling(bool reeling) {
  FightingViewModel& fm = *_fightingVm;
  FishObject* fish = fm.m_pFish.get();
  RodObject* rod = fm.m_pRod.get();
  eng::Animation* camera = fm.m_pCameraAni.get();
  if (fish) fish->m_flagTug = reeling;
  fm.UpdateTensionGage(reeling);
  if (reeling) {
    fm.UpdateTensionUIPosEffect(1);
    if (fm.m_flagDragOnCheck) return;
    fm.m_flagDragOffCheck = false;
    fm.m_flagDragOnCheck = true;
    if (rod) rod->SetTug(true);
    fm.ReelSpin(1);
    if (eng::AnimationState* drug = camera ? camera->GetState("Drug") : nullptr) {
      drug->speed = 1;
      camera->Play("Drug");
    }
    Sound().PlayEffect(eSound::FX_Rod_Spool, true);
    Sound().StopEffect(eSound::FX_Rod_Unwind);
    // While a strike is on, its own vibration from StartStrike is left to play.
    if (!fm.m_flagStrikingCheck) BF_Vibration::Drag();
    return;
  }
  fm.UpdateTensionUIPosEffect(2);
  fm.ReelSpin(3);
  if (fm.m_flagDragOffCheck) return;
  fm.m_flagDragOffCheck = true;
  fm.m_flagDragOnCheck = false;
  if (rod) rod->SetTug(false);
  fm.UpdateTensionUIPosEffect(4);
  if (eng::AnimationState* drug = camera ? camera->GetState("Drug") : nullptr) {
    // The camera clip runs backwards at four times the speed from where the pull left it: a pull
    // released at 0.8 s is back at the start after 0.2 s. A saved time of 0 means starting from
    // the clip's end, since a backward run from 0 would have nothing to play.
    drug->speed = -4;
    drug->SetTime(fm.m_pCameraDrugAniTime == 0 ? drug->length() : fm.m_pCameraDrugAniTime);
    camera->Play("Drug");
  }
  Sound().StopEffect(eSound::FX_Rod_Spool);
  Sound().PlayEffect(eSound::FX_Rod_Unwind, true);
  BF_Vibration::Cancel();
}

void InGameViewController::UpdateGaugeDisplay() {
  FightingViewController* fight = _fightingVc.get();
  if (!fight) return;
  const float f = _fightingVm->m_fTensionGauge;
  eng::Image* gauge = fight->m_pTextureTensionGauge.get();
  if (gauge) gauge->SetFillAmount(f);
  // The warning colour and labels begin at 0.3 and 0.7, a margin of 0.1 before the fish is lost.
  const bool atAnEnd = f <= 0.3f || f >= 0.7f;
  if (gauge) gauge->color = atAnEnd ? eng::Color{1, 0.392f, 0, 1} : eng::Color::white();
  // The label appears at half strength and is full shortly after: 8 - 25 * 0.3 is 0.5, and at 0.28
  // it is 1. The high label mirrors this, with 0.5 at 0.7 and 1 at 0.72.
  SetAlpha(fight->m_pUILabelLow, f <= 0.3f ? 8 - 25 * f : 0);
  SetAlpha(fight->m_pUILabelHigh, f >= 0.7f ? 25 * f - 17 : 0);
}

// Gives degrees above -180 and up to 180, or 0 when there is no needle, so the result can be
// compared directly with the strike points.
float InGameViewController::NeedleAngle() const {
  const FightingViewController* fight = _fightingVc.get();
  const eng::GameObject* needle = fight ? fight->m_pStrikingDummy.get() : nullptr;
  return needle ? Normalised(ZAngle(needle->transform()->localRotation())) : 0.0f;
}

// Moves the strike needle along with the tension, but only towards smaller angles while the reel
// is held. Letting go ends a running strike and records where the needle stands as the new
// reference.
void InGameViewController::UpdateStrikeNeedle(bool reeling) {
  FightingViewModel& fm = *_fightingVm;
  if (!_playerVm->PlayerBundle->GameSystemGroup.m_flagTutorial && !fm.m_flagFirstStrikeTutorial) {
    fm.m_flagFirstStrikeTutorial = true;
    fm.OnCallBackResult(503, nullptr);
  }
  if (!reeling) {
    if (fm.m_flagStrikingCheck) EndStrike();
    fm.m_fStrikingDummyPos = NeedleAngle();
    return;
  }
  const float a = NeedleAngle();
  const float t = FightingViewModel::StrikeTargetAngle(fm.m_fTensionGauge);
  // The target must first rise above the recorded position before the needle may follow it down.
  // With the needle recorded at 10, a target of 15 arms it, and a later 5 turns it to 5; a target
  // of 7 after that leaves it where it is.
  if (t > fm.m_fStrikingDummyPos) fm.m_flagStrikingValueCheck = true;
  if (!(t <= a && fm.m_flagStrikingValueCheck && t < fm.m_fStrikingDummyPos)) return;
  if (!fm.m_flagStrikingCheck) StartStrike();
  FightingViewController* fight = _fightingVc.get();
  // After the last point the needle is no longer turned, though the strike goes on until the reel
  // is released.
  if (fm.m_nStrikingCount < kStrikePoints && fight) FightViewObjects::TurnZ(fight->m_pStrikingDummy, t);
  fm.m_fStrikingDummyPos = NeedleAngle();
  // The angle from before the turn is passed on, so a point counts on the step after the needle
  // has passed it. With a point at 4, a turn from 10 to 3 does not count yet, but the next step,
  // starting from 3, does.
  ReachStrikePoint(a);
}

// Runs on the first needle step of a strike; m_flagStrikingCheck then blocks it until EndStrike. A
// power strike value of -1 selects the variant with its own voice and no end arrow.
void InGameViewController::StartStrike() {
  FightingViewModel& fm = *_fightingVm;
  FightingViewController* fight = _fightingVc.get();
  const bool crazy = fm.m_pEventMgr && fm.m_pEventMgr->m_fPowerStrike == -1;
  if (fm.m_nStrikingCount < kStrikePoints && fight) {
    FightViewObjects::Show(fight->m_pStrikeStartArrow, false);
    if (!crazy) {
      FightViewObjects::Show(fight->m_pStrikeEndArrow, true);
      FightViewObjects::TurnZ(fight->m_pStrikeEndArrow, fm.m_pEventMgr->m_fStrikingPoints[fm.m_nStrikingCount]);
    }
    if (eng::Text* distance = fight->m_pUILabelDistance.get())
      distance->transform()->SetLocalScale({kStrikeDistanceLabelScale, kStrikeDistanceLabelScale, 1});
  }
  fm.m_flagStriking = true;
  fm.m_flagStrikingCheck = true;
  fm.OnCallBackResult(1004, nullptr);
  BF_Vibration::Striking();
  fm.ReelSpin(2);
  if (!fm.m_pWaterFoamEffectObject.empty() && eng::Templates::Has(fm.m_pWaterFoamEffectObject))
    fm.m_pWaterFoamEffect = eng::Templates::Instantiate(fm.m_pWaterFoamEffectObject);
  PlayCameraClip(fm, "Strike");
  Sound().PlayEffect(eSound::FX_SK_Push, true);
  // EndStrike does not clear this flag or the voice flag below, so a further strike leaves out
  // both sounds for as long as they stay set.
  if (!fm.m_flagRodShakeSoundCheck) {
    Sound().PlayEffect(eSound::FX_UI_Count, true);
    fm.m_flagRodShakeSoundCheck = true;
  }
  if (!fm.m_flagStrikingVoice) {
    Sound().PlayEffect(crazy ? eSound::Voice_Crazy : eSound::Voice_Strike_2);
    fm.m_flagStrikingVoice = true;
  }
}

// Scores at most one point per call, comparing the needle with the next point only.
void InGameViewController::ReachStrikePoint(float angleBefore) {
  FightingViewModel& fm = *_fightingVm;
  if (fm.m_nStrikingCount >= kStrikePoints || !fm.m_pEventMgr) return;
  if (!(angleBefore < fm.m_pEventMgr->m_fStrikingPoints[fm.m_nStrikingCount])) return;
  Sound().PlayEffect(eSound::FX_SK_Point);
  fm.CreateStrikeBuffLight();
  // Raised before the bonus is looked up, so StrikePointBonus gets the number of points reached, 1
  // to 4, and the arrow below turns to the following point. The count rises even when the fight
  // view is absent.
  ++fm.m_nStrikingCount;
  FightingViewController* fight = _fightingVc.get();
  if (!fight) return;
  FightViewObjects::Show(fight->m_pStrikeBuff, true);
  FightViewObjects::Show(fight->m_pUILabelStrikingBuff, true);
  const std::string format = BaseFrame::BF_Localization::Instance().GetText("Ingame_Strike_Damage", BaseFrame::eTextCategory::Ingame);
  SetText(fight->m_pUILabelStrikingBuff, StringFormat::Format(format, FightingViewModel::StrikePointBonus(fm.m_nStrikingCount)));
  if (fm.m_nStrikingCount >= kStrikePoints)
    FightViewObjects::Show(fight->m_pStrikeEndArrow, false);
  else
    FightViewObjects::TurnZ(fight->m_pStrikeEndArrow, fm.m_pEventMgr->m_fStrikingPoints[fm.m_nStrikingCount]);
}

// Undoes what StartStrike put in place, but leaves m_nStrikingCount alone, so another strike
// carries on at the next unreached point.
void InGameViewController::EndStrike() {
  FightingViewModel& fm = *_fightingVm;
  FightingViewController* fight = _fightingVc.get();
  if (eng::Text* distance = fight ? fight->m_pUILabelDistance.get() : nullptr)
    distance->transform()->SetLocalScale({1, 1, 1});
  StopCameraClip(fm, "Strike");
  fm.m_flagBuffTensionStopEnd = false;
  fm.m_flagStriking = false;
  fm.m_flagStrikingCheck = false;
  fm.OnCallBackResult(1005, nullptr);
  fm.UpdateTensionUIPosEffect(4);
  fm.ReelSpin(1);
  // The rod returns to a fixed local position, not to one remembered from the start of the strike.
  if (RodObject* rod = fm.m_pRod.get()) rod->transform()->SetLocalPosition(kRodStrikeRest);
  if (eng::GameObject* foam = fm.m_pWaterFoamEffect.get()) eng::Destroy(foam);
  Sound().StopEffect(eSound::FX_SK_Push);
  Sound().StopEffect(eSound::FX_UI_Count);
}

void InGameViewController::UpdateTensionLoss() {
  FightingViewModel& fm = *_fightingVm;
  if (fm.m_nPhase != 3) return;  // the fish was landed or lost earlier in this frame's work
  // The limits themselves are still allowed: exactly 0.2 or 0.8 keeps the fight going.
  const bool low = fm.m_fTensionGauge < 0.2f;
  const bool high = fm.m_fTensionGauge > 0.8f;
  if (!low && !high) return;
  // The gauge is left on the limit it crossed, so 0.17 becomes 0.2. The fail flag below is set
  // before Fail runs, so that call can already read it.
  fm.m_fTensionGauge = low ? 0.2f : 0.8f;
  PlayCameraClip(fm, low ? "Normal_failed" : "Drug_failed");
  fm.m_flagTensionFail = true;
  fm.Fail();
}

// Shows a new random length each frame for the rolling effect and the real one only when the time
// is up. The buttons are held back throughout; UpdateResultPopups releases them once no popup flag
// is set.
void InGameViewController::UpdateLengthCountUp(float dt) {
  FightingViewModel& fm = *_fightingVm;
  ResultViewController* result = _resultVc.get();
  if (result) result->DelayButtonGroup(true);
  const bool feet = _playerVm->PlayerBundle->GameSystemGroup.m_flagUSAUnit;
  if (result) SetText(result->m_pUILabelLength, FightingViewModel::FormatLength(eng::Random::Range(1000.0f, 10000.0f), feet));
  if (LeftTapped() && fm.m_pFish) fm.m_pFish->PlayStruggle();
  fm.m_fLengthTime += dt;
  if (fm.m_fLengthTime < kLengthCountUpTime) return;
  Sound().StopEffect(eSound::FX_UI_Count);
  ShowLengthResult();
  fm.m_fLengthTime = 0;
  fm.m_nPhase = 6;
}

void InGameViewController::ShowLengthResult() {
  ResultViewController* result = _resultVc.get();
  if (!result) return;
  SetText(result->m_pUILabelLength, _fightingVm->LengthText(_fightingVm->m_fFishLength));
}

// In secret mode nothing is reported. Otherwise result 200 goes out first, unless the continue
// popup is flagged, and 103 follows for a wild fish whether or not 200 was sent.
void InGameViewController::HandOverResult() {
  FightingViewModel& fm = *_fightingVm;
  if (_playerVm->IsSecretMode()) return;
  if (!fm.m_flagContinue) fm.OnCallBackLandingResult(200, nullptr);
  if (FishObject* fish = fm.m_pFish.get(); fish && IsWildFish(fish->GetFishTemplate()))
    fm.OnCallBackLandingResult(103, nullptr);
}

// Handles one popup flag per frame in a fixed order: special buff or wild, then random ads, then
// continue. The result buttons become usable only when none of them is set.
void InGameViewController::UpdateResultPopups() {
  FightingViewModel& fm = *_fightingVm;
  ResultViewController* result = _resultVc.get();
  const bool closeAsked = (Tapped() || eng::Input::GetKeyDown(eng::Key::Escape)) &&
                          FlowNavigationHelper::IsForegroundPopup(BaseFrame::ePopupUi::Popup_Ui);
  // The flag is taken by reference so that one routine can clear whichever popup is being closed.
  // Until a close is asked for, it only keeps the buttons held back.
  auto closePopup = [&](bool& flag) {
    if (result) result->DelayButtonGroup(true);
    if (!closeAsked) return;
    flag = false;
    fm.m_flagPopup = false;
    FlowNavigationHelper::BackKey();
  };
  if (fm.m_flagPopupSpecialBuff || fm.m_flagPopupWild) {
    const bool wasClosed = closeAsked;
    // With both flags set, the special buff goes first and the wild one waits for a later close.
    closePopup(fm.m_flagPopupSpecialBuff ? fm.m_flagPopupSpecialBuff : fm.m_flagPopupWild);
    if (wasClosed) {
      Sound().PlayEffect(eSound::FX_Water_Splash);
      Sound().PlayEffect(eSound::FX_UI_Pop);
    }
  } else if (fm.m_flagRandomAds) {
    const bool wasClosed = closeAsked;
    closePopup(fm.m_flagRandomAds);
    if (wasClosed) {
      if (result) FightViewObjects::Show(result->m_pRandomMcion, false);
      Sound().PlayEffect(eSound::FX_Water_Splash);
      Sound().PlayEffect(eSound::FX_UI_Pop);
    }
  } else if (fm.m_flagContinue) {
    const bool wasClosed = closeAsked;
    closePopup(fm.m_flagContinue);
    if (wasClosed) {
      // Closing the continue popup is what gives these two their turn, the special buff before the
      // wild one.
      fm.PopupSpecialBuffIfDue();
      fm.PopupWildIfDue();
      Sound().PlayEffect(eSound::FX_UI_Pop);
    }
  } else if (result) {
    result->DelayButtonGroup(false);
  }
  if (LeftTapped() && fm.m_pFish) fm.m_pFish->PlayStruggle();
}

// A press in the left half starts the turning and one in the right half stops it. In between, the
// fish follows the sideways movement of the pointer.
void InGameViewController::TurnLandedFish() {
  FightingViewModel& fm = *_fightingVm;
  if (LeftTapped()) {
    fm.m_flagOnTouch = true;
    fm.m_fDeltaTouch = eng::Input::mousePosition().x;
  } else if (Tapped()) {
    fm.m_flagOnTouch = false;
  }
  if (!fm.m_flagOnTouch) return;
  const float x = eng::Input::mousePosition().x;
  // Three pixels make one degree, in the opposite sense: 30 pixels to the right add -10. The 135
  // below is the resting angle, so an accumulated value of 0 shows the fish in its starting pose.
  fm.m_fRotValue += (x - fm.m_fDeltaTouch) / -3.0f;
  if (FishObject* fish = fm.m_pFish.get())
    fish->transform()->SetLocalRotation(eng::Quaternion::Euler(0, fm.m_fRotValue + 135, 0));
  // Only the movement since this frame is added next time; without this the same distance would be
  // counted again every frame.
  fm.m_fDeltaTouch = x;
}

void InGameViewController::UpdateSecretButtons() {
  FightingViewModel& fm = *_fightingVm;
  GameSystemGroupBundle& system = _playerVm->PlayerBundle->GameSystemGroup;
  if (fm.canOut && system.m_secretMode && !system.m_flagOpenSecret) {
    // Cleared before the scene is reloaded, so the condition above is false from here on and the
    // change of scene is requested once.
    system.m_secretMode = false;
    _playerVm->PlayerBundle->PlayerInfoGroup.m_flagRetry = false;
    FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_02_InGame, BaseFrame::ePageUi::InGame_Ui);
    system.m_timeCheckMessage = true;
  }
}

// The static flags are one-time requests left by a finished ad, so each is cleared before its
// effect is applied. The end time is stored with the effect: 1800 s, or 30 minutes, for the lure
// and 300 s, or 5 minutes, for the turtle.
void InGameViewController::UpdateAdEffects() {
  FightingViewModel& fm = *_fightingVm;
  const DateTime now = DateTime::UnbiasedNow();
  if (DataManager::ADLureEffect) {
    DataManager::ADLureEffect = false;
    _playerVm->SetLureEffect(true);
    _playerVm->SetLureEffectTimeStamp(now.AddSeconds(1800));
    _playerVm->SaveLureEffect();
    _playerVm->SaveLureEffectTimeStamp();
    fm.SetLureEffect();
  }
  if (DataManager::ADTurtleEffect) {
    DataManager::ADTurtleEffect = false;
    _playerVm->SetTurtleEffect(true);
    _playerVm->SetTurtleEffectTimeStamp(now.AddSeconds(300));
    _playerVm->SaveTurtleEffect();
    _playerVm->SaveTurtleEffectTimeStamp();
    fm.SetTurtleEffect();
  }
}

// Viewport coordinates run from 0 to 1 and the canvas is centred on 0, hence the shift by a half.
// The lift is 0.2 * 320 = 64 units, so a fish seen at (0.75, 0.5) puts the icon at (180, 64).
void InGameViewController::PlaceFishIcon() {
  FightingViewModel& fm = *_fightingVm;
  FightingViewController* fight = _fightingVc.get();
  FishObject* fish = fm.m_pFish.get();
  eng::Camera* world = eng::Camera::main();
  if (!fight || !fight->m_pFishIcon || !fish || !world) return;
  // The interface is laid out on the 720 x 1280 canvas; its camera sees the viewport as that canvas.
  const eng::Vector3 viewport = world->WorldToViewportPoint(fish->transform()->position());
  FightViewObjects::Place(fight->m_pFishIcon, {(viewport.x - 0.5f) * kCanvasWidth,
                                               (viewport.y - 0.5f) * kCanvasHeight + kFightIconLift * kCanvasUnitsPerWorld, 0});
}

// True only in the frame the press begins, so a held finger counts as one tap.
bool InGameViewController::Tapped() const { return eng::Input::GetMouseButtonDown(0); }

bool InGameViewController::LeftTapped() const {
  return Tapped() && eng::Input::mousePosition().x < static_cast<float>(eng::Screen::width()) / 2;
}

// ---- what the model and the views call ----

void InGameViewController::StartFighting() {
  // The state test makes repeated calls harmless, as when the bite window calls this in several
  // frames of one pull.
  if (_fsm && _fsm->IsInState(InGameState::Casting)) _fsm->ChangeState(InGameState::Fighting);
}

void InGameViewController::StartLanding() {
  // The fight goes straight to Success here; the Landing state is not entered by this method.
  if (_fsm && _fsm->IsInState(InGameState::Fighting)) _fsm->ChangeState(InGameState::Success);
}

void InGameViewController::RetryCall() {
  if (_fightingVm) _fightingVm->SetReward_Retry();
}
