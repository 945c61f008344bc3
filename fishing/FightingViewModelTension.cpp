/*
 * Moves m_fTensionGauge, the value the player has to balance during a fight. UpdateTensionGage
 * gathers the event, fish and player values into a TensionFrame, and StepTension applies one rate
 * from it, chosen by whether the player reels, whether the fish is dead and which effect is
 * running. Rates are written per sixtieth of a second and scaled by the frame time. Pull factor,
 * jitter and boost timers stay in members between calls, so the step should run once per frame.
 */
#include <algorithm>
#include <cmath>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/Time.h"
#include "engine/services/Random.h"
#include "engine/services/Log.h"
#include "fishing/FightViewObjects.h"
#include "fishing/FightingViewController.h"
#include "fishing/FightingViewModel.h"
#include "fishing/FishObject.h"
#include "model/EventMgr.h"
#include "model/PlayerViewModel.h"

namespace {

constexpr float kSmallStepBelow = 0.32f;   // released at or below: the gauge sinks by the small step
constexpr float kSmallStepAbove = 0.788f;  // reeled at or above: the gauge climbs by the small step
constexpr double kPullFactorPeriod = 5;    // s between draws of the fish's pull factor
constexpr double kJitterPeriod = 0.1;      // s between flips of the jitter direction
constexpr double kBoostLength = 1;         // s of the boost after a strike or a tension stop
// Value of the power strike that turns the gauge's rise into a fall on maps 6 and up.
constexpr float kCrazyStrike = -1;

// The player's attack interval divides the gauge's rates; a broken value of 0 or below would make
// them infinite, so it counts as 1.
float AttackInterval(const TensionFrame& frame) {
  if (frame.attackSpeed > 0) return frame.attackSpeed;
  eng::Log::Warning(eng::LogCategory::Contents, "Attack interval " + std::to_string(frame.attackSpeed) +
                                                    " is not positive; the tension counts it as 1");
  return 1;
}

// Above 1 when the fish outlevels the player: level 30 against 10 gives 80 / 60, about 1.33. The
// added 50 softens gaps at low levels and keeps the divisor off 0.
float LevelRatio(const TensionFrame& frame) {
  return (frame.fishLevel + 50.0f) / (frame.playerLevel + 50.0f);
}

}  // namespace

// A challenge adds half the strength per count: 100 at count 3 becomes 250. Clamping comes before
// the cast because converting a floating value outside the 16-bit range is undefined.
std::uint16_t FightingViewModel::FishStrength(const TensionFrame& frame) {
  auto strength = static_cast<std::uint16_t>(std::clamp(frame.fishStrength, 0, 0xFFFF));
  if (frame.challenge) {
    const double raised = std::trunc((frame.challengeCount * 0.5 + 1) * strength);
    strength = static_cast<std::uint16_t>(std::clamp(raised, 0.0, 65535.0));
  }
  return strength;
}

// Rate per sixtieth of a second. With power, level ratio, interval, reverse and pull factor at 1,
// and the other modifiers 0, pull is 150 and factor 1.1, giving 0.00165, or about 0.1 a second. A
// negative reverse makes the result negative.
float FightingViewModel::TensionBase(const TensionFrame& frame) const {
  const float power = (frame.fishPower * FishStrength(frame) + 50) / (frame.playerStrength + 50.0f);
  const float pull = m_fTensionGaugeChangeValue * 20 * power * LevelRatio(frame) + 130;
  const float factor = frame.tensionUp + 1.1f - m_pShakePlusDistance / 10 - frame.hpDistance / 10;
  return frame.reverse * (pull * factor) * 0.001f * 0.6f / 60 / AttackInterval(frame);
}

// Up to count 3 the rise shrinks with each strike: on a near map, 1000 total damage at count 2
// gives 21 * 0.8 * 0.00001 = 0.000168. A crazy strike on a far map multiplies by -6 at that count,
// so the gauge falls. Count 4 moves it only in that crazy case; other higher counts hold it still.
float FightingViewModel::StrikeRise(const TensionFrame& frame, int nStrikingCount) {
  const float reach = (frame.rodDamage + frame.upgradedAttack) / 1000;
  const float interval = AttackInterval(frame);
  const bool farMap = frame.fishMap >= 6;
  const bool crazy = frame.powerStrike == kCrazyStrike;
  if (nStrikingCount <= 3) {
    const float share = (10.0f - nStrikingCount) / 10;
    if (!farMap) return (reach + 20) * share * 0.001f * 0.6f / 60 / interval;
    const float sense = crazy ? -0.5f * nStrikingCount - 5 : 1;
    return (reach + 30) * share * 0.001f * 0.6f / 60 / interval * sense;
  }
  if (nStrikingCount == 4 && farMap && crazy) return (reach + 30) * 0.6f * 0.001f * -0.6f / 60 / interval * 7;
  return 0;
}

void FightingViewModel::UpdateTensionGage(bool flagDrag) {
  StepTension(CurrentTensionFrame(flagDrag), eng::Time::deltaTime());
}

// Without an event manager or fish, the TensionFrame defaults stay in place; the player's data
// must exist.
TensionFrame FightingViewModel::CurrentTensionFrame(bool flagDrag) const {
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
  if (const FishObject* fish = m_pFish.get()) {
    frame.fishDead = fish->FishDie();
    frame.hpDistance = fish->m_fHpDistance;
    frame.fishStrength = fish->m_pFishInfo.wStrength;
    frame.fishLevel = fish->m_pFishInfo.level;
    frame.fishMap = fish->m_pFishInfo.nMap_ID;
  }
  PlayerViewModel& player = Player();
  frame.challenge = m_PlayerInfo->m_flagChallenge;
  frame.challengeCount = m_PlayerInfo->m_wChallengeCount;
  frame.playerStrength = player.GetStr();
  frame.playerLevel = player.GetLevel();
  frame.attackSpeed = player.GetAttackSpeed();
  frame.rodDamage = player.GetRodDamage();
  frame.upgradedAttack = Bundle().SmeltingGroup.m_wUAtk;
  return frame;
}

void FightingViewModel::StepTension(const TensionFrame& frame, float dt) {
  m_fTensionGaugeChangeTime += dt;
  // Drawn before TensionBase is called, so a new factor already counts in this frame.
  if (m_fTensionGaugeChangeTime >= kPullFactorPeriod) {
    m_fTensionGaugeChangeTime = 0;
    m_fTensionGaugeChangeValue = static_cast<float>(eng::Random::Range(10, 12)) * 0.1f;  // 1.0 or 1.1
  }
  const float base = TensionBase(frame);
  const float steps = dt * 60;
  const float interval = AttackInterval(frame);
  if (!frame.flagDrag) {
    // Letting go outside a tension stop forfeits the boost that is left.
    if (!frame.tensionStop) m_flagBuffTensionStopEnd = false;
    // Releasing must sink the gauge even while reverse makes the base negative.
    const float pull = std::fabs(base);
    if (m_fTensionGauge <= kSmallStepBelow) {
      m_fTensionGauge -= 0.001f / interval * steps;
    } else if (frame.tensionStop) {
      m_fTensionGauge -= pull * (frame.hpDistance * 0.2f + 3) * steps;
    } else {
      m_fTensionGauge -= (frame.tensionDown + 1) * pull * (frame.hpDistance * 0.2f + 2.5f) * steps;
    }
    return;
  }
  // The order of these branches is a priority: a dead fish only jitters, and near the top the
  // small step wins over boost, strike and tension stop alike.
  if (frame.fishDead) {
    FlipJitter(dt);
    m_fTensionGauge += (m_flagTensionGaugePlusShake ? 0.0017f : -0.0017f) * steps;
  } else if (m_fTensionGauge >= kSmallStepAbove) {
    m_fTensionGauge += 0.0004f / interval * steps;
  } else if (m_flagBuffTensionStopEnd) {
    m_fTensionAfterStopTime += dt;
    if (m_fTensionAfterStopTime > kBoostLength) m_flagBuffTensionStopEnd = false;
    // The boost multiplies the normal rate by 4 after a tension stop and by 3 after a strike, but
    // is void while reverse is not 1.
    const float boost = frame.reverse != 1 ? 1.0f : (m_flagTensionStopEnd ? 4.0f : 3.0f);
    m_fTensionGauge += base * boost * steps;
  } else if (!frame.tensionStop && !m_flagStriking) {
    m_fTensionGauge += base * steps;
  } else if (m_flagStriking) {
    m_fTensionGauge += StrikeRise(frame, m_nStrikingCount) * steps;
  } else {
    FlipJitter(dt);
    m_fTensionGauge += TensionStopStep(frame) * steps;
  }
}

// One timer and direction serve both the dead fish and the tension stop, so a change between them
// continues the running sweep.
void FightingViewModel::FlipJitter(double dt) {
  m_fTensionGaugeShakeTime += static_cast<float>(dt);
  if (m_fTensionGaugeShakeTime > kJitterPeriod) {
    m_fTensionGaugeShakeTime = 0;
    m_flagTensionGaugePlusShake = !m_flagTensionGaugePlusShake;
  }
}

// Below map 4 both directions are equal and the gauge stays about level. From map 4 it drifts: a
// ratio of 1.2 gives 0.0042 up against 0.003 down, while 0.8 gives 0.003 up against 0.0038 down.
float FightingViewModel::TensionStopStep(const TensionFrame& frame) const {
  constexpr float kStep = 0.003f;
  if (frame.fishMap < 4) return m_flagTensionGaugePlusShake ? kStep : -kStep;
  const float level = LevelRatio(frame);
  if (m_flagTensionGaugePlusShake) return level > 1 ? level / 1000 + kStep : kStep;
  return level <= 1 ? -(level / 1000 + kStep) : -kStep;
}

// Runs from about 74 degrees at gauge 0 to about -72 at 1. Between 0.5 and 0.55 the extra degree
// is phased in, so 0.5 lands almost exactly on 0 and 0.52 on about -2.5.
float FightingViewModel::StrikeTargetAngle(float fGauge) {
  const float slope = fGauge * -146.66667f + 73.33f;
  if (fGauge >= 0.5f && fGauge <= 0.55f) return slope + (fGauge * 20 - 10);
  return slope + 1;
}

int FightingViewModel::StrikePointBonus(int nStrikingCount) {
  switch (nStrikingCount) {
    case 1: return 10;
    case 2: return 20;
    case 3: return 30;
    case 4: return 50;
    default: return 0;
  }
}

// Restarting the timer gives a new boost its full second even if an older one was still running.
void FightingViewModel::StartAfterStopBoost(bool fromTensionStop) {
  m_fTensionAfterStopTime = 0;
  m_flagBuffTensionStopEnd = true;
  m_flagTensionStopEnd = fromTensionStop;
}
