/*
 * Runs the hooked fish in the scene from its approach to its landing. LoadData binds the player
 * and fight models and must find a player model, because Update does nothing without the bundle.
 * Update then picks a step by m_nStatus: the approach, the run-out that pulls the line to its
 * starting length, and the fight, which ends in the landed state. m_vFishPos is the working
 * position that the steps change before PlaceFish applies it. Rules shared with the view model
 * come from the FishFightRules base, which calls back into the private methods here.
 */
#include "fishing/FishObject.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "fishing/FightingViewModel.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/eScene.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "frame/util/Log.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"

using BaseFrame::BF_App;
using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

constexpr float kStartSpeed = 0.02f;
constexpr float kStartDistance = 100.0f;
constexpr float kMaxDepth = 23.0f;
constexpr float kRunOutTo = 15.0f;
constexpr double kRunOutRate = 0.5;
constexpr double kDamageShowTime = 0.8;
constexpr const char* kWhaleJumpName = "f_fightingjump";

const eng::Color kLabelRed{1, 0, 0, 1};

eng::Quaternion Turn(float y) { return eng::Quaternion::Euler(0, y, 0); }

}  // namespace

// ---- set-up ----

void FishObject::Start() {
  m_nDamage = 0;
  m_nEventFishHp = 0;
  m_fFishMoveTime = 0;
  m_fTotalDamageTime = 0;
  m_fGameTime = 0;
  m_fAttackTime = 0;
  m_fMaxVFos = kMaxDepth;
  m_fFishSpeed = kStartSpeed;
  m_fDistance = kStartDistance;
  m_fTimeControlValue = 1;
  m_fCrazyValue = 1;
  if (m_nStatus == kApproach) transform()->SetLocalRotation(Turn(180));
}

void FishObject::OnDestroy() {
  // The look target is this fish's own; nothing else would remove it.
  if (m_pLookTarget) eng::Destroy(m_pLookTarget.get());
}

void FishObject::LoadData(const SettingFishData& data) {
  auto& ioc = BF_App::Ioc();
  if (!playerVM && ioc.IsRegistered<PlayerViewModel>()) playerVM = ioc.GetInstance<PlayerViewModel>();
  if (!playerVM) {
    Log::Error(LogCategory::Contents, "FishObject.LoadData: no player model; the fish stays idle");
    return;
  }
  MyChar = playerVM->PlayerBundle;
  // A fight model bound before the set-up (the match page, tests) stays.
  if (!m_pUI && ioc.IsRegistered<FightingViewModel>()) m_pUI = ioc.GetInstance<FightingViewModel>();
  m_vFishPos = transform()->position();
  const eng::Scene* scene = eng::SceneManager::GetActiveScene();
  if (scene && scene->name() == BaseFrame::ToString(BaseFrame::eScene::ZR_04_Multi)) {
    VSMode = true;
    // In the match scene the match model replaces m_pUI even if one was bound before. Both m_pUI
    // and VSMode are settled before LoadFish runs.
    if (ioc.IsRegistered<FightingMultiViewModel>()) m_pUI = ioc.GetInstance<FightingMultiViewModel>();
  }
  LoadFish(data);
}

void FishObject::SetFishUI(const SettingFishData& data) {
  StoreHudHandles(data);
  if (m_pDanger) m_pDanger->SetActive(false);
  if (m_pDangerEffect) m_pDangerEffect->SetActive(false);
  if (m_pUILabelDistance) m_pUILabelDistance->color = eng::Color::white();
}

// ---- every frame ----

void FishObject::Update() {
  if (!MyChar) return;
  const float dt = eng::Time::deltaTime();
  if (VSMode) {
    ShowTotalDamage();
    // In a match the hit points are derived anew every frame, so a value written to m_nHp
    // elsewhere lasts only until the next Update.
    m_nHp = MatchHp();
    RefreshHpBar();
  }
  switch (m_nStatus) {
    case kApproach: UpdateApproach(dt); break;
    case kRunOut: UpdateRunOut(dt); break;
    case kFight: UpdateFight(dt); break;
    default: break;
  }
}

void FishObject::UpdateApproach(float dt) {
  // Nothing in this step ends the approach; the status has to be changed from elsewhere.
  m_vFishPos.z += kStartSpeed * dt * kRate;
  PlaceFish();
}

float FishObject::StartDistance() const {
  const auto level = static_cast<float>(m_pFishInfo.level);
  if (VSMode) return 0.95f * m_fMaxLineDistance;
  // For a level 10 fish the limit is (10 + 5) * 14 = 210: a line length of 200 gives 0.65 of the
  // maximum distance plus 10, while 210 or more gives 10 * 10 + 30 = 130.
  if (playerVM->GetLineLength() < (level + 5) * 14) return 0.65f * m_fMaxLineDistance + level;
  return level * 10 + 30;
}

void FishObject::UpdateRunOut(float dt) {
  m_fStartDistance = StartDistance();
  // At a rate of 0.5 the run-out takes two seconds. Meanwhile the distance grows in step with the
  // depth: for level 10 and a start distance of 130 it goes from 20 through 75 at half time to
  // 130.
  m_fFishMoveTime += kRunOutRate * dt;
  const float t = std::clamp(static_cast<float>(m_fFishMoveTime), 0.0f, 1.0f);
  transform()->SetPosition({m_vFishPos.x, m_vFishPos.y, kRunOutFrom + (kRunOutTo - kRunOutFrom) * t});
  const float from = static_cast<float>(m_pFishInfo.level) + 10;
  m_fDistance = from + (m_fStartDistance - from) * t;
  if (!VSMode) ShowDistanceLabel();
  RefreshHpBar();
  if (transform()->position().z >= kRunOutTo) {
    m_fDistance = m_fStartDistance;
    // The run-out moves only the transform, so the working depth has to catch up here before the
    // fight continues from it.
    m_vFishPos.z = kRunOutTo;
    PlaceFish();
    ChangeStatus(kFight);
  }
}

void FishObject::UpdateFight(float dt) {
  const float v = m_fMaxVFos;
  m_fFishDirTimer += dt;
  if (m_fFishDirTimer > m_fFishDirTime) {
    m_fFishDirTimer = 0;
    m_fFishDirTime = eng::Random::Range(1.0f, 4.0f);
    // During the whale's jump clip the direction is kept, yet the timer has already restarted with
    // a new interval of 1 to 4 s.
    if (!m_pAnimation || !m_pAnimation->IsPlaying(kWhaleJumpName)) m_fFishSpeed = -m_fFishSpeed;
  }
  float& x = m_vFishPos.x;
  const float z = m_vFishPos.z;
  x += m_fFishSpeed * dt * kRate;
  // The allowed width shrinks with the depth: with v 23 the fish may reach from -4 to 2 at z 23,
  // but only from -2 to 1 at z 11.5.
  x = std::clamp(x, -4 * z / v, 2 * z / v);
  m_fDamageDisplayTime += dt;
  if (m_fDamageDisplayTime >= kDamageShowTime) {
    if (m_pUILabelDamage) m_pUILabelDamage->gameObject()->SetActive(false);
    m_fDamageDisplayTime = 0;
  }
  if (m_flagTug) {
    OnDamage();
    // Reeling draws the fish towards x 0, harder the nearer it is: at x 2 and z 10 the step is 2 /
    // 10 / -30, about -0.0067 per 1/60 s. The depth must not be zero here.
    x += (x / z / -30) * dt * kRate;
  } else {
    m_fAttackTime = 0;
  }
  UpdateFishDistance();
  if (m_vFishPos.z <= kLandingDepth) {
    // The status changes before the report goes out, and the return skips placing the fish and
    // refreshing the HUD for this frame. Later updates find no step for this status.
    m_nStatus = kLanded;
    Report(kCallLanded);
    return;
  }
  m_vFishPos.z = std::min(m_vFishPos.z, v);
  PlaceFish();
  if (!VSMode) UpdateFightHud();
  RefreshHpBar();
  UpdateCameraTarget();
}

void FishObject::UpdateFightHud() {
  if (m_fDistance >= m_fMaxLineDistance && m_pUI) m_pUI->DistanceFail();
  // With a maximum of 100 m the warning starts at 90 m and the fight model is told of the failure
  // at 100 m, on each frame the distance stays there.
  const bool danger = m_fDistance >= 0.9f * m_fMaxLineDistance;
  if (m_pDanger) m_pDanger->SetActive(danger);
  if (m_pDangerEffect) {
    eng::Transform* parent = m_pDanger ? m_pDanger->transform()->parent() : nullptr;
    eng::Transform* grandparent = parent ? parent->parent() : nullptr;
    // The effect also needs the marker's grandparent to be switched on; without a marker or a
    // grandparent it stays off.
    m_pDangerEffect->SetActive(danger && grandparent && grandparent->gameObject()->activeSelf());
  }
  if (m_pUILabelDistance) m_pUILabelDistance->color = danger ? kLabelRed : eng::Color::white();
  ShowDistanceLabel();
}

void FishObject::UpdateCameraTarget() {
  const float x = m_vFishPos.x;
  const float z = m_vFishPos.z;
  const float v = m_fMaxVFos;
  // The edge zones begin at 80 % of the limits UpdateFight clamps x to: 1.6 of 2 and 3.2 of 4.
  const bool atEdge = x > 1.6f * z / v || x < -3.2f * z / v;
  const bool atCentre = -0.5f < x && x < 0.1f;
  if (!atEdge && !atCentre) {
    m_flagCheckCameraLookAt = false;
    return;
  }
  if (m_flagCheckCameraLookAt || !m_pLookTarget) return;
  // The camera's look-at follows this target; it is moved once per zone the fish enters.
  m_pLookTarget->transform()->SetPosition(transform()->position());
  m_flagCheckCameraLookAt = true;
}

// ---- where the fish object differs from its twin ----

float FishObject::AttackSumBuff() const {
  // The special buff item counts only outside secret mode; inside it the first aquarium buff is
  // used with its sign turned, so 5 becomes -5, and an empty list gives 0.
  if (!MyChar->GameSystemGroup.m_secretMode) return static_cast<float>(playerVM->GetSpecialBuffItem(1));
  const auto& aqua = MyChar->AquaGroup.m_AquariumBuff;
  return aqua.empty() ? 0.0f : -static_cast<float>(aqua[0]);
}

void FishObject::AddMatchDamage(int damage) {
  MultiGroupBundle& multi = MyChar->MultiGroup;
  multi.m_MultiTotalDamage += damage;
  const auto slot = static_cast<std::size_t>(multi.m_MultiMySlotIndex);
  // The player's entry receives the running total, not this hit alone. A negative slot index
  // becomes a huge unsigned value and fails the size check.
  if (slot < multi.m_MultiPlayerInfoList.size()) multi.m_MultiPlayerInfoList[slot].Damage = multi.m_MultiTotalDamage;
  m_nHp = MatchHp();
}

// ---- jumps and struggles ----

void FishObject::JumpSounds(bool escape) {
  BF_Sound& sound = BF_Sound::Instance();
  if (escape) sound.PlayEffect(eSound::FX_Rod_Cut);
  if (IsWhale()) sound.PlayEffect(eSound::FX_Fish_Whale);
  if (!escape) sound.PlayEffect(eSound::FX_Water_Jump);
}

void FishObject::OnCallBackResult(int nValue, eng::Object* /*pObject*/) {
  JumpStep(nValue);
  if (nValue == 5 || nValue == 6) BF_Sound::Instance().PlayEffect(eSound::FX_Water_Splash);
  if (nValue == 10) BF_Sound::Instance().PlayEffect(eSound::FX_Fish_Struggle);
}

void FishObject::Schedule(int id, float seconds) {
  // The schedule carries its fish: once the fish is gone the call is dropped.
  BF_App::CreateTimeSchedule(
      id, nullptr,
      [fish = eng::Ref<FishObject>(this)](int nValue, eng::Object* pObject) {
        if (fish) fish->OnCallBackResult(nValue, pObject);
      },
      seconds, "TimeScheduleDelegate");
}

void FishObject::SetFishViewMode() {
  // The base version must be named in full: this method hides it, and a plain call would recurse
  // without end.
  FishFightRules::SetFishViewMode();
  HideWaterShadow();
}

void FishObject::HideWaterShadow() {
  if (eng::Transform* shadow = FindNamed(transform(), kWaterShadow)) shadow->gameObject()->SetActive(false);
}

void FishObject::PlayCatchStruggle() {
  FishFightRules::PlayCatchStruggle();
  OnCallBackResult(10, nullptr);
}

void FishObject::PlayStruggle() {
  // While the struggle clip plays, a repeated call triggers neither the vibration nor the sound
  // again.
  if (m_pAnimation && m_pAnimation->IsPlaying(kStruggleClip)) return;
  BaseFrame::BF_Vibration::Struggle();
  PlayCatchStruggle();
}
