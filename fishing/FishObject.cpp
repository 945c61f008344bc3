#include "fishing/FishObject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "data/tables/BF_Table.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"
#include "engine/world/Layers.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishingClips.h"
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

constexpr float kRate = 60.0f;  // rates are per 1/60 s
constexpr float kStartSpeed = 0.02f;
constexpr float kStartDistance = 100.0f;
constexpr float kMaxDepth = 23.0f;
constexpr float kRunOutFrom = 10.0f;
constexpr float kRunOutTo = 15.0f;
constexpr double kRunOutRate = 0.5;
constexpr double kDamageShowTime = 0.8;
constexpr double kStrengthenAfter = 30;
constexpr float kMinAttackInterval = 0.001f;
constexpr const char* kSwim = "f_general_swim_1";
constexpr const char* kJump = "f_general_fighting_jump_1";
constexpr const char* kStruggle = "f_general_landing_struggle_1";
constexpr const char* kLandingIdle = "f_general_landing_idle_1";
constexpr const char* kWhaleJumpName = "f_fightingjump";
constexpr float kYardsPerMetre = 1.093613f;

const eng::Color kLabelRed{1, 0, 0, 1};

// A whole-number draw whose listed outcomes include both ends.
int Draw(int from, int to) { return eng::Random::Range(from, to + 1); }

eng::Quaternion Turn(float y) { return eng::Quaternion::Euler(0, y, 0); }

std::string Tenths(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

float StrikeFactor(int strikes) {
  switch (strikes) {
    case 1: return 1.1f;
    case 2: return 1.2f;
    case 3: return 1.3f;
    case 4: return 1.5f;
    default: return 1.0f;
  }
}

eng::Transform* FindNamed(eng::Transform* root, std::string_view name) {
  if (root->gameObject()->name() == name) return root;
  for (eng::Transform* child : root->children()) {
    if (eng::Transform* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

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
    if (ioc.IsRegistered<FightingMultiViewModel>()) m_pUI = ioc.GetInstance<FightingMultiViewModel>();
  }
  m_pMouthDummy = FindNamed(transform(), "Fish_mouth");
  m_pLookTarget = eng::GameObject::Create("FishLookTarget");
  m_pFishPosAni = eng::GameObject::Find("FishPosAni");
  if (m_pFishPosAni) {
    m_pFishPosAni->transform()->SetPosition({0, -0.5f, kLandingDepth});
    m_pFishPosAni->transform()->SetRotation(Turn(-90));
  }
  SetFish(data);
  m_fMaxLineDistance = MyChar->PlayerGroup.m_lineLength + playerVM->GetLineBuffValue();
}

void FishObject::SetFish(const SettingFishData& data) {
  m_pFishInfo = data.pFishTable;
  SetFishInfo();
  SetFishAnimation();
  SetFishUI(data);
  SetFishEffect(data);
  FishScale();
}

void FishObject::SetFishInfo() {
  const PlayerGroupBundle& player = MyChar->PlayerGroup;
  const auto rod = static_cast<std::uint16_t>(player.m_wRod - 1000);
  const auto reel = static_cast<std::uint16_t>(player.m_wReel - 2000);
  const auto lure = static_cast<std::uint16_t>(player.m_wLure - 3000);
  const auto line = static_cast<std::uint16_t>(player.m_wLine - 4000);
  const int c = ((rod + reel + lure + line) >> 2) + 1;
  const float m = c < rod ? 1.1f : 1.0f;
  const float n = c < line ? 0.1f : 0.0f;
  int hp = static_cast<int>(static_cast<float>(m_pFishInfo.nHp) * (m + n));
  if (playerVM->GetFlagChallenge()) {
    hp = static_cast<int>((static_cast<float>(playerVM->GetChallengeCount()) * 0.2f + 1) * static_cast<float>(hp));
  }
  if (playerVM->GetFlagRetry()) {
    // The easier retry stops at no strength; it never wraps round to a huge one.
    m_pFishInfo.wStrength = std::max(0, m_pFishInfo.wStrength - 2);
    hp = static_cast<int>(static_cast<float>(hp) * 0.9f);
  }
  const GameSystemGroupBundle& system = MyChar->GameSystemGroup;
  if (system.m_flagOnePunch) {
    if (!VSMode) hp = 1;
  } else if (!system.m_flagTutorial) {
    hp = static_cast<int>(static_cast<float>(hp) * 0.2f);
  }
  if (system.m_secretMode) {
    const int level = playerVM->GetLevel();
    m_pFishInfo.wStrength = static_cast<std::uint16_t>(playerVM->GetStr() + Draw(1, 3));
    m_pFishInfo.level = static_cast<std::uint16_t>(level + Draw(1, 3));
    m_pFishInfo.wDP = static_cast<std::uint16_t>(static_cast<int>(static_cast<float>(level) * 5 + 25 + Draw(1, 3) * 5.0f));
    m_pFishInfo.wDexterity = static_cast<std::uint16_t>(level >= 3 ? level / 3 + Draw(0, 1) : 1);
  }
  if (hp < 1) {
    // Every rate divides by the maximum; a fish always has at least one hit point.
    Log::Warning(LogCategory::Contents, "Fish " + std::to_string(m_pFishInfo.fishID) + " came to " +
                                            std::to_string(hp) + " HP; it gets 1");
    hp = 1;
  }
  m_nMaxHp = m_nHp = hp;
}

void FishObject::SetFishAnimation() {
  m_pAnimation = gameObject()->GetComponent<eng::Animation>();
  if (!m_pAnimation) m_pAnimation = gameObject()->AddComponent<eng::Animation>();
  std::array<std::string, 6> paths = {
      "FishAni_new/f_general_landing_idle_1", "FishAni_new/f_general_fighting_jump_1",
      "FishAni_new/f_general_landing_struggle_1", "FishAni_new/f_general_swim_1",
      "FishAni_new/f_general_fighting_jump_1", "FishAni_new/f_general_landing_struggle_1"};
  if (IsWhale()) {
    paths[3] = "FishAni/f_whale_swim";
    paths[4] = "FishAni/f_whale_jump";
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    m_pAnimationClips[i] = FishingClips::Load(paths[i]);
    if (!m_pAnimationClips[i]) continue;
    std::string name = m_pAnimationClips[i]->name;
    if (IsWhale() && i == 3) name = "f_swim";
    if (IsWhale() && i == 4) name = kWhaleJumpName;
    m_pAnimation->AddClip(m_pAnimationClips[i], name);
  }
}

void FishObject::SetFishUI(const SettingFishData& data) {
  m_pUILabelDistance = data.pLabelDistance;
  m_pUISpriteFishIcon = data.pSpriteFishIcon;
  m_pUISpriteFishHP = data.pSpriteHP;
  m_pUILabelDamage = data.pLabelDamage;
  m_pDanger = data.pDanger;
  m_pDangerEffect = data.pDangerEffect;
  if (m_pDanger) m_pDanger->SetActive(false);
  if (m_pDangerEffect) m_pDangerEffect->SetActive(false);
  if (m_pUILabelDistance) m_pUILabelDistance->color = eng::Color::white();
}

void FishObject::SetFishEffect(const SettingFishData& data) {
  m_pMoveEffect = data.pMoveEffect;
  m_pJumpEffect = IsWhale() ? "Effect/Prefabs/Whale_Water_Jumping" : data.pJumpEffect;
  m_pSplashEffect = IsWhale() ? "Effect/Prefabs/Whale_Water_Splash" : data.pSplashEffect;
  if (m_pMoveEffect) {
    const float s = transform()->localScale().x;
    if (s != 0) m_pMoveEffect->transform()->SetLocalPosition({0, 0, 3 / (s * s)});
  }
}

void FishObject::FishScale() { BF_Table::FishScale(m_pFishInfo, *transform()); }

// ---- every frame ----

void FishObject::Update() {
  if (!MyChar) return;
  const float dt = eng::Time::deltaTime();
  if (VSMode) {
    ShowTotalDamage();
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
  m_vFishPos.z += kStartSpeed * dt * kRate;
  PlaceFish();
}

float FishObject::StartDistance() const {
  const auto level = static_cast<float>(m_pFishInfo.level);
  if (VSMode) return 0.95f * m_fMaxLineDistance;
  if (playerVM->GetLineLength() < (level + 5) * 14) return 0.65f * m_fMaxLineDistance + level;
  return level * 10 + 30;
}

void FishObject::UpdateRunOut(float dt) {
  m_fStartDistance = StartDistance();
  m_fFishMoveTime += kRunOutRate * dt;
  const float t = std::clamp(static_cast<float>(m_fFishMoveTime), 0.0f, 1.0f);
  transform()->SetPosition({m_vFishPos.x, m_vFishPos.y, kRunOutFrom + (kRunOutTo - kRunOutFrom) * t});
  const float from = static_cast<float>(m_pFishInfo.level) + 10;
  m_fDistance = from + (m_fStartDistance - from) * t;
  if (!VSMode) ShowDistanceLabel();
  RefreshHpBar();
  if (transform()->position().z >= kRunOutTo) {
    m_fDistance = m_fStartDistance;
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
    if (!m_pAnimation || !m_pAnimation->IsPlaying(kWhaleJumpName)) m_fFishSpeed = -m_fFishSpeed;
  }
  float& x = m_vFishPos.x;
  const float z = m_vFishPos.z;
  x += m_fFishSpeed * dt * kRate;
  x = std::clamp(x, -4 * z / v, 2 * z / v);
  m_fDamageDisplayTime += dt;
  if (m_fDamageDisplayTime >= kDamageShowTime) {
    if (m_pUILabelDamage) m_pUILabelDamage->gameObject()->SetActive(false);
    m_fDamageDisplayTime = 0;
  }
  if (m_flagTug) {
    OnDamage();
    x += (x / z / -30) * dt * kRate;
  } else {
    m_fAttackTime = 0;
  }
  UpdateFishDistance();
  if (m_vFishPos.z <= kLandingDepth) {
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
  const bool danger = m_fDistance >= 0.9f * m_fMaxLineDistance;
  if (m_pDanger) m_pDanger->SetActive(danger);
  if (m_pDangerEffect) {
    eng::Transform* parent = m_pDanger ? m_pDanger->transform()->parent() : nullptr;
    eng::Transform* grandparent = parent ? parent->parent() : nullptr;
    m_pDangerEffect->SetActive(danger && grandparent && grandparent->gameObject()->activeSelf());
  }
  if (m_pUILabelDistance) m_pUILabelDistance->color = danger ? kLabelRed : eng::Color::white();
  ShowDistanceLabel();
}

void FishObject::UpdateCameraTarget() {
  const float x = m_vFishPos.x;
  const float z = m_vFishPos.z;
  const float v = m_fMaxVFos;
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

void FishObject::PlaceFish() { transform()->SetPosition(m_vFishPos); }

void FishObject::ShowDistanceLabel() {
  if (!m_pUILabelDistance) return;
  const bool yards = MyChar && MyChar->GameSystemGroup.m_flagUSAUnit;
  m_pUILabelDistance->text = yards ? Tenths(m_fDistance * kYardsPerMetre) + "yd" : Tenths(m_fDistance) + "m";
}

void FishObject::RefreshHpBar() {
  if (!m_pUISpriteFishHP) return;
  const float fill = HpShare();
  m_pUISpriteFishHP->SetFillAmount(fill);
  m_pUISpriteFishHP->color = eng::Color{1, fill, fill, 1};
}

float FishObject::HpShare() const {
  return static_cast<float>(m_nHp) / static_cast<float>(std::max(1, m_nMaxHp));
}

float FishObject::AttackInterval() const {
  const float interval = playerVM->GetAttackSpeed();
  if (interval > 0) return interval;
  Log::Error(LogCategory::Contents, "Attack interval " + std::to_string(interval) + " is not positive; using " +
                                        std::to_string(kMinAttackInterval));
  return kMinAttackInterval;
}

float FishObject::TreasureBuff(std::size_t index) const {
  const auto& buffs = MyChar->TreasureBookGroup.m_wTreasureBuff;
  return index < buffs.size() ? static_cast<float>(buffs[index]) : 0.0f;
}

int FishObject::MapId() const { return MyChar ? MyChar->MapInfoGroup.m_wMapID : 0; }

int FishObject::MatchHp() const {
  const std::int64_t left = m_nMaxHp - MyChar->MultiGroup.MultiAllPlayerTotalDamage();
  return static_cast<int>(std::max<std::int64_t>(left, std::numeric_limits<int>::min()));
}

int FishObject::PlayerLevel() const { return playerVM ? playerVM->GetLevel() : 0; }

// ---- damage ----

void FishObject::OnDamage() {
  m_fAttackTime += eng::Time::deltaTime();
  float interval = AttackInterval();
  if (VSMode && m_pEventMgr && m_pEventMgr->m_fPowerStrike == -1) interval *= m_fCrazyValue;
  if (m_fAttackTime < interval) return;
  m_fAttackTime = 0;
  if (VSMode && ++m_fMultiGameTime > 30) {
    m_fMultiGameTime = 0;
    m_fMultiTimeDmg += 1000;
  }
  int damage = CapDamage(RawDamage());
  if (VSMode) damage += MyChar->MultiGroup.m_MultiAddDamage;
  if (m_pEventMgr && m_pEventMgr->m_flagTensionStop) damage = static_cast<int>(static_cast<float>(damage) * 1.1f);
  damage = FinalCap(PowerStrike(damage));
  DealDamage(damage);
}

int FishObject::RawDamage() const {
  const SmeltingGroupBundle& smelting = MyChar->SmeltingGroup;
  const auto& aqua = MyChar->AquaGroup.m_AquariumBuff;
  const float lastTerm = MyChar->GameSystemGroup.m_secretMode
                             ? -(aqua.empty() ? 0.0f : static_cast<float>(aqua[0]))
                             : static_cast<float>(playerVM->GetSpecialBuffItem(1));
  const float c = smelting.m_wUAtk + static_cast<float>(playerVM->GetAttack()) + playerVM->GetRodDamage() + lastTerm;
  const float k = StrikeFactor(m_pUI ? m_pUI->m_nStrikingCount : 0);
  const auto fishLevel = static_cast<float>(m_pFishInfo.level);
  // A row's defence or level far below zero must not turn a divisor to 0 or below.
  const float defence = std::max(1.0f, static_cast<float>(m_pFishInfo.wDP + 100));
  const float base = c * 110 / defence + TreasureBuff(0) * 100 + static_cast<float>(playerVM->GetPowerUpCounter()) * 2;
  const float share = k + (static_cast<float>(playerVM->GetSDamageUpCounter()) * 0.2f + TreasureBuff(2) * 15) / 100;
  const float level = (static_cast<float>(PlayerLevel()) + 100) / std::max(1.0f, fishLevel + 100);
  return static_cast<int>(m_fMultiTimeDmg + base * level * share + static_cast<float>(Draw(0, 9)));
}

int FishObject::CapDamage(int damage) const {
  const auto maxHp = static_cast<float>(m_nMaxHp);
  const auto map = static_cast<float>(MapId());
  if (maxHp / (map + 19) < static_cast<float>(damage)) damage = Draw(0, 9) + static_cast<int>(maxHp / (map + 20));
  return damage;
}

int FishObject::PowerStrike(int damage) const {
  if (!m_pEventMgr || !m_pEventMgr->m_flagStriking || !m_flagTug || !m_pUI || !m_pUI->m_flagStriking ||
      m_pEventMgr->m_fPowerStrike != 1) {
    return damage;
  }
  const float g = (11 - m_pEventMgr->m_fStrikingDistance) / 10;
  const float strike = playerVM->GetStrkingDamage() + MyChar->SmeltingGroup.m_wUStkDmg;
  const auto d = static_cast<float>(damage);
  if (MyChar->GameSystemGroup.m_wLureEffect && !VSMode) {
    return static_cast<int>(d * (g + 1 + (strike - 2 * static_cast<float>(m_pFishInfo.level)) / 100));
  }
  return static_cast<int>(d * (g + strike / 100));
}

int FishObject::FinalCap(int damage) const {
  const auto maxHp = static_cast<float>(m_nMaxHp);
  const auto map = static_cast<float>(MapId());
  float over = map + 19;
  float to = map + 20;
  if (MyChar->GameSystemGroup.m_wLureEffect) {
    over = map + 14;
    to = map + 15;
  } else if (playerVM->GetOnSpecialBuff()) {
    over = map + 16;
    to = map + 17;
  } else if (VSMode) {
    over = map * 10 + 19;
    to = map * 10 + 20;
  }
  if (static_cast<float>(damage) > maxHp / over) damage = Draw(0, 9) + static_cast<int>(maxHp / to);
  return damage;
}

void FishObject::DealDamage(int damage) {
  if (damage < 1) damage = 0;
  if (m_nHp < 1) return;
  m_nDamage = damage;
  DamageDisplay();
  if (VSMode) {
    MultiGroupBundle& multi = MyChar->MultiGroup;
    multi.m_MultiTotalDamage += damage;
    const auto slot = static_cast<std::size_t>(multi.m_MultiMySlotIndex);
    if (slot < multi.m_MultiPlayerInfoList.size()) multi.m_MultiPlayerInfoList[slot].Damage = multi.m_MultiTotalDamage;
    m_nHp = MatchHp();
  } else {
    m_nHp -= damage;
  }
  Report(kCallHit);
  m_nEventFishHp += damage;
  const float perStep = std::max(1.0f, static_cast<float>(m_pFishInfo.level) * 0.5f + 25);
  const auto step = static_cast<int>(static_cast<float>(m_nMaxHp) / perStep);
  if (m_nEventFishHp >= step) {
    m_nEventFishHp = 0;
    Report(kCallEventStep);
  }
  if (m_nHp <= 0) {
    m_fDieDistance = m_fDistance;
    Report(kCallDied);
  }
}

void FishObject::Report(int id) {
  if (m_pUI) m_pUI->OnCallBackResult(id, nullptr);
}

// ---- movement along the line ----

void FishObject::UpdateFishDistance() {
  const float dt = eng::Time::deltaTime();
  if (VSMode) {
    UpdateMatchDistance(dt);
    return;
  }
  if (MoveAlongLine(dt)) ApplyDepthRule();
}

bool FishObject::MoveAlongLine(float dt) {
  const float S = m_pUI ? m_pUI->m_pShakePlusDistance : 0;
  const auto D = static_cast<float>(m_pFishInfo.wDexterity);
  const auto Q = static_cast<float>(m_pFishInfo.nRarity);
  const auto L = static_cast<float>(m_pFishInfo.level);
  const float A = AttackInterval();
  const float Up = m_pEventMgr ? m_pEventMgr->m_fDistanceUp : 0;
  const float map = static_cast<float>(MapId());
  const float str = static_cast<float>(playerVM->GetStr() - m_pFishInfo.wStrength);
  const float o = str / 20 * map;
  const float u = (static_cast<float>(PlayerLevel()) - L + 5) / 10;
  const float E = std::min(map, 5.0f);
  const float reel = playerVM->GetRollingRealSpeed() + MyChar->SmeltingGroup.m_wURealSpeed;
  const auto speedUps = static_cast<float>(playerVM->GetReelSpeedUpCounter());
  const float R = reel / 100 + TreasureBuff(1) / 10 + speedUps * 0.001f;
  const float d = std::clamp(reel / 10 + TreasureBuff(1) + speedUps * 0.01f + str / 10 * 3, -0.5f, 1.5f);
  const float e = (Q <= 2 && MapId() == 1) ? 1.5f : 0.0f;
  const float f = 1 - (playerVM->GetFishBlock() + MyChar->SmeltingGroup.m_wUEscape) / 200;
  const float reverseA = m_pEventMgr ? m_pEventMgr->m_fReverseA : 1;
  const float h = reverseA < 0 ? reverseA * 0.001f : 1;
  const float T = m_fTimeControlValue;
  const float step = dt * kRate / 60 / A;
  const bool alive = m_nHp > 0;
  m_fGameTime += dt;
  if (m_fGameTime > kStrengthenAfter) {
    m_fGameTime = 0;
    m_fTimeControlValue += 1;
  }
  if (m_pEventMgr && m_pEventMgr->m_flagTensionStop) {
    if (alive) m_fDistance += (m_flagTug ? 0.5f * D : f * 1.5f * D) * step;
    else if (m_flagTug) m_fDistance -= 0.5f * m_fDieDistance * step;
    return true;
  }
  if (m_pEventMgr && m_pEventMgr->m_flagStriking) {
    const bool strikeReel = m_flagTug && m_pUI && m_pUI->m_flagStriking;
    float M = 0;
    if (strikeReel) {
      const auto strikes = static_cast<float>(m_pUI->m_nStrikingCount);
      const float K = m_pEventMgr->m_fPowerStrike < 0 ? strikes * 0.5f + 1.5f : 1.0f;
      M = K * (-1 - (d + strikes / 10 + 1.3f + m_pEventMgr->m_fStrikingDistance / 10) * D) / 60 / A;
      m_fDistance += M * dt * kRate;
      ApplyDepthRule();
    } else if (alive) {
      M = 2 * D / 60 / A;
      m_fDistance += M * dt * kRate;
    } else {
      if (m_flagTug) m_fDistance -= 0.5f * m_fDieDistance * step;
      return true;
    }
    // The strike tail: the fish also comes up while the line is short.
    if (m_fDistance < m_fStartDistance) m_vFishPos.z += M / 11.5f * dt * kRate;
    if (m_fDistance < 1.5f) m_fDistance = 0;
    return false;
  }
  const float H = HpShare();
  const float run = f * (Up + 1);
  float in = 0;
  float out = 0;
  if (!alive) {
    in = m_fDieDistance / 3;
    out = f * 0.1f * D * (Up + 1);
    m_fHpDistance = 2;
  } else if (H >= 0.9f) {
    in = e + o + (S + 0.5f) * D;
    out = run * (T + (Q + 25) / 20 * D - o);
  } else if (H >= 0.75f) {
    in = e + o + R + (S + (45 - Q) / 20) * D;
    out = run * ((Q + 35) / 20 * D - o + T + L / 10);
  } else if (H >= 0.5f) {
    in = h * (e + o + u + (S + (27 - Q) / 20) * D + R);
    out = run * ((Q + 20) / 20 * D - o + L / 10);
  } else if (H >= 0.3f) {
    in = E + e + o + R + (S + (35 - Q) / 20) * D;
    out = run * ((Q + 25) / 20 * D - 2 * o / 3);
  } else if (H >= 0.1f) {
    in = h * (5 * E + e + o + u + (S + 1.2f) * D + R);
    out = f * (D - o) * (Up + 1);
    m_fHpDistance = 1;
  } else {
    in = 20 * E + e + S + D;
    out = f * 0.6f * D * (Up + 1);
    m_fHpDistance = 2;
  }
  m_fDistance += (m_flagTug ? -in : out) * step;
  return true;
}

void FishObject::ApplyDepthRule() {
  const float v = m_fMaxVFos;
  const float b = m_fStartDistance * 20 / 13;
  m_vFishPos.z = m_fDistance >= b ? v : m_fDistance * (v - kLandingDepth) / b + kLandingDepth;
  if (m_fDistance < kLandingDepth) m_fDistance = 0;
}

void FishObject::UpdateMatchDistance(float dt) {
  const float maxLine = std::max(m_fMaxLineDistance, 1.0f);
  const float p = HpShare();
  const float g = m_fDistance / maxLine;
  const float s = maxLine / 1000;
  const bool alive = m_nHp > 0;
  m_fDieDistance = m_fDistance;
  if (p > g) {
    if (!m_flagTug) m_fDistance += s * dt;
    else if (!alive) m_fDistance -= m_fDistance * dt * kRate;
  } else if (m_flagTug) {
    m_fDistance -= (alive ? s : m_fDistance) * dt * kRate;
  } else if (g >= p + 0.05f) {
    m_fDistance -= s * dt * kRate;
  } else {
    m_fDistance += s * dt;
  }
  if (m_fDistance <= m_fStartDistance) m_vFishPos.z = g * (m_fMaxVFos - kLandingDepth) + kLandingDepth;
}

void FishObject::ShowTotalDamage() {
  const MultiGroupBundle& multi = MyChar->MultiGroup;
  m_fTotalDamageTime += 0.5 * eng::Time::deltaTime();
  const auto from = static_cast<double>(multi.m_PreMultiTotalDamage);
  const auto to = static_cast<double>(multi.m_MultiTotalDamage);
  const double shown = from + (to - from) * std::min(1.0, m_fTotalDamageTime);
  if (shown >= to - 10) {
    MyChar->MultiGroup.m_PreMultiTotalDamage = multi.m_MultiTotalDamage;
    m_fTotalDamageTime = 0;
  }
  if (m_pUILabelDistance) m_pUILabelDistance->text = Tenths(static_cast<float>(shown / 1000)) + "K";
}

// ---- status, jumps and struggles ----

void FishObject::ChangeStatus(int nStatus) {
  m_nStatus = nStatus;
  if (nStatus == kFight) {
    transform()->SetLocalRotation(Turn(180));
    m_fFishDirTime = Draw(1, 3);
  } else if (nStatus == kRunOut) {
    m_vFishPos.z = kRunOutFrom;
    PlaceFish();
    m_vFishPos.z = m_fMaxVFos;
    m_fDistance = static_cast<float>(m_pFishInfo.level) + 10;
  }
}

void FishObject::FishEventJump() {
  transform()->SetLocalRotation(Turn(m_fFishSpeed < 0 ? 270 : 90));
  SpawnEffect(m_pJumpEffect);
  if (m_pMoveEffect) m_pMoveEffect->SetActive(false);
  if (IsWhale()) BF_Sound::Instance().PlayEffect(eSound::FX_Fish_Whale);
  BF_Sound::Instance().PlayEffect(eSound::FX_Water_Jump);
  PlayJump(false);
  const float j = ClipLength(kJump);
  Schedule(1, j);
  Schedule(2, j + 1);
  Schedule(5, j / 1.5f);
}

void FishObject::FishFailJump() {
  BF_Sound::Instance().PlayEffect(eSound::FX_Rod_Cut);
  SpawnEffect(m_pJumpEffect);
  if (m_pMoveEffect) m_pMoveEffect->SetActive(false);
  if (m_pLookTarget) eng::Destroy(m_pLookTarget.get());
  m_nStatus = kEscaped;
  transform()->SetRotation(Turn(-180));
  if (IsWhale()) BF_Sound::Instance().PlayEffect(eSound::FX_Fish_Whale);
  PlayJump(true);
  const float j = ClipLength(kJump);
  Schedule(3, j);
  Schedule(6, j / 1.5f);
}

void FishObject::PlayJump(bool twice) {
  if (!m_pAnimation) return;
  m_pAnimation->Play(kJump);
  m_pAnimation->PlayQueued(twice ? kJump : kSwim);
}

void FishObject::OnCallBackResult(int nValue, eng::Object* /*pObject*/) {
  switch (nValue) {
    case 1: transform()->SetRotation(Turn(180)); break;
    case 2:
      if (m_pMoveEffect) m_pMoveEffect->SetActive(true);
      break;
    case 3: SpawnEffect(m_pJumpEffect); break;
    case 5:
    case 6:
      SpawnEffect(m_pSplashEffect);
      BF_Sound::Instance().PlayEffect(eSound::FX_Water_Splash);
      break;
    case 10: BF_Sound::Instance().PlayEffect(eSound::FX_Fish_Struggle); break;
    default: break;
  }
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

void FishObject::SpawnEffect(const std::string& templateName) {
  if (templateName.empty()) return;
  if (eng::GameObject* effect = eng::Instantiate(templateName)) effect->transform()->SetPosition(transform()->position());
}

float FishObject::ClipLength(const std::string& name) const {
  const eng::AnimationClip* clip = m_pAnimation ? m_pAnimation->GetClip(name) : nullptr;
  return clip ? clip->length() : 0.0f;
}

void FishObject::CatchFish() {
  if (m_pFishPosAni) {
    transform()->SetParent(m_pFishPosAni->transform(), false);
    transform()->SetLocalPosition(eng::Vector3::zero());
    transform()->SetLocalRotation(eng::Quaternion::identity());
    if (auto* anchor = m_pFishPosAni->GetComponent<eng::Animation>()) anchor->Play("FishPosAni");
  }
  if (m_pAnimation) m_pAnimation->Play(kStruggle);
  if (m_pLookTarget) eng::Destroy(m_pLookTarget.get());
}

void FishObject::SetFishViewMode() {
  eng::Layers::SetLayerRecursively(*gameObject(), eng::Layers::NameToLayer("UI"));
  HideWaterShadow();
  transform()->SetPosition(eng::Vector3::zero());
  if (m_pAnimation) m_pAnimation->Play(kLandingIdle);
  transform()->SetPosition(kViewPosition);
  transform()->SetRotation(Turn(135));
}

void FishObject::HideWaterShadow() {
  if (eng::Transform* shadow = FindNamed(transform(), kWaterShadow)) shadow->gameObject()->SetActive(false);
}

void FishObject::PlayCatchStruggle() {
  if (m_pAnimation) {
    m_pAnimation->Play(kStruggle);
    m_pAnimation->PlayQueued(kLandingIdle);
  }
  OnCallBackResult(10, nullptr);
}

void FishObject::PlayStruggle() {
  if (m_pAnimation && m_pAnimation->IsPlaying(kStruggle)) return;
  BaseFrame::BF_Vibration::Struggle();
  PlayCatchStruggle();
}

void FishObject::PlayJumpEffect() {
  SpawnEffect(m_pJumpEffect);
  BF_Sound::Instance().PlayEffect(eSound::FX_Water_Jump);
}

void FishObject::PlayJumpEndEffect() {
  SpawnEffect(m_pSplashEffect);
  BF_Sound::Instance().PlayEffect(eSound::FX_Water_Splash);
}

void FishObject::DamageDisplay() {
  m_fDamageDisplayTime = 0;
  if (!m_pUILabelDamage) return;
  m_pUILabelDamage->gameObject()->SetActive(true);
  m_pUILabelDamage->text = std::to_string(m_nDamage);
}

void FishObject::SetFishHP(float fraction) {
  m_nHp = std::min(m_nMaxHp, m_nHp + static_cast<int>(static_cast<float>(m_nMaxHp) * fraction));
}
