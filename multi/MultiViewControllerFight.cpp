/*
 * Shows and plays the cast of a match, from loading the rod, boat, map and sky to the strikes of
 * the fight. Each frame FightFrame first turns the finger's height into m_flagDragReel, which the
 * step for the current phase then reads: casting, waiting for the pull after a bite, or fighting.
 * In the fight, values from the event manager and the fish go into the tension gauge, whose level
 * moves the strike needle, the warnings and the hold. Strikes are reported to the fight model by
 * event numbers when they begin and end. Rod, fish and widgets may be absent, so they are checked
 * before use.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "engine/anim/Animation.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/services/Random.h"
#include "engine/tween/Tween.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishObject.h"
#include "fishing/RodObject.h"
#include "frame/localization/BF_Localization.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/util/Log.h"
#include "frame/util/StringFormat.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/MultiViewController.h"

using BaseFrame::BF_Localization;
using BaseFrame::BF_Sound;
using BaseFrame::BF_Vibration;
using BaseFrame::eSound;
using BaseFrame::eTextCategory;
using eng::Color;

namespace {

// Heights of the reel button: it rests at 135, and a finger that brings it below 35 counts as
// reeling.
constexpr float kReelRestY = 135;
constexpr float kReelPullY = 35;
constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;
// A share of the screen height: 0.2 of 1280 puts the fish icon 256 units above the fish.
constexpr float kFishIconLift = 0.2f;
constexpr float kStrikeLabelScale = 2.5f;
constexpr float kShakeLabelScale = 1.7f;
constexpr float kShakePeriod = 0.07f;
constexpr float kWobblePeriod = 0.1f;
constexpr float kFightTick = 1.5f;
constexpr int kStrikePoints = 4;
constexpr int kSkyCount = 4;
constexpr int kNightSky = 3;
constexpr int kAuroraMap = 4;
constexpr int kAnimatedMap = 6;
// The fade gains 0.2 a second and ends at 1, so it takes five seconds of game time.
constexpr float kSkyChangeRate = 0.2f;
constexpr float kSkyChangeAt = 500;
const eng::Vector3 kRodStrikeRest{-0.218f, 0.388f, -0.442f};
const Color kWarnTint{1, 0.392f, 0, 1};
// Indexed by the sky number, so it needs one colour for each of the kSkyCount skies.
constexpr std::array<Color, 4> kMapColors = {Color{1, 179 / 255.0f, 179 / 255.0f, 1}, Color{1, 1, 1, 1},
                                             Color{206 / 255.0f, 189 / 255.0f, 133 / 255.0f, 1},
                                             Color{116 / 255.0f, 164 / 255.0f, 214 / 255.0f, 1}};
const Color kStrikeText{103 / 255.0f, 252 / 255.0f, 1, 1};
const Color kStrikeFrame{67 / 255.0f, 92 / 255.0f, 1, 1};
const Color kCrazyText{1, 252 / 255.0f, 167 / 255.0f, 1};
const Color kCrazyFrame{1, 112 / 255.0f, 44 / 255.0f, 1};
const Color kCrazyLight{1, 240 / 255.0f, 0, 1};

// Valid for a rotation about z alone, where z is the sine and w the cosine of half the angle: z =
// w = 0.707 gives 2 * 45 = 90 degrees. The result can lie outside half a turn, which is why
// callers pass it through Normalised.
float ZAngle(const eng::Quaternion& q) { return 2.0f * std::atan2(q.z, q.w) * 180.0f / 3.14159265f; }

// Brings an angle into the range above -180 up to 180, so that needle angles can be compared: 270
// becomes -90 and -190 becomes 170.
float Normalised(float degrees) {
  degrees = std::fmod(degrees, 360.0f);
  if (degrees < 0) degrees += 360.0f;
  return degrees > 180.0f ? degrees - 360.0f : degrees;
}

// Callers may pass values outside 0 to 1, as the warning ramps do; the clamp cuts them off.
void SetAlpha(const eng::Ref<eng::Text>& label, float alpha) {
  if (eng::Text* text = label.get()) text->color.a = std::clamp(alpha, 0.0f, 1.0f);
}

void ScaleLabel(const eng::Ref<eng::Text>& label, float scale) {
  if (eng::Text* text = label.get()) text->transform()->SetLocalScale({scale, scale, 1});
}

// Every sprite of a model takes the colour.
void Tint(eng::GameObject* root, Color colour) {
  if (!root) return;
  for (auto* sprite : root->GetComponentsInChildren<eng::SpriteRenderer>(true)) sprite->material()->SetColor(colour);
}

void SetSkyAlpha(eng::GameObject* sky, float alpha) { Tint(sky, {1, 1, 1, alpha}); }

// Skies count from 0 in code and from 1 in the templates: sky 3 loads "sky_04".
std::string SkyTemplate(int sky) { return "Sky/sky_0" + std::to_string(sky + 1); }
std::string MapLightTemplate(int map) { return "Effect/Prefabs/MapLight00_m" + std::to_string(map); }

}  // namespace

// ---- set-up ----

void MultiViewController::ResetFightView() {
  m_Tension = MultiTensionGauge{};
  m_fTensionTime = 0;
  m_fTensionEffectTime = 0;
  m_flagTensionShakeLeft = true;
  m_flagTensionTweenCheck = false;
  m_flagRodShakeSoundCheck = false;
  m_fReelSpinTime = 0;
  m_flagReelSpinPlus = false;
  m_flagTweenAlphaOnReel = false;
  m_flagDragOnCheck = false;
  m_flagDragOffCheck = false;
  castingPhase1Check = false;
  m_flagReelOnSound = false;
  m_fStrikingDummyPos = 0;
  m_flagStrikingCheck = false;
  m_flagStrikingValueCheck = false;
  m_flagStrikingVoice = false;
  m_fFightingTime = 0;
  m_pCameraDrugAniTime = 0;
  m_flagCheckCastDrug = false;
  m_flagSkyChange = false;
  m_fSkyChangeTime = 0;
  m_fPlayTime = 0;
}

void MultiViewController::PrepareFightView() {
  if (eng::Camera* camera = eng::Camera::main()) m_vCameraStartPos = camera->transform()->localPosition();
  m_vTensionPos = FightViewObjects::Position(fight.tensionPanel);
  // Everything a later phase reveals starts hidden, so each step only has to show what it needs.
  for (const auto* object :
       {&fight.reelButton, &fight.tensionPanel, &fight.castingPanel, &fight.castingPin, &fight.castingBar, &fight.perfect,
        &fight.cool, &fight.bonus, &fight.strikingDummy, &fight.strikingPoint, &fight.strikeLight, &fight.strikeStartArrow,
        &fight.strikeEndArrow, &fight.strikeBonus, &fight.fishIcon, &fight.fishIconBack, &fight.danger, &fight.hook,
        &fight.strike, &fight.hookEvent, &fight.aurora, &m_pPurchaseBack, &m_pMultiStart, &m_pMultiStartCounter,
        &m_pMultiHold, &fight.reelArrow}) {
    FightViewObjects::Show(*object, false);
  }
  FightViewObjects::Show(fight.tensionGauge, false);
  FightViewObjects::Show(fight.damage, false);
  for (const auto& blur : fight.reelSpinBlur) FightViewObjects::Show(blur, false);
  // The warning labels are hidden through their alpha because TensionWarnings fades them with it
  // every frame.
  SetAlpha(fight.lowLabel, 0);
  SetAlpha(fight.highLabel, 0);
  FightViewObjects::SetText(fight.distance, "0.0K");
}

void MultiViewController::OnLoadResource() {
  const int reel = playerVm->GetEquipReel();
  // Reels 2018 to 2023 use the second rod model; any other reel uses the first.
  const std::string rodName = reel >= 2018 && reel < 2024 ? "Prefabs/D00B" : "Prefabs/D00A";
  if (eng::GameObject* rod = eng::Instantiate(rodName)) {
    m_vRodPosition = rod->transform()->position();
    m_pRod = rod->GetComponent<RodObject>();
  }
  if (RodObject* rod = m_pRod.get()) {
    rod->SetUp(fightingVm);
    rod->m_pPlopEffect = "Effect/Prefabs/Water_Plop";
  } else {
    Log::Error(LogCategory::Contents, "No rod model \"" + rodName + "\" for the match");
  }
  const int boat = playerVm->GetEquipBoat();
  // Boats 5001 to 5006 map to B02A to B07A: 5003 gives 5003 - 5001 + 2 = 4, so "B04A". Any other
  // id gets B01A.
  eng::Instantiate("Boat/B0" + std::to_string(boat >= 5001 && boat <= 5006 ? boat - 5001 + 2 : 1) + "A");
  m_pMapObject = eng::Instantiate("World/map_" + std::to_string(fightingVm->m_wMapID));
  if (!m_pMapObject) Log::Error(LogCategory::Contents, "No map " + std::to_string(fightingVm->m_wMapID) + " for the match");
  if (m_pMapObject && fightingVm->m_wMapID == kAnimatedMap) {
    for (auto* clips : m_pMapObject->GetComponentsInChildren<eng::Animation>(true)) {
      // A component without a clip is skipped because the clip's name is needed to find its state.
      // The random speeds keep the map's animations from moving in step.
      if (!clips->clip) continue;
      if (auto* state = clips->GetState(clips->clip->name)) state->speed = eng::Random::Range(0.5f, 1.0f);
    }
  }
}

// Two skies lie over each other: the current one opaque, the next one fully transparent and ready
// for UpdateChangeSky to fade in. After sky 3 comes sky 0.
void MultiViewController::SetSky() {
  m_nSkyNum = eng::Random::Range(0, kSkyCount);
  m_nNextSkyNum = (m_nSkyNum + 1) % kSkyCount;
  m_pSkyObject = eng::Instantiate(SkyTemplate(m_nSkyNum));
  m_pSky = eng::Instantiate(SkyTemplate(m_nNextSkyNum));
  SetSkyAlpha(m_pSkyObject.get(), 1);
  SetSkyAlpha(m_pSky.get(), 0);
  Tint(m_pMapObject.get(), kMapColors[static_cast<std::size_t>(m_nSkyNum)]);
  // A match that begins at night gets its map lights here; one that turns to night later gets them
  // when that fade begins.
  if (m_nSkyNum == kNightSky) {
    m_pMapLightObject = eng::Instantiate(MapLightTemplate(fightingVm->m_wMapID));
    FightViewObjects::Show(fight.aurora, fightingVm->m_wMapID == kAuroraMap);
  }
}

// Cross-fades to the next sky once the sky time reaches 500. Resetting that time at the start lets
// the wait for the next change begin during the fade. The fade uses game time, so an open popup
// holds it.
void MultiViewController::UpdateChangeSky() {
  if (!m_flagSkyChange && playerVm->GetSkyTime() >= kSkyChangeAt) {
    m_flagSkyChange = true;
    m_fSkyChangeTime = 0;
    playerVm->ResetSkyTime();
    // The lights appear as the fade to night begins, unless they already exist, and stay until the
    // sky after it has fully arrived.
    if (m_nNextSkyNum == kNightSky && !m_pMapLightObject) m_pMapLightObject = eng::Instantiate(MapLightTemplate(fightingVm->m_wMapID));
  }
  if (!m_flagSkyChange) return;
  m_fSkyChangeTime += eng::Time::deltaTime() * kSkyChangeRate;
  // The last frame may step beyond 1; the limit keeps the alphas and the map colour at their end
  // values.
  const float t = std::min(1.0f, m_fSkyChangeTime);
  SetSkyAlpha(m_pSkyObject.get(), 1 - t);
  SetSkyAlpha(m_pSky.get(), t);
  Tint(m_pMapObject.get(), Color::Lerp(kMapColors[static_cast<std::size_t>(m_nSkyNum)],
                                       kMapColors[static_cast<std::size_t>(m_nNextSkyNum)], t));
  if (m_fSkyChangeTime < 1) return;
  // The old sky is destroyed before its reference is overwritten; otherwise every change would
  // leave one more sky in the scene.
  if (m_pSkyObject) eng::Destroy(m_pSkyObject.get());
  m_pSkyObject = m_pSky;
  m_nSkyNum = m_nNextSkyNum;
  m_nNextSkyNum = (m_nSkyNum + 1) % kSkyCount;
  // The sky for the following change is loaded now and kept transparent, so the pair is complete
  // again.
  m_pSky = eng::Instantiate(SkyTemplate(m_nNextSkyNum));
  SetSkyAlpha(m_pSkyObject.get(), 1);
  SetSkyAlpha(m_pSky.get(), 0);
  m_flagSkyChange = false;
  m_fSkyChangeTime = 0;
  if (m_nSkyNum == 0 && m_pMapLightObject) eng::Destroy(m_pMapLightObject.get());
}

// ---- the camera rig ----

void MultiViewController::PlayCamera(const std::string& clip, float speed, float time) {
  eng::Animation* camera = m_pCameraAni.get();
  eng::AnimationState* state = camera ? camera->GetState(clip) : nullptr;
  if (!state) return;
  state->speed = speed;
  if (time >= 0) state->SetTime(time);
  camera->Play(clip);
}

void MultiViewController::StopCamera(const std::string& clip) {
  if (eng::Animation* camera = m_pCameraAni.get()) camera->Stop(clip);
}

// A missing clip counts as 0 seconds, so an event scheduled for a clip's end still comes, without
// a delay.
float MultiViewController::CameraClipLength(const std::string& clip) const {
  const eng::Animation* camera = m_pCameraAni.get();
  const eng::AnimationClip* found = camera ? camera->GetClip(clip) : nullptr;
  return found ? found->length() : 0.0f;
}

// ---- every frame ----

void MultiViewController::OnRealButtonDown() { fightingVm->m_flagCheckButtonReel = true; }
void MultiViewController::OnRealButtonUp() { fightingVm->m_flagCheckButtonReel = false; }

// The button comes first so that the phase step acts on this frame's pull. Phases without a case
// get no step beyond the button.
void MultiViewController::FightFrame() {
  ReelButtonFrame();
  switch (fightingVm->m_nPhase) {
    case 0: CastingFrame(); break;
    case 2: BiteFrame(); break;
    case 3: FightingFrame(); break;
    default: break;
  }
}

// Turns the finger's height into a button position and the reeling flag. At 0.3 of the screen the
// height is 0.3 * 1280 - 240 = 144, above 135, so the button rests. At 0.25 it is 80 and the
// button follows without reeling. At 0.2 it is 16, below 35, so the button snaps to 0 and reeling
// is on.
void MultiViewController::ReelButtonFrame() {
  FightingMultiViewModel& fm = *fightingVm;
  // Every position that is not a full pull goes through here, so reeling cannot stay on once the
  // finger has moved back up.
  auto rest = [&](float y) {
    FightViewObjects::Place(fight.reelButton, {0, y, 0});
    FightViewObjects::Show(fight.onReel, false);
    fm.m_flagDragReel = false;
  };
  if (fm.m_nPhase > 4 || !fm.m_flagCheckButtonReel) {
    rest(kReelRestY);
    // The click is armed again on release, not when the finger slides up, so one press sounds once
    // however often it crosses the limit.
    m_flagReelOnSound = false;
    return;
  }
  // If the button is held but no touch is reported, both stay 0 and the height becomes -240, which
  // counts as a full pull.
  float v = 0, d = 0;
  if (eng::Input::touchCount() > 0) {
    const auto height = static_cast<float>(eng::Screen::height());
    v = eng::Input::mousePosition().y / height;
    d = eng::Input::pointerDelta().y / height;
  }
  const float y = ReelButtonHeight(v, d);
  if (y > kReelRestY) {
    rest(kReelRestY);
  } else if (y < kReelPullY) {
    FightViewObjects::Place(fight.reelButton, {0, 0, 0});
    fm.m_flagDragReel = true;
    FightViewObjects::Show(fight.onReel, true);
    if (!m_flagReelOnSound) BF_Sound::Instance().PlayEffect(eSound::FX_UI_Reel_On);
    m_flagReelOnSound = true;
  } else {
    rest(y);
  }
}

// The first pull starts the cast and moves to sub-phase 1. The return leaves CastingPhase(1) to
// the next frame, and it is then called every frame until castingPhase1Check is set.
void MultiViewController::CastingFrame() {
  FightingMultiViewModel& fm = *fightingVm;
  if (fm.m_nCastingPhase == 0 && fm.m_flagDragReel) {
    FightViewObjects::Show(fight.reelArrow, false);
    fm.CastingPhase(0);
    fm.m_nCastingPhase = 1;
    return;
  }
  if (fm.m_nCastingPhase == 1 && !castingPhase1Check) fm.CastingPhase(1);
}

// The reel wobbles until the player pulls. From then on the fish runs and the fight widgets show,
// while the cast clip leads over to event 3.
void MultiViewController::BiteFrame() {
  FightingMultiViewModel& fm = *fightingVm;
  ReelSpin(3);
  if (!fm.m_flagDragReel) return;
  FightViewObjects::Show(fight.fishIcon, true);
  FishIconFollow();
  if (RodObject* rod = m_pRod.get()) rod->ChangeAnimation(RodObject::kClipFightStart);
  if (FishObject* fish = m_pFish.get()) fish->ChangeStatus(FishObject::kRunOut);
  FightViewObjects::Show(fight.tensionGauge, true);
  FightViewObjects::Show(fight.tensionPanel, true);
  // Set again on every pulling frame of this phase, so the fight opens with the gauge in the
  // middle.
  m_Tension.m_fTensionGauge = 0.5f;
  FightViewObjects::Show(fight.strikingDummy, true);
  FightViewObjects::Show(fight.reelArrow, false);
  // The steps above may repeat while the clip plays; those below must run once, or event 3 would
  // be scheduled on every frame.
  if (m_flagCheckCastDrug) return;
  m_flagCheckCastDrug = true;
  BF_Vibration::Cancel();
  StopCamera("Shake_LR");
  PlayCamera("CastDrug");
  fm.ScheduleEvent(3, CameraClipLength("CastDrug"));
  ViewHook(false);
  BF_Sound::Instance().StopEffect(eSound::FX_Water_Jump);
  BF_Sound::Instance().PlayEffect(eSound::Voice_Hook);
}

// Runs one frame of the fight. The gauge is updated first, since the warnings, the strike zone and
// the hold check below all read its new value.
void MultiViewController::FightingFrame() {
  FightingMultiViewModel& fm = *fightingVm;
  FishObject* fish = m_pFish.get();
  if (RodObject* rod = m_pRod.get(); rod && fish) {
    const eng::Vector3 fishAt = fish->transform()->position();
    const eng::Vector3 rodAt = rod->transform()->position();
    // The rod aims at a point halfway between the world's origin and the fish, which softens its
    // turning: a fish at x 4, z 10 gives x 2, z 5. Using the rod's own height keeps it from
    // tilting.
    rod->transform()->LookAt({fishAt.x * 0.5f, rodAt.y, fishAt.z * 0.5f});
  }
  const float dt = eng::Time::deltaTime();
  m_fFightingTime += dt;
  if (m_fFightingTime > kFightTick) {
    m_fFightingTime = 0;
    // The event manager gets a score step each time more than 1.5 seconds of fighting have passed.
    if (m_pEventMgr) m_pEventMgr->PlusEventScore();
  }
  if (eng::Animation* camera = m_pCameraAni.get())
    if (eng::AnimationState* drug = camera->GetState("Drug")) m_pCameraDrugAniTime = drug->time();
  const bool reeling = fm.m_flagDragReel;
  if (fish) fish->m_flagTug = reeling;
  UpdateTensionGage(reeling);
  if (reeling) {
    UpdateTensionUIPosEffect(1);
    // The two check flags mark the change between pulling and letting go, so sounds, vibration and
    // camera clips start once per change and not every frame.
    if (!m_flagDragOnCheck) {
      m_flagDragOnCheck = true;
      m_flagDragOffCheck = false;
      if (RodObject* rod = m_pRod.get()) rod->SetTug(true);
      ReelSpin(1);
      PlayCamera("Drug", 1);
      BF_Sound::Instance().PlayEffect(eSound::FX_Rod_Spool, true);
      BF_Sound::Instance().StopEffect(eSound::FX_Rod_Unwind);
      // During a strike the vibration started by StrikeZone is left running.
      if (!fm.m_flagStriking) BF_Vibration::Drag();
    }
  } else {
    UpdateTensionUIPosEffect(2);
    ReelSpin(3);
    if (!m_flagDragOffCheck) {
      m_flagDragOffCheck = true;
      m_flagDragOnCheck = false;
      if (RodObject* rod = m_pRod.get()) rod->SetTug(false);
      UpdateTensionUIPosEffect(4);
      if (eng::Image* onReel = fight.onReel ? fight.onReel->GetComponent<eng::Image>() : nullptr) onReel->color.a = 1;
      // The camera returns at four times the speed from where the pull had brought it. At time 0
      // there would be nothing to play backwards, so the clip's end is used.
      const float from = m_pCameraDrugAniTime == 0 ? CameraClipLength("Drug") : m_pCameraDrugAniTime;
      PlayCamera("Drug", -4, from);
      BF_Sound::Instance().StopEffect(eSound::FX_Rod_Spool);
      BF_Sound::Instance().PlayEffect(eSound::FX_Rod_Unwind, true);
      BF_Vibration::Cancel();
    }
  }
  TensionWarnings();
  if (m_pEventMgr && m_pEventMgr->m_flagStriking) StrikeZone(reeling);
  const bool shaking = fm.m_flagStriking || (m_pEventMgr && m_pEventMgr->m_flagTensionStop) || (m_pRod && m_pRod->IsRodShake());
  // Shaking needs both a reason and a pull, so letting go ends it at once.
  if (shaking && reeling) UpdateTensionUIPosEffect(3);
  // The flag makes the punch start once; without it a new one would begin on every frame of the
  // shake.
  if ((fm.m_flagStriking || (m_pRod && m_pRod->IsRodShake())) && FightViewObjects::Shown(fight.onReel) && !m_flagTweenAlphaOnReel) {
    m_flagTweenAlphaOnReel = true;
    if (eng::GameObject* onReel = fight.onReel.get()) eng::Tween::PunchScale(onReel->transform(), {0.1f, 0.1f, 0}, 0.3f);
  }
  FishIconFollow();
  // Runs after the warnings, so a gauge that has left the band is drawn at its real level before
  // it is set back to the edge.
  TensionBand();
}

// Collects the values the gauge needs and lets Step work out the new level. During a hold nothing
// is stepped, so the level stands still. Without an event manager or a fish their fields keep the
// defaults of TensionFrame.
void MultiViewController::UpdateTensionGage(bool flagDrag) {
  if (Multi().m_MultiGameState == eMultiGameState::Holding) return;
  FightingMultiViewModel& fm = *fightingVm;
  TensionFrame frame;
  frame.flagDrag = flagDrag;
  if (const EventMgr* events = m_pEventMgr.get()) {
    frame.fishPower = events->m_fFishPower;
    frame.tensionUp = events->m_fTensionUp;
    frame.tensionDown = events->m_fTensionDown;
    frame.reverse = events->m_fReverseA;
    frame.tensionStop = events->m_flagTensionStop;
    frame.powerStrike = events->m_fPowerStrike;
  }
  FishObject* fish = m_pFish.get();
  if (fish) {
    frame.fishDead = fish->FishDie();
    frame.hpDistance = fish->m_fHpDistance;
    frame.fishStrength = fish->m_pFishInfo.wStrength;
    frame.fishLevel = fish->m_pFishInfo.level;
  }
  frame.challenge = playerVm->PlayerBundle->PlayerInfoGroup.m_flagChallenge;
  frame.challengeCount = playerVm->GetChallengeCount();
  frame.playerStrength = playerVm->GetStr();
  frame.playerLevel = playerVm->GetLevel();
  frame.attackSpeed = playerVm->GetAttackSpeed();
  frame.rodDamage = playerVm->GetRodDamage();
  const float crazy = m_Tension.Step(frame, {fm.m_flagStriking, fm.m_nStrikingCount, fm.m_pShakePlusDistance},
                                     eng::Time::deltaTime());
  // The fish receives the returned value only while a strike is being reeled; otherwise it keeps
  // its last one.
  if (fish && flagDrag && fm.m_flagStriking) fish->m_fCrazyValue = crazy;
}

// Warns at 0.3 and below or at 0.7 and above, but not during a hold.
void MultiViewController::TensionWarnings() {
  const float f = m_Tension.m_fTensionGauge;
  eng::Image* gauge = fight.tensionGauge.get();
  if (gauge) gauge->SetFillAmount(f);
  const bool holding = Multi().m_MultiGameState == eMultiGameState::Holding;
  const bool low = !holding && f <= 0.3f;
  const bool high = !holding && f >= 0.7f;
  if (gauge) gauge->color = low || high ? kWarnTint : Color::white();
  // Both ramps begin at half strength and are full 0.02 further on: 8 - 25 * 0.3 is 0.5 and 8 - 25
  // * 0.28 is 1. On the high side, 0.7 gives 0.5 and 0.72 gives 1. SetAlpha cuts off anything
  // beyond.
  SetAlpha(fight.lowLabel, low ? 8 - 25 * f : 0);
  SetAlpha(fight.highLabel, high ? 25 * f - 17 : 0);
}

// A gauge outside its band costs the player a hold. The phase is checked again because events
// raised earlier in the same frame may have moved it on.
void MultiViewController::TensionBand() {
  if (fightingVm->m_nPhase != 3 || Multi().m_MultiGameState == eMultiGameState::Holding) return;
  // A reference, so the assignment below changes the gauge itself.
  float& gauge = m_Tension.m_fTensionGauge;
  if (MultiTensionGauge::InBand(gauge)) {
    m_fTensionTime = 0;
    return;
  }
  const bool low = gauge < MultiTensionGauge::kBandLow;
  PlayCamera(low ? "Normal_failed" : "Drug_failed");
  // Puts the gauge on the edge it crossed, so it does not go on from further outside once the hold
  // is over.
  gauge = low ? MultiTensionGauge::kBandLow : MultiTensionGauge::kBandHigh;
  m_fTensionTime += eng::Time::deltaTime();
  ShowHold();
}

void MultiViewController::FishIconFollow() {
  FishObject* fish = m_pFish.get();
  eng::Camera* world = eng::Camera::main();
  if (!fish || !world || !fight.fishIcon) return;
  const eng::Vector3 viewport = world->WorldToViewportPoint(fish->transform()->position());
  FightViewObjects::Place(fight.fishIcon, {(viewport.x - 0.5f) * kCanvasWidth, (viewport.y - 0.5f + kFishIconLift) * kCanvasHeight, 0});
}

// ---- strike zone ----

void MultiViewController::StrikeZone(bool reeling) {
  FightingMultiViewModel& fm = *fightingVm;
  eng::GameObject* needle = fight.strikingDummy.get();
  const float v = needle ? Normalised(ZAngle(needle->transform()->localRotation())) : 0.0f;
  // Letting go ends a running strike and records where the needle stands, from which the next pull
  // is compared.
  if (!reeling) {
    if (m_flagStrikingCheck) EndStrike();
    m_fStrikingDummyPos = v;
    return;
  }
  const float u = FightingViewModel::StrikeTargetAngle(m_Tension.m_fTensionGauge);
  if (u > m_fStrikingDummyPos) m_flagStrikingValueCheck = true;
  if (!(u <= v && m_flagStrikingValueCheck && u < m_fStrikingDummyPos)) return;
  const bool crazy = m_pEventMgr && m_pEventMgr->m_fPowerStrike == -1;
  // The first push of a pull starts the strike: effects, looping sounds, camera and event 1004.
  // Later pushes only move the needle until EndStrike or OnStriking(false) clears the flag.
  if (!m_flagStrikingCheck) {
    // The count also indexes the strike points, so it must be 3 or less wherever a point is read.
    if (fm.m_nStrikingCount <= 3) {
      FightViewObjects::Show(fight.strikeStartArrow, false);
      if (!crazy && m_pEventMgr) {
        FightViewObjects::Show(fight.strikeEndArrow, true);
        FightViewObjects::TurnZ(fight.strikeEndArrow, m_pEventMgr->m_fStrikingPoints[static_cast<std::size_t>(fm.m_nStrikingCount)]);
        ScaleLabel(fight.distance, kStrikeLabelScale);
      }
    }
    fm.m_flagStriking = true;
    m_flagStrikingCheck = true;
    fm.OnCallBackResult(1004, nullptr);
    BF_Vibration::Striking();
    ReelSpin(2);
    if (RodObject* rod = m_pRod.get()) eng::Tween::PunchScale(rod->transform(), {0.02f, 0.02f, 0.02f}, 0.2f);
    m_pWaterFoamEffect = eng::Instantiate("effect/Prefabs/Water_Foam");
    PlayCamera("Strike");
    BF_Sound::Instance().PlayEffect(eSound::FX_SK_Push, true);
    if (!m_flagRodShakeSoundCheck) {
      BF_Sound::Instance().PlayEffect(eSound::FX_UI_Count, true);
      // The flag is shared with the shake sound in UpdateTensionUIPosEffect, so only one of the
      // two loops is started at a time.
      m_flagRodShakeSoundCheck = true;
    }
    // The voice comes once per strike window: EndStrike leaves this flag set, and
    // OnStriking(false) clears it.
    if (!m_flagStrikingVoice) {
      BF_Sound::Instance().PlayEffect(crazy ? eSound::Voice_Crazy : eSound::Voice_Strike_2);
      m_flagStrikingVoice = true;
    }
  }
  if (fm.m_nStrikingCount <= 3) FightViewObjects::TurnZ(fight.strikingDummy, u);
  // The angle is read back in the same normalised form that v will have on the next frame, so the
  // two can be compared.
  m_fStrikingDummyPos = needle ? Normalised(ZAngle(needle->transform()->localRotation())) : u;
  if (fm.m_nStrikingCount > 3 || !m_pEventMgr) return;
  // The test uses the angle from before this frame's turn, so a point the needle has just passed
  // is counted on a later push, one point per frame at most.
  if (!(v < m_pEventMgr->m_fStrikingPoints[static_cast<std::size_t>(fm.m_nStrikingCount)])) return;
  BF_Sound::Instance().PlayEffect(eSound::FX_SK_Point);
  // The light is made while the end arrow still marks the point just reached; below, the arrow
  // turns to the next one.
  CreateStrikeBuffLight();
  ++fm.m_nStrikingCount;
  FightViewObjects::Show(fight.strikeBonus, true);
  if (eng::GameObject* bonus = fight.strikeBonus.get()) eng::Tween::PunchScale(bonus->transform(), {0.2f, 0.2f, 0}, 0.3f);
  const std::string format = BF_Localization::Instance().GetText("Ingame_Strike_Damage", eTextCategory::Ingame);
  // The count has already been raised, so the first point shows the bonus for 1.
  FightViewObjects::SetText(fight.strikeBonusLabel, StringFormat::Format(format, FightingViewModel::StrikePointBonus(fm.m_nStrikingCount)));
  if (fm.m_nStrikingCount > 3) {
    FightViewObjects::Show(fight.strikeEndArrow, false);
  } else {
    FightViewObjects::TurnZ(fight.strikeEndArrow, m_pEventMgr->m_fStrikingPoints[static_cast<std::size_t>(fm.m_nStrikingCount)]);
  }
}

// Ends a strike because the player let go. The window itself stays open: the armed flag and the
// voice flag are kept, so another pull can strike again without repeating the voice.
void MultiViewController::EndStrike() {
  FightingMultiViewModel& fm = *fightingVm;
  ScaleLabel(fight.distance, 1);
  StopCamera("Strike");
  m_Tension.m_flagBuffTensionStopEnd = false;
  fm.m_flagStriking = false;
  m_flagStrikingCheck = false;
  fm.OnCallBackResult(1005, nullptr);
  UpdateTensionUIPosEffect(4);
  ReelSpin(1);
  // Puts the rod back at its fixed local position once the strike is over.
  if (RodObject* rod = m_pRod.get()) rod->transform()->SetLocalPosition(kRodStrikeRest);
  if (m_pWaterFoamEffect) eng::Destroy(m_pWaterFoamEffect.get());
  // Both sounds were started as loops and would go on without these stops.
  BF_Sound::Instance().StopEffect(eSound::FX_SK_Push);
  BF_Sound::Instance().StopEffect(eSound::FX_UI_Count);
}

// Keeps a single light, for the latest point reached; the earlier one is destroyed first.
void MultiViewController::CreateStrikeBuffLight() {
  for (const auto& light : m_plistStrikeBuffLight) {
    if (light) eng::Destroy(light.get());
  }
  m_plistStrikeBuffLight.clear();
  // Created under the end arrow, so that the offset of 434 along the arrow's own axis lands at the
  // marked angle.
  eng::GameObject* light = eng::Instantiate("Prefabs/Sprite_StrikeBuffLight", fight.strikeEndArrow ? fight.strikeEndArrow->transform() : nullptr);
  if (!light) return;
  m_plistStrikeBuffLight.emplace_back(light);
  FightViewObjects::Place(m_plistStrikeBuffLight.back(), {0, 434, 0});
  // Moved to the panel, so the light stays at its point when the arrow turns to the next one.
  if (fight.tensionPanel) light->transform()->SetParent(fight.tensionPanel->transform(), true);
}

void MultiViewController::ShowStrikeLight(bool flagView) {
  FightViewObjects::Show(fight.strikeLight, flagView);
  if (flagView) {
    const bool crazy = m_pEventMgr && m_pEventMgr->m_fPowerStrike == -1;
    if (eng::Image* light = fight.strikeLight ? fight.strikeLight->GetComponent<eng::Image>() : nullptr) {
      // The colour is chosen each time the light is shown, since a power strike of -1 asks for the
      // crazy look and the next strike may not.
      light->color = crazy ? kCrazyLight : Color::white();
    }
  }
  FightViewObjects::Show(fight.fishIconBack, flagView);
}

// Raises both end flags, where the end of a strike in OnStriking raises only the buff one. The
// panel's tween is killed so that it no longer moves the panel against the positions set by code.
void MultiViewController::EndTensionStop() {
  m_Tension.m_fTensionAfterStopTime = 0;
  m_Tension.m_flagBuffTensionStopEnd = true;
  m_Tension.m_flagTensionStopEnd = true;
  if (fight.tensionPanel) eng::Tween::Kill(fight.tensionPanel->transform());
}

// Opens or closes the strike window. Opening only shows the marks; the strike begins in StrikeZone
// when the needle is pushed. Closing undoes a strike still running and clears the armed and voice
// flags, so the next window starts fresh.
void MultiViewController::OnStriking(bool flag) {
  FightingMultiViewModel& fm = *fightingVm;
  if (flag) {
    FightViewObjects::Show(fight.strikeStartArrow, true);
    FightViewObjects::Show(fight.strikingPoint, true);
    return;
  }
  if (fm.m_nPhase != 3) return;
  HideStrikeMarks();
  ShowStrikeLight(false);
  StopCamera("Strike");
  // Tested before the flag is cleared below, since only a window closed in the middle of a strike
  // restarts the time after the stop.
  if (fm.m_flagStriking) {
    m_Tension.m_fTensionAfterStopTime = 0;
    m_Tension.m_flagBuffTensionStopEnd = true;
    m_Tension.m_flagTensionStopEnd = false;
  }
  m_flagStrikingCheck = false;
  m_flagStrikingValueCheck = false;
  fm.m_flagStriking = false;
  ScaleLabel(fight.distance, 1);
  ReelSpin(1);
  if (RodObject* rod = m_pRod.get()) rod->transform()->SetLocalPosition(kRodStrikeRest);
  if (m_pWaterFoamEffect) eng::Destroy(m_pWaterFoamEffect.get());
  BF_Sound::Instance().StopEffect(eSound::FX_SK_Push);
  BF_Sound::Instance().StopEffect(eSound::FX_UI_Count);
  m_flagStrikingVoice = false;
}

void MultiViewController::HideStrikeMarks() {
  for (const auto* object : {&fight.strikeStartArrow, &fight.strikeEndArrow, &fight.strikingPoint, &fight.strikeLight}) {
    FightViewObjects::Show(*object, false);
  }
}

void MultiViewController::HideFightHud() {
  for (const auto* object : {&fight.strikeBonus, &fight.tensionPanel, &fight.fishIcon, &fight.dangerEffect, &fight.reel}) {
    FightViewObjects::Show(*object, false);
  }
}

// ---- tension panel, reel and banners ----

void MultiViewController::UpdateTensionUIPosEffect(int nType) {
  const float dt = eng::Time::deltaTime();
  FightingMultiViewModel& fm = *fightingVm;
  switch (nType) {
    case 0: m_vTensionPos = eng::Vector3::zero(); break;
    case 1:
      // Sinks 36 units a second, 0.6 per frame at 60 frames, and stops at -60.
      m_vTensionPos.y = std::max(m_vTensionPos.y - 0.6f * dt * 60, -60.0f);
      m_flagTensionTweenCheck = false;
      break;
    case 2:
      // Called on every frame without a pull, but the slide starts once; case 1 clears the flag
      // for the next release.
      if (!m_flagTensionTweenCheck && fight.tensionPanel) {
        m_flagTensionTweenCheck = true;
        FightViewObjects::Slide(fight.tensionPanel, {0, 0, 0}, 0.2f, eng::Ease::Linear);
        BF_Sound::Instance().PlayEffect(eSound::FX_UI_Tension_Up);
      }
      // Copies the sliding panel's position, so that a new pull goes on from there and does not
      // jump.
      m_vTensionPos = FightViewObjects::Position(fight.tensionPanel);
      return;
    case 3: {
      m_fTensionEffectTime += dt;
      // The direction turns each time more than 0.07 seconds have passed. At 60 units a second
      // that is a swing of about 4 units.
      if (m_fTensionEffectTime > kShakePeriod) {
        m_fTensionEffectTime = 0;
        m_flagTensionShakeLeft = !m_flagTensionShakeLeft;
      }
      m_vTensionPos.x += (m_flagTensionShakeLeft ? -1 : 1) * dt * 60;
      // Stays 1 while the panel shakes and goes back to 0 in case 4; UpdateTensionGage passes it
      // to the gauge.
      fm.m_pShakePlusDistance = 1;
      const bool stop = m_pEventMgr && m_pEventMgr->m_flagTensionStop;
      // In a strike, a tension stop or after the fish's death the panel shakes without the looping
      // sound and the larger label.
      if (fm.m_flagStriking || stop || (m_pFish && m_pFish->FishDie())) {
        if (stop) {
          BF_Sound::Instance().StopEffect(eSound::FX_UI_Button);
          ScaleLabel(fight.distance, 1);
        }
        break;
      }
      if (!m_flagRodShakeSoundCheck) {
        m_flagRodShakeSoundCheck = true;
        BF_Sound::Instance().PlayEffect(eSound::FX_UI_Button, true);
      }
      ScaleLabel(fight.distance, kShakeLabelScale);
      break;
    }
    case 4:
      m_vTensionPos.x = 0;
      fm.m_pShakePlusDistance = 0;
      BF_Sound::Instance().StopEffect(eSound::FX_UI_Button);
      m_flagRodShakeSoundCheck = false;
      ScaleLabel(fight.distance, 1);
      break;
    default: return;
  }
  FightViewObjects::Place(fight.tensionPanel, m_vTensionPos);
}

// Selects how the reel turns: 1 for a plain pull, 2 for a strike with larger reel and blur, 3 for
// an idle wobble, 4 for another spin; any other number stops it.
void MultiViewController::ReelSpin(int nType) {
  m_nReelSpinType = nType;
  const float scale = nType == 2 ? 1.1f : 1.0f;
  FightViewObjects::Scale(fight.reel, {scale, scale, scale});
  for (const auto& blur : fight.reelSpinBlur) FightViewObjects::Show(blur, nType == 2);
  switch (nType) {
    case 1: FightViewObjects::Spin(fight.reelSpin, 0.65f); break;
    case 2: FightViewObjects::Spin(fight.reelSpin, 0.3f); break;
    case 3: {
      eng::GameObject* spinner = fight.reelSpin.get();
      if (!spinner) return;
      // A spin still running would overwrite the rotation set below.
      eng::Tween::Pause(spinner->transform());
      const float dt = eng::Time::deltaTime();
      m_fReelSpinTime += dt;
      if (m_fReelSpinTime > kWobblePeriod) {
        m_fReelSpinTime = 0;
        m_flagReelSpinPlus = !m_flagReelSpinPlus;
      }
      // Turns 240 degrees a second and changes direction about every 0.1 seconds, a swing of
      // roughly 24 degrees. It moves one frame's worth per call, so type 3 has to be called every
      // frame, as the bite and fight steps do.
      m_fReelWobble += (m_flagReelSpinPlus ? 4 : -4) * dt * 60;
      spinner->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, m_fReelWobble));
      break;
    }
    case 4: FightViewObjects::Spin(fight.reelSpin, 10); break;
    default:
      if (fight.reelSpin) eng::Tween::Kill(fight.reelSpin->transform());
      break;
  }
}

// Opens the hook banner with a growing tween or shrinks it away. Rarity 4 and 5 add the event
// mark, and 5 the boss mark as well.
void MultiViewController::ViewHook(bool flagView) {
  eng::GameObject* hook = fight.hook.get();
  if (!hook) return;
  if (flagView) {
    const int rarity = playerVm ? playerVm->Tables().GetTblFishInfo(fightingVm->m_wFishID).nRarity : 0;
    FightViewObjects::Show(fight.hookEvent, rarity >= 4);
    FightViewObjects::Show(fight.hookBoss, rarity == 5);
    hook->SetActive(true);
    // A closing tween still running would go on shrinking the banner and then hide it just after
    // it opened.
    eng::Tween::Kill(hook->transform());
    hook->transform()->SetLocalScale({0.2f, 0.2f, 1});
    eng::Tween::Scale(hook->transform(), {1, 1, 1}, 0.2f).SetEase(eng::Ease::OutBack);
    BF_Sound::Instance().PlayEffect(eSound::FX_UI_Event);
    return;
  }
  // The tween may finish after the page is gone, so the callback holds a Ref and checks it before
  // the call.
  eng::Ref<MultiViewController> self(this);
  eng::Tween::Kill(hook->transform());
  eng::Tween::Scale(hook->transform(), {0.2f, 0.2f, 1}, 0.2f).OnComplete([self] {
    if (self) self->OnHookFinished();
  });
}

void MultiViewController::OnHookFinished() { FightViewObjects::Show(fight.hook, false); }

// Both directions end in OnStrikeFinished, so unlike the hook banner this one hides by itself once
// it has grown to full size.
void MultiViewController::ViewStrike(bool flagView) {
  eng::GameObject* strike = fight.strike.get();
  if (!strike) return;
  eng::Ref<MultiViewController> self(this);
  // Whichever tween is running is dropped first, so that its completion cannot hide a banner shown
  // anew.
  eng::Tween::Kill(strike->transform());
  if (!flagView) {
    eng::Tween::Scale(strike->transform(), {0.2f, 0.2f, 1}, 0.2f).OnComplete([self] {
      if (self) self->OnStrikeFinished();
    });
    return;
  }
  const bool crazy = m_pEventMgr && m_pEventMgr->m_fPowerStrike == -1;
  const std::string key = crazy ? "Ingame_Comment_Crazy" : "Ingame_Comment_Strike";
  FightViewObjects::SetText(fight.strikeLabel, BF_Localization::Instance().GetText(key, eTextCategory::Ingame));
  if (eng::Text* label = fight.strikeLabel.get()) label->color = crazy ? kCrazyText : kStrikeText;
  if (eng::Image* frame = fight.strikeFrame.get()) frame->color = crazy ? kCrazyFrame : kStrikeFrame;
  strike->SetActive(true);
  // The banner was left at the size of its last tween, so it is set small again before it grows.
  strike->transform()->SetLocalScale({0.2f, 0.2f, 1});
  eng::Tween::Scale(strike->transform(), {1, 1, 1}, 0.2f).SetEase(eng::Ease::OutBack).OnComplete([self] {
    if (self) self->OnStrikeFinished();
  });
  BF_Sound::Instance().PlayEffect(eSound::FX_UI_Event);
}

void MultiViewController::OnStrikeFinished() { FightViewObjects::Show(fight.strike, false); }

// Shows exactly one of the two grades and the extra damage for it. With an added damage of 50 the
// text is the localized title followed by " + 50".
void MultiViewController::SetCheckCasting(bool flagPerfect) {
  FightViewObjects::Show(fight.perfect, flagPerfect);
  FightViewObjects::Show(fight.cool, !flagPerfect);
  eng::GameObject* grade = flagPerfect ? fight.perfect.get() : fight.cool.get();
  if (grade) eng::Tween::PunchScale(grade->transform(), {0.2f, 0.2f, 0}, 0.3f);
  FightViewObjects::Show(fight.bonus, true);
  const std::string title = BF_Localization::Instance().GetTextCommon("Common_Title_Bonus_Damage_M");
  FightViewObjects::SetText(fight.bonusLabel, title + " + " + std::to_string(Multi().m_MultiAddDamage));
  if (eng::GameObject* bonus = fight.bonus.get()) eng::Tween::PunchScale(bonus->transform(), {0.2f, 0.2f, 0}, 0.3f);
}
