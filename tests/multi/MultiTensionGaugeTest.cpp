/*
 * Steps the tension gauge by hand at a sixtieth of a second, without a running game. A new gauge
 * stands at 0.5, and the tests measure movement from there. Expected movements come from Pull
 * rather than fixed figures, so they follow the formula if its strength is tuned, while the ratios
 * between cases stay pinned.
 */
#include <gtest/gtest.h>

#include "engine/services/Random.h"
#include "multi/MultiTensionGauge.h"

namespace {

constexpr float kDt = 1.0f / 60;

// Fish and player share level 10, so neither out-levels the other; tests change one field of this
// frame to see its effect alone.
TensionFrame Fish(bool reeling) {
  TensionFrame frame;
  frame.flagDrag = reeling;
  frame.fishStrength = 20;
  frame.fishLevel = 10;
  frame.playerStrength = 10;
  frame.playerLevel = 10;
  frame.rodDamage = 500;
  return frame;
}

TEST(MultiTensionGaugeTest, TheBandIncludesItsEnds) {
  EXPECT_TRUE(MultiTensionGauge::InBand(0.2f));
  EXPECT_TRUE(MultiTensionGauge::InBand(0.8f));
  EXPECT_FALSE(MultiTensionGauge::InBand(0.19f));
  EXPECT_FALSE(MultiTensionGauge::InBand(0.81f));
}

TEST(MultiTensionGaugeTest, ReelingPullsItUpLettingGoLetsItFallFaster) {
  MultiTensionGauge up, down;
  const float pull = up.Pull(Fish(true), 0);
  up.Step(Fish(true), {}, kDt);
  down.Step(Fish(false), {}, kDt);
  EXPECT_NEAR(up.m_fTensionGauge - 0.5f, pull, 1e-7f);
  // Falling is 2.5 times as fast as rising: if a step of reeling adds 0.004, a step without it
  // takes away 0.010.
  EXPECT_NEAR(0.5f - down.m_fTensionGauge, pull * 2.5f, 1e-7f);
}

TEST(MultiTensionGaugeTest, TheFishPullsHarderWhenItOutLevelsThePlayer) {
  MultiTensionGauge gauge;
  TensionFrame strong = Fish(true);
  strong.fishLevel = 100;
  EXPECT_GT(gauge.Pull(strong, 0), gauge.Pull(Fish(true), 0));
  // The second argument stands for the shaking panel: 1 while it shakes, 0 while it is still.
  EXPECT_LT(gauge.Pull(Fish(true), 1), gauge.Pull(Fish(true), 0)) << "a shaking panel pulls less";
}

TEST(MultiTensionGaugeTest, ACrazyStrikePushesTheGaugeDownAndSlowsTheFishsAttack) {
  MultiTensionGauge plain, crazy, over;
  TensionFrame frame = Fish(true);
  EXPECT_EQ(plain.Step(frame, {true, 1, 0}, kDt), 1);
  EXPECT_GT(plain.m_fTensionGauge, 0.5f);
  frame.powerStrike = -1;
  // Step returns the factor for the fish's attack: 1 for an ordinary strike, 0.3 once powerStrike
  // is -1.
  EXPECT_FLOAT_EQ(crazy.Step(frame, {true, 1, 0}, kDt), 0.3f);
  EXPECT_LT(crazy.m_fTensionGauge, 0.5f);
  // Strike points count from 0, so 4 lies past the fourth.
  over.Step(frame, {true, 4, 0}, kDt);
  EXPECT_EQ(over.m_fTensionGauge, 0.5f) << "past the fourth point a strike moves nothing";
}

TEST(MultiTensionGaugeTest, ThePullFactorIsRedrawnEveryFourSecondsWithinItsRange) {
  eng::Random::InitState(3);
  for (int round = 0; round < 20; ++round) {
    MultiTensionGauge gauge;
    // 245 steps are about 4.08 seconds, just past the redraw, so the timer should have restarted
    // and show roughly 0.08. The twenty rounds share one seeded random sequence, which varies the
    // draws but keeps the run repeatable.
    for (int i = 0; i < 245; ++i) gauge.Step(Fish(false), {}, kDt);
    EXPECT_GE(gauge.m_fTensionGaugeChangeValue, 1.0f);
    EXPECT_LE(gauge.m_fTensionGaugeChangeValue, 1.4f + 1e-6f);
    EXPECT_LT(gauge.m_fTensionGaugeChangeTime, 0.1f) << "redrawn at four seconds";
  }
}

TEST(MultiTensionGaugeTest, TheBoostAfterATensionStopEndsAfterASecond) {
  MultiTensionGauge gauge;
  gauge.m_flagBuffTensionStopEnd = true;
  gauge.m_flagTensionStopEnd = true;
  // Pull is read as the unboosted amount; the step itself must then move the gauge four times as
  // far.
  const float pull = gauge.Pull(Fish(true), 0);
  gauge.Step(Fish(true), {}, kDt);
  EXPECT_NEAR(gauge.m_fTensionGauge - 0.5f, 4 * pull, 1e-6f);
  // With the step above this makes 62, about 1.03 seconds, so the boost's one second is over
  // despite rounding.
  for (int i = 0; i < 61; ++i) gauge.Step(Fish(true), {}, kDt);
  EXPECT_FALSE(gauge.m_flagBuffTensionStopEnd);
}

}  // namespace
