/*
 * Moves the match's tension value frame by frame. Step redraws the random pull factor when its
 * period is over, computes the fish's pull, and then applies one rule: letting go, dead fish,
 * boost after a stop, normal pull, strike or tension stop. The gauge is not clamped here, so
 * callers have to handle values outside 0 to 1.
 */
#include "multi/MultiTensionGauge.h"

#include <cmath>

#include "engine/services/Random.h"

namespace {

constexpr float kJitterPeriod = 0.1f;
constexpr float kCrazyStrike = -1;
constexpr float kDeadFishStep = 0.0017f;
constexpr float kStopStep = 0.003f;

float Speed(const TensionFrame& frame) { return frame.attackSpeed > 0 ? frame.attackSpeed : 1; }

// The added 100 softens level gaps: fish level 50 against player level 20 gives 150 / 120 = 1.25.
float LevelRatio(const TensionFrame& frame) { return (frame.fishLevel + 100.0f) / (frame.playerLevel + 100.0f); }

float Strength(const TensionFrame& frame) {
  const auto s = static_cast<float>(frame.fishStrength);
  // In a challenge, strength 5 with count 3 gives 2.5 * 5 = 12.5, cut to 12.
  return frame.challenge ? std::trunc((frame.challengeCount * 0.5f + 1) * s) : s;
}

}  // namespace

float MultiTensionGauge::Pull(const TensionFrame& frame, float shakeDistance) const {
  const float power = (frame.fishPower * Strength(frame) + 100) / (frame.playerStrength + 100.0f);
  const float pull = m_fTensionGaugeChangeValue * 20 * power * LevelRatio(frame) + 130;
  const float factor = frame.tensionUp + 1.1f - shakeDistance / 10 - frame.hpDistance / 10;
  return frame.reverse * (pull * factor) * 0.001f * 0.6f / 60 / Speed(frame);
}

float MultiTensionGauge::Step(const TensionFrame& frame, const Fight& fight, float dt) {
  m_fTensionGaugeChangeTime += dt;
  if (m_fTensionGaugeChangeTime >= kChangePeriod) {
    m_fTensionGaugeChangeTime = 0;
    // 1.0 to 1.4, both ends.
    m_fTensionGaugeChangeValue = static_cast<float>(eng::Random::Range(10, 15)) * 0.1f;
  }
  float crazy = 1;
  float f = Pull(frame, fight.shakeDistance);
  const float steps = dt * 60;
  if (!frame.flagDrag) {
    // Drops the sign that reverse may bring, so that letting go lowers the gauge.
    f = std::fabs(f);
    if (frame.tensionStop) {
      f *= frame.hpDistance * 0.2f + 3;
    } else {
      m_flagBuffTensionStopEnd = false;
      f = (frame.tensionDown + 1) * f * (frame.hpDistance * 0.2f + 2.5f);
    }
    m_fTensionGauge -= f * steps;
    return crazy;
  }
  if (frame.fishDead) {
    Jitter(dt);
    m_fTensionGauge += (m_flagTensionGaugePlusShake ? kDeadFishStep : -kDeadFishStep) * steps;
  } else if (m_flagBuffTensionStopEnd) {
    m_fTensionAfterStopTime += dt;
    if (m_fTensionAfterStopTime > kBoostLength) m_flagBuffTensionStopEnd = false;
    const float boost = frame.reverse != 1 ? 1.0f : (m_flagTensionStopEnd ? 4.0f : 3.0f);
    m_fTensionGauge += boost * f * steps;
  } else if (!frame.tensionStop && !fight.striking) {
    m_fTensionGauge += f * steps;
  } else if (fight.striking) {
    m_fTensionGauge += StrikeStep(frame, fight, crazy) * steps;
  } else {
    Jitter(dt);
    m_fTensionGauge += StopStep(frame) * steps;
  }
  return crazy;
}

float MultiTensionGauge::StrikeStep(const TensionFrame& frame, const Fight& fight, float& crazy) const {
  // From the fourth strike on, the gauge holds still and crazy stays 1.
  if (fight.strikingCount > 3) return 0;
  float k = 1;
  if (frame.powerStrike == kCrazyStrike) {
    crazy = 0.3f;
    // A negative factor makes the gauge fall: strike count 2 gives -0.5 * 2 - 5 = -6, times a
    // share of 0.8.
    k = -0.5f * static_cast<float>(fight.strikingCount) - 5;
  }
  const float share = (10.0f - static_cast<float>(fight.strikingCount)) / 10;
  return k * ((frame.rodDamage / 1000 + 30) * share * 0.001f * 0.6f) / 60 / Speed(frame);
}

float MultiTensionGauge::StopStep(const TensionFrame& frame) const {
  const int r = eng::Random::Range(0, 3);  // 0 to 2
  const float q = eng::Random::Range(0.1f, 0.5f);
  const float step = (LevelRatio(frame) + q) / 1000 + kStopStep;
  // One draw in three takes the larger random step; the others take kStopStep. Jitter flips the
  // direction, so the gauge trembles around its place.
  if (m_flagTensionGaugePlusShake) return r == 1 ? step : kStopStep;
  return r == 2 ? -step : -kStopStep;
}

void MultiTensionGauge::Jitter(float dt) {
  m_fTensionGaugeShakeTime += dt;
  if (m_fTensionGaugeShakeTime > kJitterPeriod) {
    m_fTensionGaugeShakeTime = 0;
    m_flagTensionGaugePlusShake = !m_flagTensionGaugePlusShake;
  }
}
