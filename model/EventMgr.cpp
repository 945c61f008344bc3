/*
 * Runs the special moments of a fight with a fish, such as strikes, tension stops and buffs, from
 * a rising score. AdvanceFightTime turns time into points, PlusEventScore adds them, and OnBuff
 * picks an event by the score or moves the score elsewhere. An event sets its fields and
 * m_flagEvent, sends a message to the view model and schedules its end; OnCallBackResult gets the
 * same score back and undoes the event. While m_flagEvent is set the score stands still, so events
 * do not overlap. EventReset restores the resting values and cancels a pending end.
 */
#include "model/EventMgr.h"

#include <utility>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/services/Random.h"
#include "fishing/BaseViewModel.h"
#include "fishing/FishObject.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"

using BaseFrame::BF_App;

namespace {

// Uniform whole number from a to b, both ends included.
int DrawInclusive(int a, int b) { return eng::Random::Range(a, b + 1); }

// The effect figures are offsets: QuarterGroup and MapGroup add a draw that starts at 0.1 before
// they take effect.
constexpr EventMgr::QuarterGroupBuffs kGroupA{0.5f, 1.3f, 1.5f, 1.0f, -0.5f, {2, 3}};
constexpr EventMgr::QuarterGroupBuffs kGroupC{0.5f, 3.0f, 1.7f, 2.0f, -0.9f, {3, 5}};
constexpr EventMgr::MapGroupBuffs kGroupB{0.4f, 2.0f, {3, 4}, -0.7f, {2, 4}, 1.5f, 0.25f};
constexpr EventMgr::MapGroupBuffs kGroupD{0.3f, -0.9f, {4, 5}, -0.9f, {4, 5}, 3.0f, 0.5f};

}  // namespace

EventMgr::EventMgr(BaseViewModel* pUI, FishObject* pFish, std::string name)
    : EventMgr(pUI, pFish, std::move(name), BF_App::Ioc().GetInstance<PlayerViewModel>()) {}

EventMgr::EventMgr(BaseViewModel* pUI, FishObject* pFish, std::string name,
                   std::shared_ptr<PlayerViewModel> playerVm)
    : MyChar(std::move(playerVm)), m_pUI(pUI), m_pFish(pFish), m_name(std::move(name)) {
  if (m_pFish && MyChar) {
    // A stronger fish delays the events by a point and a weaker one brings them forward. Fish
    // level 12 against player level 10 gives 1, so the event for 5 comes at score 6.
    const int fishLevel = m_pFish->m_pFishInfo.level;
    const int playerLevel = MyChar->GetLevel();
    m_nCorrection = fishLevel > playerLevel ? 1 : fishLevel < playerLevel ? -1 : 0;
  }
}

// ---- score ----

void EventMgr::PlusEventScore() {
  if (m_flagEvent) return;
  FishObject* fish = m_pFish.get();
  // A fish below 5 % of its HP gets no more events: with a maximum of 1000, 50 still counts and 49
  // does not.
  if (!fish || fish->m_nMaxHp * 0.05 > fish->m_nHp) return;
  ++m_nEventScore;
  OnBuff(m_nEventScore - m_nCorrection);
  // OnBuff may have drawn nothing or just moved the score, so the flag tells whether an event
  // really began.
  if (m_flagEvent) fish->FishEventJump();
}

void EventMgr::AdvanceFightTime(double& fightingTime, double dt) {
  fightingTime += dt;
  if (fightingTime <= kScoreTickSeconds) return;
  // The excess is dropped, not carried over, so one long frame gives a single point at most.
  fightingTime = 0;
  PlusEventScore();
}

void EventMgr::OnBuff(int nEventScore) {
  // The factor lengthens strikes only; tension stops and buffs keep their written times.
  const float b = DurationFactor();
  switch (nEventScore) {
    case 5:
      // A draw of 2 starts nothing, so one time in three this score passes quietly.
      switch (DrawInclusive(0, 2)) {
        case 0: TensionStop(nEventScore, 3); break;
        case 1: Strike(nEventScore, b * 3); break;
        default: break;
      }
      break;
    case 9: GroupA(nEventScore); break;
    case 13:
      switch (DrawInclusive(0, MatchMode() ? 1 : 2)) {
        case 0: TensionStop(nEventScore, 3.5f); break;
        case 1: Strike(nEventScore, b * 3.5f); break;
        default:
          m_fStrikingDistance = 5;
          Strike(nEventScore, b * 3.5f);
          break;
      }
      break;
    case 15: FarReverseOrJump(nEventScore, -3.5f, 17); break;
    case 18: Strike(nEventScore, b * 3); break;
    case 22:
      // Fish of rarity 1 or less on maps up to 5 do not get past 22: they go back to 7 and meet
      // group A again at 9.
      if (FishRarity() <= 1 && MapId() <= 5) {
        m_nEventScore = 7;
      } else {
        GroupA(nEventScore);
      }
      break;
    case 25: LineFarStrike(nEventScore, b * 3.5f, false); break;
    case 30: FarReverseOrJump(nEventScore, -3.5f, 34); break;
    case 35:
      if (DrawInclusive(0, 1) == 0) {
        TensionStop(nEventScore, 3);
      } else {
        Strike(nEventScore, b * 3.5f);
      }
      break;
    case 41: GroupB(nEventScore); break;
    case 44: FarReverseOrJump(nEventScore, -3.5f, 46); break;
    case 47: RareStrikeOrJump(nEventScore, 3, 5, 20, b); break;
    case 53: LineFarStrike(nEventScore, b * 4, false); break;
    // Off the far maps this jump passes over 62 as well, and the next event is the one at 67.
    case 60: FarReverseOrJump(nEventScore, -3.5f, 65); break;
    case 62: DeepReverseOrJump(nEventScore, 65); break;
    case 67: GroupC(nEventScore); break;
    case 73: Strike(nEventScore, b * 3.5f); break;
    case 77: FarReverseOrJump(nEventScore, -4, 79); break;
    case 80:
      if (DrawInclusive(0, 1) == 0) GroupC(nEventScore);
      break;
    case 86: RareStrikeOrJump(nEventScore, 4, 3, 45, b); break;
    case 93: LineFarStrike(nEventScore, b * 4.5f, true); break;
    case 99: FarReverseOrJump(nEventScore, -3.5f, 105); break;
    case 101: DeepReverseOrJump(nEventScore, 105); break;
    case 106:
      if (DrawInclusive(0, 1) == 0) Strike(nEventScore, b * 4.5f);
      break;
    case 113: GroupD(nEventScore); break;
    case 117: FarReverseOrJump(nEventScore, -3.5f, 121); break;
    case 119: DeepReverseOrJump(nEventScore, 121); break;
    case 122:
      if (DrawInclusive(0, 1) == 0) {
        TensionStop(nEventScore, 3);
      } else {
        Strike(nEventScore, b * 5);
      }
      break;
    // Long fights start over from 20, so the next event is the one at 22.
    case 124: m_nEventScore = 20; break;
    default: break;
  }
}

// ---- groups ----

void EventMgr::GroupA(int nEventScore) { QuarterGroup(nEventScore, kGroupA); }

void EventMgr::GroupB(int nEventScore) { MapGroup(nEventScore, kGroupB); }

void EventMgr::GroupC(int nEventScore) { QuarterGroup(nEventScore, kGroupC); }

void EventMgr::GroupD(int nEventScore) { MapGroup(nEventScore, kGroupD); }

// Groups A and C: a quarter each for fish power, tension up, distance and tension down.
void EventMgr::QuarterGroup(int nEventScore, const QuarterGroupBuffs& group) {
  fGroupValue = eng::Random::Range(0.1f, group.valueTop);
  const int d = DrawInclusive(1, 100);
  // Each draw gives one effect: 25 is still fish power, 26 tension up, 51 distance and 76 tension
  // down.
  if (d <= 25) {
    m_fFishPower = fGroupValue + group.fishPower;
  } else if (d <= 50) {
    m_fTensionUp = fGroupValue + group.tensionUp;
  } else if (d <= 75) {
    m_fDistanceUp = fGroupValue + group.distanceUp;
  } else {
    m_fTensionDown = fGroupValue + group.tensionDown;
  }
  const bool distance = d > 50 && d <= 75;
  StartGroupBuff(nEventScore, distance ? eng::Random::Range(4.0f, 5.0f)
                                       : eng::Random::Range(group.otherTime.min, group.otherTime.max));
}

// Groups B and D: the map decides how far the draw reaches; its top tenth gives the fish HP back.
void EventMgr::MapGroup(int nEventScore, const MapGroupBuffs& group) {
  fGroupValue = eng::Random::Range(0.1f, group.valueTop);
  const int top = GroupDrawTop();
  // A top of 60 allows only fish power and tension up, 90 adds distance and 100 the HP return; a
  // top of 0 gives fish power without a draw.
  const int d = top == 0 ? 1 : DrawInclusive(1, top);
  TimeRange time = group.powerTime;
  if (d <= 30) {
    m_fFishPower = fGroupValue + group.fishPower;
  } else if (d <= 60) {
    m_fTensionUp = fGroupValue + group.tensionUp;
    time = group.tensionUpTime;
  } else if (d <= 90) {
    m_fDistanceUp = fGroupValue + group.distanceUp;
    time = {4, 5};
  } else {
    RegainFishHp(group.hpShare);
    // The HP return has already acted at this point, so its event needs only a moment before the
    // score may go on.
    time = {0.1f, 0.1f};
  }
  StartGroupBuff(nEventScore, eng::Random::Range(time.min, time.max));
}

// Only groups A and C set tension down, so the reset for B and D leaves it out.
void EventMgr::ResetGroupA() {
  ResetGroupB();
  m_fTensionDown = 0;
}

// The distance factor goes back to 0, its resting value: the fish then moves at its base speed.
void EventMgr::ResetGroupB() {
  m_fFishPower = 1;
  m_fTensionUp = 0;
  m_fDistanceUp = 0;
}

void EventMgr::ResetGroupC() { ResetGroupA(); }

void EventMgr::ResetGroupD() { ResetGroupB(); }

// ---- ends ----

void EventMgr::OnCallBackResult(int nValue, eng::Object* /*pObject*/) {
  // nValue is the score that was given to ScheduleEnd, so this list must match the events OnBuff
  // starts. An event without an entry here would leave m_flagEvent set and stop the score until
  // EventReset.
  switch (nValue) {
    case 5:
    case 13:
    case 35:
    case 47:
    case 86:
      // These scores draw between a tension stop and a strike; the flags tell which one ran.
      if (!CloseTensionStop()) CloseStrike();
      break;
    case 122:
      CloseTensionStop();
      CloseStrike();
      break;
    case 9:
    case 22:
    case 67:
    case 80:
      ResetGroupA();
      EndGroupBuff();
      break;
    case 41:
    case 113:
      ResetGroupB();
      EndGroupBuff();
      break;
    case 15:
    case 30:
    case 44:
    case 60:
    case 62:
    case 77:
    case 99:
    case 101:
    case 117:
    case 119:
      if (m_fReverseA < 0) {
        m_fReverseA = 1;
        Send(kMsgBuffEnd);
        m_flagEvent = false;
      }
      break;
    case 18:
    case 73:
    case 106:
      m_flagStriking = false;
      Send(kMsgStrikeClose);
      m_flagEvent = false;
      break;
    case 25:
    case 53:
    case 93:
      // LineFarStrike may have set m_fPowerStrike to -1, and CloseStrike does not touch it, so it
      // is put back here.
      if (m_flagStriking) {
        CloseStrike();
        m_fPowerStrike = 1;
      }
      break;
    default: break;
  }
}

void EventMgr::EventReset() {
  // With a new owner the weak references held by earlier ends expire, so none of them can close an
  // event of the next fight.
  m_pEndOwner = std::make_shared<int>(0);
  m_nEventScore = 0;
  m_nAttackCount = 0;
  m_fFightingTime = 0;
  m_nAttackDamage = 0;
  m_fBuffTime = 0;
  m_fFishPower = 1;
  m_fTensionUp = 0;
  m_fDistanceUp = 0;
  m_fTensionDown = 0;
  m_fFishHpRecovery = 1;
  m_fDistance = 0;
  m_fStrikingDistance = 0;
  m_fReverseA = 1;
  m_fPowerStrike = 1;
  m_nCorrection = 0;
  fGroupValue = 0;
  m_flagTensionStop = false;
  m_flagStriking = false;
  m_flagEvent = false;
}

// ---- reads ----

float EventMgr::DurationFactor() const {
  if (!MyChar) return 1;
  // A capsule and a StkTime of 10 give 1.2 + 0.1 = 1.3, so the strike at score 5 runs for 3.9
  // instead of 3.
  float factor = MyChar->GetOnStkTimeCapsule() ? 1.2f : 1.0f;
  if (MyChar->GetStkTime() > 0) factor += MyChar->GetStkTime() * 0.01f;
  return factor;
}

int EventMgr::MapId() const { return m_pFish ? m_pFish->m_pFishInfo.nMap_ID : 0; }

int EventMgr::FishRarity() const { return m_pFish ? m_pFish->m_pFishInfo.nRarity : 0; }

bool EventMgr::MatchMode() const { return m_pFish && m_pFish->VSMode; }

bool EventMgr::FarMap() const { return MapId() > 2 || MatchMode(); }

bool EventMgr::DeepMap() const { return MapId() > 5 || MatchMode(); }

bool EventMgr::LineFar() const {
  if (MatchMode()) return true;
  if (!m_pFish || !MyChar) return false;
  const float lineUpgrade = MyChar->PlayerBundle->SmeltingGroup.m_wULine;
  // The upgrade counts as line: a length of 90 and an upgrade of 10 put the limit at 70.
  return m_pFish->m_fDistance > 0.7f * (MyChar->GetLineLength() + lineUpgrade);
}

int EventMgr::GroupDrawTop() const {
  // The match test comes first, so a match draws up to 60 on any map.
  if (MatchMode() || MapId() == 1) return 60;
  if (MapId() == 2) return 90;
  if (MapId() >= 3) return 100;
  return 0;
}

// ---- event steps ----

void EventMgr::Strike(int nEventScore, float fTime) {
  m_flagStriking = true;
  m_flagEvent = true;
  Send(kMsgStrikeOpen);
  ScheduleEnd(nEventScore, fTime);
}

void EventMgr::TensionStop(int nEventScore, float fTime) {
  m_flagTensionStop = true;
  m_flagEvent = true;
  Send(kMsgTensionStopStart);
  ScheduleEnd(nEventScore, fTime);
}

void EventMgr::Reverse(int nEventScore, float fReverse, float fTime) {
  // A fish that is not tugging lets the event pass, though its point is spent. fReverse must be
  // negative, because OnCallBackResult ends the event only when m_fReverseA is below 0.
  if (!m_pFish || !m_pFish->m_flagTug) return;
  m_fReverseA = fReverse;
  m_flagEvent = true;
  Send(kMsgBuffStart);
  ScheduleEnd(nEventScore, fTime);
}

void EventMgr::FarReverseOrJump(int nEventScore, float fReverse, int nJump) {
  if (FarMap()) {
    Reverse(nEventScore, fReverse, 0.25f);
  } else {
    // The target lies just before a later event, since PlusEventScore adds a point first: without
    // a correction, 15 jumps to 17 and the next point reaches 18.
    m_nEventScore = nJump;
  }
}

void EventMgr::DeepReverseOrJump(int nEventScore, int nJump) {
  if (!DeepMap()) {
    m_nEventScore = nJump;
  } else if (DrawInclusive(0, 1) == 0) {
    // On deep maps half the draws start nothing and leave the score where it is.
    Reverse(nEventScore, -4, 0.3f);
  }
}

void EventMgr::RareStrikeOrJump(int nEventScore, int nRarity, float fStopTime, int nJump, float fFactor) {
  if (FishRarity() < nRarity) {
    // This jump goes backwards: at 47 a fish of rarity 2 returns to 20 and repeats the stretch
    // from 22 on.
    m_nEventScore = nJump;
    return;
  }
  switch (DrawInclusive(0, 3)) {
    case 0: TensionStop(nEventScore, fStopTime); break;
    case 1: Strike(nEventScore, fFactor * 3.5f); break;
    case 2:
      m_fStrikingDistance = 6;
      Strike(nEventScore, fFactor * 4);
      break;
    default: break;
  }
}

void EventMgr::LineFarStrike(int nEventScore, float fTime, bool bPowerInMatch) {
  // With too little line out nothing starts and nothing jumps; the score simply goes on.
  if (!LineFar()) return;
  // On maps up to 5 a match gets the -1 only at score 93, where OnBuff passes true.
  if (MapId() > 5 || (bPowerInMatch && MatchMode())) m_fPowerStrike = -1;
  Strike(nEventScore, fTime);
}

void EventMgr::StartGroupBuff(int nEventScore, float fTime) {
  m_flagEvent = true;
  Send(kMsgBuffStart);
  ScheduleEnd(nEventScore, fTime);
}

void EventMgr::EndGroupBuff() {
  Send(kMsgBuffEnd);
  m_flagEvent = false;
}

void EventMgr::RegainFishHp(float fShare) {
  m_fFishHpRecovery = fShare;
  if (m_pFish) m_pFish->SetFishHP(fShare);
}

// The end belongs to this manager's current fight: after a reset or once the manager is gone
// (the next fish has its own), the pending end is dropped and reaches no fight model.
void EventMgr::ScheduleEnd(int nEventScore, float fTime) {
  // The reference has to be weak: a shared one would keep the owner alive, and the check in the
  // handler would not fail after a reset.
  std::weak_ptr<int> owner = m_pEndOwner;
  BF_App::CreateTimeSchedule(
      nEventScore, nullptr,
      [this, owner](int id, eng::Object* object) {
        if (!owner.expired()) OnCallBackResult(id, object);
      },
      fTime, "TimeScheduleDelegate");
}

void EventMgr::Send(int nMessage) const {
  if (m_pUI) m_pUI->OnCallBackResult(nMessage, nullptr);
}

// The result says whether a stop was running, so that OnCallBackResult can try CloseStrike when
// none was.
bool EventMgr::CloseTensionStop() {
  if (!m_flagTensionStop) return false;
  m_flagTensionStop = false;
  Send(kMsgTensionStopEnd);
  m_flagEvent = false;
  return true;
}

bool EventMgr::CloseStrike() {
  if (!m_flagStriking) return false;
  m_flagStriking = false;
  Send(kMsgStrikeClose);
  m_flagEvent = false;
  return true;
}
