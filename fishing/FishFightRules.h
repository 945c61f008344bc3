#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "data/tables/tbl_fishInfo.h"
#include "engine/core/Transform.h"
#include "fishing/SettingFishData.h"

class BaseViewModel;
class EventMgr;

// The rules of the hooked fish that the scene's fish object and its model twin share: hit points,
// damage, the pull along the line, status changes and the HUD. `Fish` holds the fields by their
// names and answers the few hooks where the two differ:
//   FishTransform()       the fish's scene transform, null when it has none
//   FightModel()          the fight model the callbacks go to and whose strike state counts
//   AttackSumBuff()       the last term of the attack sum
//   ReelSpeedBuff()       an extra reel speed in the strike term of the pull
//   AddMatchDamage(n)     a hit in a match
//   kPlainStrikeLessLevel the plain power strike also takes 2 x fish level off the strike damage
//   kSixthClipPath        the resource of the sixth clip
//   kTotalDamageUnit      the match damage counter divides the damage by this before its "K"
//   kJumpClip, kSwimClip, kStruggleClip, kIdleClip, kViewPosition
//                         the clips it plays and where the result card shows it
//   JumpSounds(escape)    the sounds of a jump, of an escape when `escape`
//   Schedule(id, s)       a time schedule that calls its OnCallBackResult
// Depth z runs from 2.5 (at the boat) to m_fMaxVFos (far away); rates are per 1/60 s.
template <class Fish>
class FishFightRules {
 public:
  // Movement status.
  static constexpr int kApproach = 0;
  static constexpr int kRunOut = 1;
  static constexpr int kFight = 2;
  static constexpr int kLanded = 3;
  static constexpr int kEscaped = 4;

  // Callback ids the fish raises on the fight model.
  static constexpr int kCallHit = 1000;
  static constexpr int kCallEventStep = 1001;
  static constexpr int kCallLanded = 1100;
  static constexpr int kCallDied = 1202;

  static constexpr float kLandingDepth = 2.5f;

  void SetEventMgr(std::shared_ptr<EventMgr> eventMgr) { self().m_pEventMgr = std::move(eventMgr); }
  void TugStatus(bool flagTug) { self().m_flagTug = flagTug; }
  void ChangeStatus(int nStatus);
  // Heals by a share of max HP, never past it.
  void SetFishHP(float fraction);
  // The fish jumps at an event; turning back, the wake and the splash follow on schedules.
  void FishEventJump();
  // The fish jumps away off the line and is lost.
  void FishFailJump();
  // Landing: the fish goes to the landing anchor and struggles there.
  void CatchFish();
  // The result card: the fish moves to the interface layer, idle, turned to the camera.
  void SetFishViewMode();
  void PlayCatchStruggle();
  void PlayJumpEffect();
  void PlayJumpEndEffect();
  void DamageDisplay();

  bool FishDie() const { return self().m_nHp <= 0; }
  eng::Transform* GetMouthDummy() const { return self().m_pMouthDummy.get(); }
  tbl_fishInfo GetFishTemplate() const { return self().m_pFishInfo; }

  // The steps of one fight frame, public for the fight model's tests and the match page.
  void OnDamage();
  void UpdateFishDistance();
  void ShowTotalDamage();
  void FishScale();

 protected:
  static constexpr float kRate = 60.0f;  // rates are per 1/60 s
  static constexpr float kRunOutFrom = 10.0f;

  // The part of the set-up both share: mouth, look target, landing anchor, the fish itself and
  // the line's end.
  void LoadFish(const SettingFishData& data);
  // Copies the row and sets the fish up from it; Fish::SetFishUI takes the HUD handles.
  void SetFish(const SettingFishData& data);
  void SetFishInfo();
  void SetFishAnimation();
  void StoreHudHandles(const SettingFishData& data);
  void SetFishEffect(const SettingFishData& data);
  void ApplyDepthRule();
  void PlaceFish();
  void ShowDistanceLabel();
  void RefreshHpBar();
  void SpawnEffect(const std::string& templateName);
  // The jump steps of the schedules: 1 turn back, 2 wake on, 3 jump effect, 5 and 6 splash.
  void JumpStep(int id);
  void Report(int id);
  float ClipLength(const std::string& name) const;
  // The attack interval, never 0 or below, so the rates stay finite.
  float AttackInterval() const;
  float HpShare() const;
  int MapId() const;
  // The shared fish's HP in a match: its maximum less the whole room's damage.
  int MatchHp() const;
  bool IsWhale() const { return self().m_pFishInfo.nType_Fish_Animation == 2; }
  static eng::Transform* FindNamed(eng::Transform* root, std::string_view name);

 private:
  Fish& self() { return static_cast<Fish&>(*this); }
  const Fish& self() const { return static_cast<const Fish&>(*this); }
  int RawDamage() const;
  int CapDamage(int damage) const;
  int PowerStrike(int damage) const;
  // The last cap, by what is running: the lure effect, the special buff, a match.
  int FinalCap(int damage) const;
  void DealDamage(int damage);
  // One frame of the line distance outside match mode; false when the depth rule is skipped.
  bool MoveAlongLine(float dt);
  void UpdateMatchDistance(float dt);
  void PlayJump(bool twice);
  float TreasureBuff(std::size_t index) const;
  int PlayerLevel() const;
};
