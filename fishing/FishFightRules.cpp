/*
 * Holds the fight rules shared by two fish classes, which supply their own fields and hooks
 * through self(). LoadFish prepares stats, clips and effects; after that OnDamage wears the fish
 * down and UpdateFishDistance moves it along the line, both paced by frame time. Hit points,
 * distance and m_vFishPos are the shared state: the share of hit points left decides how hard the
 * fish pulls, and hits and death are reported to the fight model. Moving changes m_vFishPos only,
 * and PlaceFish carries it over to the body.
 */
#include "fishing/FishFightRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>

#include "data/tables/BF_Table.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/world/Layers.h"
#include "fishing/BaseViewModel.h"
#include "fishing/FishObject.h"
#include "fishing/FishViewModel.h"
#include "fishing/FishingClips.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/Log.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_Sound;
using BaseFrame::eSound;

namespace {

// Seconds of fight after which m_fTimeControlValue grows by 1, making a fish that still has at
// least 75% of its hit points run faster.
constexpr double kStrengthenAfter = 30;
// Replaces an interval of 0 or below, so that rates divided by it stay finite.
constexpr float kMinAttackInterval = 0.001f;
constexpr const char* kWhaleJumpName = "f_fightingjump";
constexpr float kYardsPerMetre = 1.093613f;

// A whole-number draw whose listed outcomes include both ends.
int Draw(int from, int to) { return eng::Random::Range(from, to + 1); }

std::string Tenths(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

// Damage multiplier by strike count; a count outside 1 to 4 leaves the damage plain.
float StrikeFactor(int strikes) {
  switch (strikes) {
    case 1: return 1.1f;
    case 2: return 1.2f;
    case 3: return 1.3f;
    case 4: return 1.5f;
    default: return 1.0f;
  }
}

}  // namespace

// ---- set-up ----

template <class Fish>
eng::Transform* FishFightRules<Fish>::FindNamed(eng::Transform* root, std::string_view name) {
  // Depth first, starting with the root itself, so the first match in child order wins. Null when
  // the name occurs nowhere.
  if (root->gameObject()->name() == name) return root;
  for (eng::Transform* child : root->children()) {
    if (eng::Transform* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

template <class Fish>
void FishFightRules<Fish>::LoadFish(const SettingFishData& data) {
  Fish& fish = self();
  fish.m_pMouthDummy = FindNamed(fish.FishTransform(), "Fish_mouth");
  fish.m_pLookTarget = eng::GameObject::Create("FishLookTarget");
  fish.m_pFishPosAni = eng::GameObject::Find("FishPosAni");
  if (fish.m_pFishPosAni) {
    fish.m_pFishPosAni->transform()->SetPosition({0, -0.5f, kLandingDepth});
    fish.m_pFishPosAni->transform()->SetRotation(eng::Quaternion::Euler(0, -90, 0));
  }
  // Sets stats, clips, HUD and effects from the data before the line length is worked out. That
  // length is the gear's plus the buff, and match mode measures the distance against it.
  SetFish(data);
  fish.m_fMaxLineDistance = fish.MyChar->PlayerGroup.m_lineLength + fish.playerVM->GetLineBuffValue();
}

template <class Fish>
void FishFightRules<Fish>::SetFish(const SettingFishData& data) {
  Fish& fish = self();
  // The row has to be stored first, as SetFishInfo adjusts it in place and later steps read it.
  // SetFishEffect runs ahead of FishScale, so its offset is based on the scale the model has
  // before the table's is applied.
  fish.m_pFishInfo = data.pFishTable;
  SetFishInfo();
  SetFishAnimation();
  fish.SetFishUI(data);
  SetFishEffect(data);
  FishScale();
}

template <class Fish>
void FishFightRules<Fish>::SetFishInfo() {
  Fish& fish = self();
  tbl_fishInfo& row = fish.m_pFishInfo;
  const PlayerViewModel& player = *fish.playerVM;
  const PlayerGroupBundle& gear = fish.MyChar->PlayerGroup;
  // Each kind of gear has its own thousand; taking it off leaves plain ranks that can be compared.
  const auto rod = static_cast<std::uint16_t>(gear.m_wRod - 1000);
  const auto reel = static_cast<std::uint16_t>(gear.m_wReel - 2000);
  const auto lure = static_cast<std::uint16_t>(gear.m_wLure - 3000);
  const auto line = static_cast<std::uint16_t>(gear.m_wLine - 4000);
  // Average rank plus 1. Gear far ahead of the rest makes the fish tougher: ranks rod 8 and the
  // others 4 give c = 6, so the rod adds 10% hit points. A line above c adds another 10%.
  const int c = ((rod + reel + lure + line) >> 2) + 1;
  const float m = c < rod ? 1.1f : 1.0f;
  const float n = c < line ? 0.1f : 0.0f;
  int hp = static_cast<int>(static_cast<float>(row.nHp) * (m + n));
  if (player.GetFlagChallenge()) {
    // Each challenge count adds 20%, so count 5 doubles the hit points.
    hp = static_cast<int>((static_cast<float>(player.GetChallengeCount()) * 0.2f + 1) * static_cast<float>(hp));
  }
  if (player.GetFlagRetry()) {
    // The easier retry stops at no strength; it never wraps round to a huge one.
    row.wStrength = std::max(0, row.wStrength - 2);
    hp = static_cast<int>(static_cast<float>(hp) * 0.9f);
  }
  const GameSystemGroupBundle& system = fish.MyChar->GameSystemGroup;
  // One punch leaves a single hit point except in a match, which then keeps the full amount.
  // Otherwise a fight outside the tutorial uses a fifth: 1000 becomes 200.
  if (system.m_flagOnePunch) {
    if (!fish.VSMode) hp = 1;
  } else if (!system.m_flagTutorial) {
    hp = static_cast<int>(static_cast<float>(hp) * 0.2f);
  }
  if (system.m_secretMode) {
    // Secret mode rebuilds the fish around the player and overrides earlier changes to its
    // strength, but not its hit points. At player level 10 the fish is level 11 to 13, with wDP
    // 80, 85 or 90 and dexterity 3 or 4.
    const int level = player.GetLevel();
    row.wStrength = static_cast<std::uint16_t>(player.GetStr() + Draw(1, 3));
    row.level = static_cast<std::uint16_t>(level + Draw(1, 3));
    row.wDP = static_cast<std::uint16_t>(static_cast<int>(static_cast<float>(level) * 5 + 25 + Draw(1, 3) * 5.0f));
    row.wDexterity = static_cast<std::uint16_t>(level >= 3 ? level / 3 + Draw(0, 1) : 1);
  }
  if (hp < 1) {
    // Every rate divides by the maximum; a fish always has at least one hit point.
    Log::Warning(LogCategory::Contents,
                 "Fish " + std::to_string(row.fishID) + " came to " + std::to_string(hp) + " HP; it gets 1");
    hp = 1;
  }
  fish.m_nMaxHp = fish.m_nHp = hp;
}

template <class Fish>
void FishFightRules<Fish>::SetFishAnimation() {
  Fish& fish = self();
  eng::GameObject* body = fish.FishTransform()->gameObject();
  fish.m_pAnimation = body->template GetComponent<eng::Animation>();
  if (!fish.m_pAnimation) fish.m_pAnimation = body->template AddComponent<eng::Animation>();
  // The index is the slot in m_pAnimationClips. Slots 1 and 4 share a clip for ordinary fish; a
  // whale replaces slots 3 and 4.
  std::array<std::string, 6> paths = {
      "FishAni_new/f_general_landing_idle_1", "FishAni_new/f_general_fighting_jump_1",
      "FishAni_new/f_general_landing_struggle_1", "FishAni_new/f_general_swim_1",
      "FishAni_new/f_general_fighting_jump_1", Fish::kSixthClipPath};
  if (IsWhale()) {
    paths[3] = "FishAni/f_whale_swim";
    paths[4] = "FishAni/f_whale_jump";
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    fish.m_pAnimationClips[i] = FishingClips::Load(paths[i]);
    // A clip that fails to load leaves its slot empty and the others still get added.
    if (!fish.m_pAnimationClips[i]) continue;
    std::string name = fish.m_pAnimationClips[i]->name;
    // Clips are found by the name given to AddClip, so the whale's two are registered under fixed
    // names instead of their own.
    if (IsWhale() && i == 3) name = "f_swim";
    if (IsWhale() && i == 4) name = kWhaleJumpName;
    fish.m_pAnimation->AddClip(fish.m_pAnimationClips[i], name);
  }
}

template <class Fish>
void FishFightRules<Fish>::StoreHudHandles(const SettingFishData& data) {
  Fish& fish = self();
  // Handles may be empty; the label and bar methods test theirs before drawing.
  fish.m_pUILabelDistance = data.pLabelDistance;
  fish.m_pUISpriteFishIcon = data.pSpriteFishIcon;
  fish.m_pUISpriteFishHP = data.pSpriteHP;
  fish.m_pUILabelDamage = data.pLabelDamage;
  fish.m_pDanger = data.pDanger;
  fish.m_pDangerEffect = data.pDangerEffect;
}

template <class Fish>
void FishFightRules<Fish>::SetFishEffect(const SettingFishData& data) {
  Fish& fish = self();
  fish.m_pMoveEffect = data.pMoveEffect;
  fish.m_pJumpEffect = IsWhale() ? "Effect/Prefabs/Whale_Water_Jumping" : data.pJumpEffect;
  fish.m_pSplashEffect = IsWhale() ? "Effect/Prefabs/Whale_Water_Splash" : data.pSplashEffect;
  if (fish.m_pMoveEffect) {
    const float s = fish.FishTransform()->localScale().x;
    // The offset shrinks with the square of the scale: 0.75 at scale 2, 12 at scale 0.5. A scale
    // of 0 is skipped to avoid the division.
    if (s != 0) fish.m_pMoveEffect->transform()->SetLocalPosition({0, 0, 3 / (s * s)});
  }
}

template <class Fish>
void FishFightRules<Fish>::FishScale() {
  if (eng::Transform* body = self().FishTransform()) BF_Table::FishScale(self().m_pFishInfo, *body);
}

// ---- the fish on the water and its HUD ----

template <class Fish>
void FishFightRules<Fish>::PlaceFish() {
  // The rules below change only m_vFishPos, so the body stays where it was until this is called.
  if (eng::Transform* body = self().FishTransform()) body->SetPosition(self().m_vFishPos);
}

template <class Fish>
void FishFightRules<Fish>::ShowDistanceLabel() {
  const Fish& fish = self();
  if (!fish.m_pUILabelDistance) return;
  const float distance = fish.m_fDistance;
  // Without a character the label falls back to metres. In yards, 10 m reads "10.9yd".
  const bool yards = fish.MyChar && fish.MyChar->GameSystemGroup.m_flagUSAUnit;
  fish.m_pUILabelDistance->text = yards ? Tenths(distance * kYardsPerMetre) + "yd" : Tenths(distance) + "m";
}

template <class Fish>
void FishFightRules<Fish>::RefreshHpBar() {
  const Fish& fish = self();
  if (!fish.m_pUISpriteFishHP) return;
  const float fill = HpShare();
  fish.m_pUISpriteFishHP->SetFillAmount(fill);
  // Green and blue follow the bar: white at full, {1, 0.5, 0.5} at half, pure red when empty.
  fish.m_pUISpriteFishHP->color = eng::Color{1, fill, fill, 1};
}

template <class Fish>
void FishFightRules<Fish>::DamageDisplay() {
  Fish& fish = self();
  // Each hit restarts the display time, even when there is no label.
  fish.m_fDamageDisplayTime = 0;
  if (!fish.m_pUILabelDamage) return;
  fish.m_pUILabelDamage->gameObject()->SetActive(true);
  fish.m_pUILabelDamage->text = std::to_string(fish.m_nDamage);
}

template <class Fish>
void FishFightRules<Fish>::ShowTotalDamage() {
  Fish& fish = self();
  MultiGroupBundle& multi = fish.MyChar->MultiGroup;
  // Progress grows by half a unit a second, so the counter needs 2 seconds from the old total to
  // the new one: from 1000 to 3000 it shows 2000 after one second.
  fish.m_fTotalDamageTime += 0.5 * eng::Time::deltaTime();
  const auto from = static_cast<double>(multi.m_PreMultiTotalDamage);
  const auto to = static_cast<double>(multi.m_MultiTotalDamage);
  const double shown = from + (to - from) * std::min(1.0, fish.m_fTotalDamageTime);
  // Within 10 of the target counts as arrived. The new total becomes the next starting point, and
  // the progress must restart with it.
  if (shown >= to - 10) {
    multi.m_PreMultiTotalDamage = multi.m_MultiTotalDamage;
    fish.m_fTotalDamageTime = 0;
  }
  if (fish.m_pUILabelDistance) {
    fish.m_pUILabelDistance->text = Tenths(static_cast<float>(shown / Fish::kTotalDamageUnit)) + "K";
  }
}

template <class Fish>
float FishFightRules<Fish>::HpShare() const {
  return static_cast<float>(self().m_nHp) / static_cast<float>(std::max(1, self().m_nMaxHp));
}

template <class Fish>
float FishFightRules<Fish>::AttackInterval() const {
  // Seconds between hits for OnDamage and a divisor of all rates in MoveAlongLine.
  const float interval = self().playerVM->GetAttackSpeed();
  if (interval > 0) return interval;
  Log::Error(LogCategory::Contents, "Attack interval " + std::to_string(interval) + " is not positive; using " +
                                        std::to_string(kMinAttackInterval));
  return kMinAttackInterval;
}

template <class Fish>
float FishFightRules<Fish>::TreasureBuff(std::size_t index) const {
  // A missing entry counts as no buff. Index 0 adds flat damage, 1 reel speed and 2 a percentage
  // of damage.
  const auto& buffs = self().MyChar->TreasureBookGroup.m_wTreasureBuff;
  return index < buffs.size() ? static_cast<float>(buffs[index]) : 0.0f;
}

template <class Fish>
int FishFightRules<Fish>::MapId() const {
  return self().MyChar ? self().MyChar->MapInfoGroup.m_wMapID : 0;
}

template <class Fish>
int FishFightRules<Fish>::MatchHp() const {
  // Goes below 0 when the players dealt more than the maximum, such as 1000 - 1500 = -500. The
  // lower bound keeps the 64-bit result within int.
  const std::int64_t left = self().m_nMaxHp - self().MyChar->MultiGroup.MultiAllPlayerTotalDamage();
  return static_cast<int>(std::max<std::int64_t>(left, std::numeric_limits<int>::min()));
}

template <class Fish>
int FishFightRules<Fish>::PlayerLevel() const {
  return self().playerVM ? self().playerVM->GetLevel() : 0;
}

// ---- damage ----

template <class Fish>
void FishFightRules<Fish>::OnDamage() {
  Fish& fish = self();
  // Called per frame, but a hit lands only once the interval has filled up; time beyond it is
  // dropped.
  fish.m_fAttackTime += eng::Time::deltaTime();
  float interval = AttackInterval();
  if (fish.VSMode && fish.m_pEventMgr && fish.m_pEventMgr->m_fPowerStrike == -1) interval *= fish.m_fCrazyValue;
  if (fish.m_fAttackTime < interval) return;
  fish.m_fAttackTime = 0;
  // Counts hits, not seconds, despite its name: every 31st hit of a match raises the base of all
  // later damage by 1000.
  if (fish.VSMode && ++fish.m_fMultiGameTime > 30) {
    fish.m_fMultiGameTime = 0;
    fish.m_fMultiTimeDmg += 1000;
  }
  // The order matters: the first cap limits the raw roll, then match, tension stop and power
  // strike bonuses are added, and FinalCap bounds their sum.
  int damage = CapDamage(RawDamage());
  if (fish.VSMode) damage += fish.MyChar->MultiGroup.m_MultiAddDamage;
  if (fish.m_pEventMgr && fish.m_pEventMgr->m_flagTensionStop) {
    damage = static_cast<int>(static_cast<float>(damage) * 1.1f);
  }
  DealDamage(FinalCap(PowerStrike(damage)));
}

template <class Fish>
int FishFightRules<Fish>::RawDamage() const {
  const Fish& fish = self();
  const PlayerViewModel& player = *fish.playerVM;
  const BaseViewModel* fight = fish.FightModel();
  // With c = 100, wDP 10, equal levels and no boosts, base is 100 * 110 / 110 = 100; a fourth
  // strike makes it 150, and the draw adds 0 to 9.
  const float c = fish.MyChar->SmeltingGroup.m_wUAtk + static_cast<float>(player.GetAttack()) +
                  player.GetRodDamage() + fish.AttackSumBuff();
  const float k = StrikeFactor(fight ? fight->m_nStrikingCount : 0);
  const auto fishLevel = static_cast<float>(fish.m_pFishInfo.level);
  // A row's defence or level far below zero must not turn a divisor to 0 or below.
  const float defence = std::max(1.0f, static_cast<float>(fish.m_pFishInfo.wDP + 100));
  const float base = c * 110 / defence + TreasureBuff(0) * 100 + static_cast<float>(player.GetPowerUpCounter()) * 2;
  // Each counter is worth 0.2% and each point of the third treasure buff 15%, added to the strike
  // factor rather than multiplied with it.
  const float share = k + (static_cast<float>(player.GetSDamageUpCounter()) * 0.2f + TreasureBuff(2) * 15) / 100;
  const float level = (static_cast<float>(PlayerLevel()) + 100) / std::max(1.0f, fishLevel + 100);
  return static_cast<int>(fish.m_fMultiTimeDmg + base * level * share + static_cast<float>(Draw(0, 9)));
}

template <class Fish>
int FishFightRules<Fish>::CapDamage(int damage) const {
  const auto maxHp = static_cast<float>(self().m_nMaxHp);
  const auto map = static_cast<float>(MapId());
  // Keeps a strong player from ending the fight in a few hits. With 2000 hit points on map 1 the
  // limit is 100; anything above is redrawn as 95 + 0 to 9.
  if (maxHp / (map + 19) < static_cast<float>(damage)) damage = Draw(0, 9) + static_cast<int>(maxHp / (map + 20));
  return damage;
}

template <class Fish>
int FishFightRules<Fish>::PowerStrike(int damage) const {
  const Fish& fish = self();
  const EventMgr* events = fish.m_pEventMgr.get();
  const BaseViewModel* fight = fish.FightModel();
  // Needs a tug, the strike flag of both event manager and fight, and a power strike of exactly 1.
  // A crazy strike (-1) therefore returns the damage unchanged.
  if (!events || !events->m_flagStriking || !fish.m_flagTug || !fight || !fight->m_flagStriking ||
      events->m_fPowerStrike != 1) {
    return damage;
  }
  // Falls with striking distance: 1 gives 1.0 and 11 gives 0.
  const float g = (11 - events->m_fStrikingDistance) / 10;
  const float strike = fish.playerVM->GetStrkingDamage() + fish.MyChar->SmeltingGroup.m_wUStkDmg;
  const float lessLevel = strike - 2 * static_cast<float>(fish.m_pFishInfo.level);
  const auto d = static_cast<float>(damage);
  // For a lure at distance 1, strike 50 against a level 10 fish leaves 30, so damage is multiplied
  // by 1 + 1 + 0.3 = 2.3.
  if (fish.MyChar->GameSystemGroup.m_wLureEffect && !fish.VSMode) {
    return static_cast<int>(d * (g + 1 + lessLevel / 100));
  }
  return static_cast<int>(d * (g + (Fish::kPlainStrikeLessLevel ? lessLevel : strike) / 100));
}

template <class Fish>
int FishFightRules<Fish>::FinalCap(int damage) const {
  const Fish& fish = self();
  const auto maxHp = static_cast<float>(fish.m_nMaxHp);
  const auto map = static_cast<float>(MapId());
  // A smaller divisor allows bigger hits, and the first matching case wins: lure, then special
  // buff, then match. With 2000 hit points on map 1 the limits are about 133, 118 and 69, against
  // 100 otherwise.
  float over = map + 19;
  float to = map + 20;
  if (fish.MyChar->GameSystemGroup.m_wLureEffect) {
    over = map + 14;
    to = map + 15;
  } else if (fish.playerVM->GetOnSpecialBuff()) {
    over = map + 16;
    to = map + 17;
  } else if (fish.VSMode) {
    over = map * 10 + 19;
    to = map * 10 + 20;
  }
  if (static_cast<float>(damage) > maxHp / over) damage = Draw(0, 9) + static_cast<int>(maxHp / to);
  return damage;
}

template <class Fish>
void FishFightRules<Fish>::DealDamage(int damage) {
  Fish& fish = self();
  // A negative result becomes 0 and still counts as a hit: it is shown and reported.
  if (damage < 1) damage = 0;
  // A fish without hit points ignores further hits, so outside a match its death is reported once.
  if (fish.m_nHp < 1) return;
  fish.m_nDamage = damage;
  DamageDisplay();
  if (fish.VSMode) fish.AddMatchDamage(damage);
  else fish.m_nHp -= damage;
  Report(kCallHit);
  fish.m_nEventFishHp += damage;
  // Events come after a fixed share of the maximum: level 10 gives 30 steps, so 3000 hit points
  // mean one per 100 damage. Damage beyond a step is not carried over.
  const float perStep = std::max(1.0f, static_cast<float>(fish.m_pFishInfo.level) * 0.5f + 25);
  const auto step = static_cast<int>(static_cast<float>(fish.m_nMaxHp) / perStep);
  if (fish.m_nEventFishHp >= step) {
    fish.m_nEventFishHp = 0;
    Report(kCallEventStep);
  }
  if (fish.m_nHp <= 0) {
    // Stored before the report; MoveAlongLine draws the dead fish in at a speed based on it.
    fish.m_fDieDistance = fish.m_fDistance;
    Report(kCallDied);
  }
}

template <class Fish>
void FishFightRules<Fish>::Report(int id) {
  if (BaseViewModel* fight = self().FightModel()) fight->OnCallBackResult(id, nullptr);
}

template <class Fish>
void FishFightRules<Fish>::SetFishHP(float fraction) {
  Fish& fish = self();
  // Adds a share of the maximum rather than setting it: 0.3 of 1000 heals 300, never above full.
  fish.m_nHp = std::min(fish.m_nMaxHp, fish.m_nHp + static_cast<int>(static_cast<float>(fish.m_nMaxHp) * fraction));
}

// ---- movement along the line ----

template <class Fish>
void FishFightRules<Fish>::UpdateFishDistance() {
  const float dt = eng::Time::deltaTime();
  if (self().VSMode) {
    UpdateMatchDistance(dt);
    return;
  }
  // The depth follows the distance unless a strike has already set it itself, which a false return
  // signals.
  if (MoveAlongLine(dt)) ApplyDepthRule();
}

template <class Fish>
bool FishFightRules<Fish>::MoveAlongLine(float dt) {
  Fish& fish = self();
  const PlayerViewModel& player = *fish.playerVM;
  const BaseViewModel* fight = fish.FightModel();
  const EventMgr* events = fish.m_pEventMgr.get();
  const tbl_fishInfo& row = fish.m_pFishInfo;
  const float S = fight ? fight->m_pShakePlusDistance : 0;
  const auto D = static_cast<float>(row.wDexterity);
  const auto Q = static_cast<float>(row.nRarity);
  const auto L = static_cast<float>(row.level);
  const float A = AttackInterval();
  const float Up = events ? events->m_fDistanceUp : 0;
  const float map = static_cast<float>(MapId());
  const float str = static_cast<float>(player.GetStr() - row.wStrength);
  // Strength advantage, weighted by map: 20 points on map 2 give 2, which speeds up the pull and
  // slows the run. It turns negative when the fish is stronger.
  const float o = str / 20 * map;
  const float u = (static_cast<float>(PlayerLevel()) - L + 5) / 10;
  const float E = std::min(map, 5.0f);
  const float reel = player.GetRollingRealSpeed() + fish.MyChar->SmeltingGroup.m_wURealSpeed;
  const auto speedUps = static_cast<float>(player.GetReelSpeedUpCounter());
  const float R = reel / 100 + TreasureBuff(1) / 10 + speedUps * 0.001f;
  const float strikeReel = reel + fish.ReelSpeedBuff();
  // The clamp stops gear and strength from dominating the strike pull in either direction.
  const float d = std::clamp(strikeReel / 10 + TreasureBuff(1) + speedUps * 0.01f + str / 10 * 3, -0.5f, 1.5f);
  // Extra pull for fish of rarity 2 or less on the first map.
  const float e = (Q <= 2 && MapId() == 1) ? 1.5f : 0.0f;
  // Slows the fish's run: block and escape upgrades of 40 together leave 0.8 of it.
  const float f = 1 - (player.GetFishBlock() + fish.MyChar->SmeltingGroup.m_wUEscape) / 200;
  const float reverseA = events ? events->m_fReverseA : 1;
  // While reverse is negative the pull in two of the health bands shrinks to a thousandth and
  // changes sign, so a tug there gains next to nothing.
  const float h = reverseA < 0 ? reverseA * 0.001f : 1;
  const float T = fish.m_fTimeControlValue;
  const float step = dt * kRate / 60 / A;
  const bool alive = fish.m_nHp > 0;
  const bool tug = fish.m_flagTug;
  float& distance = fish.m_fDistance;
  fish.m_fGameTime += dt;
  if (fish.m_fGameTime > kStrengthenAfter) {
    fish.m_fGameTime = 0;
    fish.m_fTimeControlValue += 1;
  }
  // A living fish gains line even against a tug, only more slowly with one. A dead one comes in
  // when tugged and otherwise stays put.
  if (events && events->m_flagTensionStop) {
    if (alive) distance += (tug ? 0.5f * D : f * 1.5f * D) * step;
    else if (tug) distance -= 0.5f * fish.m_fDieDistance * step;
    return true;
  }
  if (events && events->m_flagStriking) {
    const bool strikeTug = tug && fight && fight->m_flagStriking;
    float M = 0;
    if (strikeTug) {
      const auto strikes = static_cast<float>(fight->m_nStrikingCount);
      const float K = events->m_fPowerStrike < 0 ? strikes * 0.5f + 1.5f : 1.0f;
      // Negative, so the fish is drawn in. With d and striking distance 0, one strike and
      // dexterity 5, the bracket is -1 - 1.4 * 5 = -8; a crazy strike scales it by K, 2.5 at count
      // 2.
      M = K * (-1 - (d + strikes / 10 + 1.3f + events->m_fStrikingDistance / 10) * D) / 60 / A;
      distance += M * dt * kRate;
      // Must run before the tail below shifts the depth by M; the false return keeps the caller
      // from overwriting that shift.
      ApplyDepthRule();
    } else if (alive) {
      M = 2 * D / 60 / A;
      distance += M * dt * kRate;
    } else {
      if (tug) distance -= 0.5f * fish.m_fDieDistance * step;
      return true;
    }
    // The strike tail: the fish also comes up while the line is short.
    if (distance < fish.m_fStartDistance) fish.m_vFishPos.z += M / 11.5f * dt * kRate;
    if (distance < 1.5f) distance = 0;
    return false;
  }
  // Picks the speeds by remaining hit points: in applies while tugging, out while not. With rarity
  // 5, dexterity 4 and the other terms 0, a fresh fish comes in at 2 and runs at 6 times its run
  // factor. Below 10% the pull gains 20 per map up to map 5, so a weak fish is landed quickly.
  const float H = HpShare();
  const float run = f * (Up + 1);
  float in = 0;
  float out = 0;
  if (!alive) {
    in = fish.m_fDieDistance / 3;
    out = f * 0.1f * D * (Up + 1);
    // The tension rules read this: 2 lowers the reeling factor by 0.2 and makes the gauge sink
    // faster on release.
    fish.m_fHpDistance = 2;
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
    fish.m_fHpDistance = 1;
  } else {
    in = 20 * E + e + S + D;
    // The strength difference no longer counts here; only dexterity drives this last, slower run.
    out = f * 0.6f * D * (Up + 1);
    fish.m_fHpDistance = 2;
  }
  distance += (tug ? -in : out) * step;
  return true;
}

template <class Fish>
void FishFightRules<Fish>::ApplyDepthRule() {
  Fish& fish = self();
  const float v = fish.m_fMaxVFos;
  // Beyond b the fish stays at its far depth; nearer, depth falls in a straight line to the
  // landing depth at distance 0. A start distance of 13 gives b = 20, so distance 10 is halfway.
  const float b = fish.m_fStartDistance * 20 / 13;
  fish.m_vFishPos.z = fish.m_fDistance >= b ? v : fish.m_fDistance * (v - kLandingDepth) / b + kLandingDepth;
  // A last stretch shorter than the landing depth counts as fully reeled in.
  if (fish.m_fDistance < kLandingDepth) fish.m_fDistance = 0;
}

template <class Fish>
void FishFightRules<Fish>::UpdateMatchDistance(float dt) {
  Fish& fish = self();
  float& distance = fish.m_fDistance;
  // In a match the share of line out (g) follows the share of hit points left (p), so damage
  // rather than reeling brings the fish closer. The minimum of 1 protects the division.
  const float maxLine = std::max(fish.m_fMaxLineDistance, 1.0f);
  const float p = HpShare();
  const float g = distance / maxLine;
  const float s = maxLine / 1000;
  const bool alive = fish.m_nHp > 0;
  fish.m_fDieDistance = distance;
  if (p > g) {
    // The line is already shorter than the hit points allow: a tug merely holds a living fish, and
    // letting go lets it drift out.
    if (!fish.m_flagTug) distance += s * dt;
    else if (!alive) distance -= distance * dt * kRate;
  } else if (fish.m_flagTug) {
    distance -= (alive ? s : distance) * dt * kRate;
  } else if (g >= p + 0.05f) {
    // More than 5% of the line too far out, it comes in even without a tug: g 0.6 with p 0.5 does,
    // g 0.52 drifts out. The margin separates the two movements.
    distance -= s * dt * kRate;
  } else {
    distance += s * dt;
  }
  if (distance <= fish.m_fStartDistance) fish.m_vFishPos.z = g * (fish.m_fMaxVFos - kLandingDepth) + kLandingDepth;
}

// ---- status and effects ----

template <class Fish>
void FishFightRules<Fish>::ChangeStatus(int nStatus) {
  Fish& fish = self();
  fish.m_nStatus = nStatus;
  if (nStatus == kFight) {
    if (eng::Transform* body = fish.FishTransform()) body->SetLocalRotation(eng::Quaternion::Euler(0, 180, 0));
    fish.m_fFishDirTime = Draw(1, 3);
  } else if (nStatus == kRunOut) {
    // The body jumps to the starting depth at once, while the field then takes the far depth for
    // the next placement. The distance starts at level + 10, so a level 5 fish begins at 15.
    fish.m_vFishPos.z = kRunOutFrom;
    PlaceFish();
    fish.m_vFishPos.z = fish.m_fMaxVFos;
    fish.m_fDistance = static_cast<float>(fish.m_pFishInfo.level) + 10;
  }
}

template <class Fish>
void FishFightRules<Fish>::SpawnEffect(const std::string& templateName) {
  eng::Transform* body = self().FishTransform();
  // An empty template name means no effect. The effect is placed where the fish is now and does
  // not become its child.
  if (templateName.empty() || !body) return;
  if (eng::GameObject* effect = eng::Instantiate(templateName)) effect->transform()->SetPosition(body->position());
}

template <class Fish>
void FishFightRules<Fish>::FishEventJump() {
  Fish& fish = self();
  eng::Transform* body = fish.FishTransform();
  if (!body) return;
  body->SetLocalRotation(eng::Quaternion::Euler(0, fish.m_fFishSpeed < 0 ? 270 : 90, 0));
  SpawnEffect(fish.m_pJumpEffect);
  if (fish.m_pMoveEffect) fish.m_pMoveEffect->SetActive(false);
  fish.JumpSounds(false);
  PlayJump(false);
  // The delays hang on the clip length and the ids are the cases of JumpStep. A clip of 1.5
  // seconds gives the splash at 1.0, the turn back at 1.5 and the move effect at 2.5.
  const float j = ClipLength(Fish::kJumpClip);
  fish.Schedule(1, j);
  fish.Schedule(2, j + 1);
  fish.Schedule(5, j / 1.5f);
}

template <class Fish>
void FishFightRules<Fish>::FishFailJump() {
  Fish& fish = self();
  eng::Transform* body = fish.FishTransform();
  if (!body) return;
  fish.JumpSounds(true);
  SpawnEffect(fish.m_pJumpEffect);
  if (fish.m_pMoveEffect) fish.m_pMoveEffect->SetActive(false);
  if (fish.m_pLookTarget) eng::Destroy(fish.m_pLookTarget.get());
  // The fish is gone from here on, so unlike the event jump nothing brings the move effect back.
  // Step 3 adds a second jump effect when the first clip ends, as the queued jump begins.
  fish.m_nStatus = kEscaped;
  body->SetRotation(eng::Quaternion::Euler(0, -180, 0));
  PlayJump(true);
  const float j = ClipLength(Fish::kJumpClip);
  fish.Schedule(3, j);
  fish.Schedule(6, j / 1.5f);
}

template <class Fish>
void FishFightRules<Fish>::PlayJump(bool twice) {
  Fish& fish = self();
  if (!fish.m_pAnimation) return;
  fish.m_pAnimation->Play(Fish::kJumpClip);
  // Queued, so it starts once the first jump is over: a second leap for an escape, swimming
  // otherwise.
  fish.m_pAnimation->PlayQueued(twice ? Fish::kJumpClip : Fish::kSwimClip);
}

template <class Fish>
void FishFightRules<Fish>::JumpStep(int id) {
  // Receives the ids set by the two jumps: 1, 2 and 5 belong to the event jump, 3 and 6 to the
  // escape. Other ids are ignored.
  Fish& fish = self();
  switch (id) {
    case 1:
      if (eng::Transform* body = fish.FishTransform()) body->SetRotation(eng::Quaternion::Euler(0, 180, 0));
      break;
    case 2:
      if (fish.m_pMoveEffect) fish.m_pMoveEffect->SetActive(true);
      break;
    case 3: SpawnEffect(fish.m_pJumpEffect); break;
    case 5:
    case 6: SpawnEffect(fish.m_pSplashEffect); break;
    default: break;
  }
}

template <class Fish>
void FishFightRules<Fish>::CatchFish() {
  Fish& fish = self();
  eng::Transform* body = fish.FishTransform();
  if (!body) return;
  if (fish.m_pFishPosAni) {
    // Once attached with a zero offset and no turn of its own, the fish is carried by the anchor's
    // animation.
    body->SetParent(fish.m_pFishPosAni->transform(), false);
    body->SetLocalPosition(eng::Vector3::zero());
    body->SetLocalRotation(eng::Quaternion::identity());
    if (auto* anchor = fish.m_pFishPosAni->template GetComponent<eng::Animation>()) anchor->Play("FishPosAni");
  }
  if (fish.m_pAnimation) fish.m_pAnimation->Play(Fish::kStruggleClip);
  if (fish.m_pLookTarget) eng::Destroy(fish.m_pLookTarget.get());
}

template <class Fish>
void FishFightRules<Fish>::SetFishViewMode() {
  Fish& fish = self();
  eng::Transform* body = fish.FishTransform();
  if (!body) return;
  // A layer belongs to a single object, so the children have to be switched as well.
  eng::Layers::SetLayerRecursively(*body->gameObject(), eng::Layers::NameToLayer("UI"));
  body->SetPosition(eng::Vector3::zero());
  if (fish.m_pAnimation) fish.m_pAnimation->Play(Fish::kIdleClip);
  body->SetPosition(Fish::kViewPosition);
  body->SetRotation(eng::Quaternion::Euler(0, 135, 0));
}

template <class Fish>
void FishFightRules<Fish>::PlayCatchStruggle() {
  Fish& fish = self();
  if (!fish.m_pAnimation) return;
  fish.m_pAnimation->Play(Fish::kStruggleClip);
  fish.m_pAnimation->PlayQueued(Fish::kIdleClip);
}

template <class Fish>
void FishFightRules<Fish>::PlayJumpEffect() {
  // Pairs the effect with its sound, whereas the scheduled steps spawn the effect alone.
  SpawnEffect(self().m_pJumpEffect);
  BF_Sound::Instance().PlayEffect(eSound::FX_Water_Jump);
}

template <class Fish>
void FishFightRules<Fish>::PlayJumpEndEffect() {
  SpawnEffect(self().m_pSplashEffect);
  BF_Sound::Instance().PlayEffect(eSound::FX_Water_Splash);
}

template <class Fish>
float FishFightRules<Fish>::ClipLength(const std::string& name) const {
  // A missing clip gives 0, which makes the steps timed by it due immediately.
  const eng::AnimationClip* clip = self().m_pAnimation ? self().m_pAnimation->GetClip(name) : nullptr;
  return clip ? clip->length() : 0.0f;
}

// The template bodies exist only in this source file, so each fish class that uses them needs a
// line here or it will not link.
template class FishFightRules<FishObject>;
template class FishFightRules<FishViewModel>;
