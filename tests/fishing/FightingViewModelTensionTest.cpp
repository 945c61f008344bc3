/*
 * Checks the tension gauge frame by frame, the needle angle and bonus of a strike, and the gauge's
 * movement on screen. A TensionFrame carries the figures of fish, player and gear for one step,
 * while boost, strike state and pull factor live in the view model and last from step to step.
 * StepTension combines both into a change of m_fTensionGauge. The table starts from one plain
 * frame and alters a few values per row, so each expected change can be worked out from the base
 * rate of 0.00176.
 */
#include <functional>

#include "FightingViewModelTest.h"
#include "fishing/TensionFrame.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Strength 100 against player strength 50 at equal levels and pull factor 1: P = 1.5, L = 1, so the
// fish's base rate is (20 x 1.5 + 130) x 1.1 x 0.001 x 0.6 / 60 = 0.00176 per 1/60 s.
TensionFrame PlainFrame(bool reeling) {
  TensionFrame frame;
  frame.flagDrag = reeling;
  frame.fishStrength = 100;
  frame.fishLevel = 10;
  frame.fishMap = 1;
  frame.playerStrength = 50;
  frame.playerLevel = 10;
  return frame;
}

// One row of the formula table. The set-up may touch both the frame and the view model and is left
// empty where the plain frame is enough.
struct TensionCase {
  const char* name;
  bool reeling;
  float gauge;
  std::function<void(TensionFrame&, FightingViewModel&)> setUp;
  float change;  // of the gauge over one frame
};

// GoogleTest finds this by the argument's type and prints the row's name in a failure instead of
// its raw bytes.
void PrintTo(const TensionCase& c, std::ostream* os) { *os << c.name; }

const TensionCase kTensionCases[] = {
    {"ReleasedFallsByThePull", false, 0.5f, {}, -0.0044f},
    {"ReleasedAt032FallsByTheSmallStep", false, 0.32f, {}, -0.001f},
    {"ReleasedAt033FallsByThePull", false, 0.33f, {}, -0.0044f},
    {"ReleasedInATensionStop", false, 0.5f, [](TensionFrame& f, FightingViewModel&) { f.tensionStop = true; },
     -0.00528f},
    {"ReleasedWithTensionDownAndTheFishWeak", false, 0.5f,
     [](TensionFrame& f, FightingViewModel&) {
       // Two things change at once: the fish's low distance lowers the factor from 1.1 to 0.9, and
       // the fall becomes 2 x 2.9 times that smaller base, about 0.00835.
       f.tensionDown = 1;
       f.hpDistance = 2;  // base 160 x 0.9 x 1e-5
     },
     -2 * 0.00144f * 2.9f},
    {"ReeledRisesByTheBase", true, 0.5f, {}, 0.00176f},
    {"ReeledAt0788RisesByTheSmallStep", true, 0.788f, {}, 0.0004f},
    {"ReeledAt0787RisesByTheBase", true, 0.787f, {}, 0.00176f},
    {"ReeledDuringAReversalFalls", true, 0.5f, [](TensionFrame& f, FightingViewModel&) { f.reverse = -4; },
     -4 * 0.00176f},
    {"BoostAfterAStrike", true, 0.5f, [](TensionFrame&, FightingViewModel& m) { m.StartAfterStopBoost(false); },
     3 * 0.00176f},
    {"BoostAfterATensionStop", true, 0.5f, [](TensionFrame&, FightingViewModel& m) { m.StartAfterStopBoost(true); },
     4 * 0.00176f},
    {"BoostDoesNotMultiplyAReversal", true, 0.5f,
     [](TensionFrame& f, FightingViewModel& m) {
       // The boost after a tension stop would multiply by 4, but a reversal replaces it: the
       // change is -3.5 times the base and not -14 times.
       f.reverse = -3.5f;
       m.StartAfterStopBoost(true);
     },
     -3.5f * 0.00176f},
    {"StrikeWithoutPointsNearMap", true, 0.5f, [](TensionFrame&, FightingViewModel& m) { m.m_flagStriking = true; },
     20 * 0.001f * 0.6f / 60},
    {"StrikeAtTwoPointsNearMap", true, 0.5f,
     [](TensionFrame&, FightingViewModel& m) {
       // During a strike the fish's pull no longer counts. Each point reached takes a tenth off
       // the rise, so two points leave 20 x 0.8 = 16 parts, 0.00016 per frame.
       m.m_flagStriking = true;
       m.m_nStrikingCount = 2;
     },
     20 * 0.8f * 0.001f * 0.6f / 60},
    {"StrikeWithRodDamageFarMap", true, 0.5f,
     [](TensionFrame& f, FightingViewModel& m) {
       // A far map starts from 30 instead of 20, and R adds its 10 to make 40. One point then
       // leaves nine tenths.
       m.m_flagStriking = true;
       m.m_nStrikingCount = 1;
       f.fishMap = 6;
       f.rodDamage = 8000;
       f.upgradedAttack = 2000;  // R = 10
     },
     40 * 0.9f * 0.001f * 0.6f / 60},
    {"CrazyStrikeFarMapLowers", true, 0.5f,
     [](TensionFrame& f, FightingViewModel& m) {
       // A negative powerStrike turns the rise into a fall 5.5 times as large: 0.00027 x -5.5 =
       // -0.001485.
       m.m_flagStriking = true;
       m.m_nStrikingCount = 1;
       f.fishMap = 6;
       f.powerStrike = -1;
     },
     30 * 0.9f * 0.001f * 0.6f / 60 * -5.5f},
    {"FourthCrazyStrikeFarMap", true, 0.5f,
     [](TensionFrame& f, FightingViewModel& m) {
       // At the fourth point the factor is 7 instead of 5.5 and the point share is down to 0.6, so
       // the fall is 0.00018 x 7 = 0.00126.
       m.m_flagStriking = true;
       m.m_nStrikingCount = 4;
       f.fishMap = 6;
       f.powerStrike = -1;
     },
     30 * 0.6f * 0.001f * -0.6f / 60 * 7},
    {"FourthStrikeNearMapHolds", true, 0.5f,
     [](TensionFrame&, FightingViewModel& m) {
       m.m_flagStriking = true;
       m.m_nStrikingCount = 4;
     },
     0},
    {"FourthNormalStrikeFarMapHolds", true, 0.5f,
     [](TensionFrame& f, FightingViewModel& m) {
       // On a far map too, the fourth point stops the gauge, unless powerStrike is negative as in
       // the crazy strike row.
       m.m_flagStriking = true;
       m.m_nStrikingCount = 4;
       f.fishMap = 6;
     },
     0},
    {"TensionStopNearMapGoingDown", true, 0.5f, [](TensionFrame& f, FightingViewModel&) { f.tensionStop = true; },
     -0.003f},
    {"TensionStopDeepMapGoingUpAgainstAStrongerFish", true, 0.5f,
     [](TensionFrame& f, FightingViewModel& m) {
       // Going up, the stronger fish adds L / 1000 to the fixed step: 0.00183 + 0.003 = 0.00483.
       // Going down, as in the next row, its level adds nothing.
       f.tensionStop = true;
       f.fishMap = 4;
       f.fishLevel = 60;  // L = 110 / 60
       m.m_flagTensionGaugePlusShake = true;
     },
     110.0f / 60 / 1000 + 0.003f},
    {"TensionStopDeepMapGoingDownAgainstAStrongerFish", true, 0.5f,
     [](TensionFrame& f, FightingViewModel&) {
       f.tensionStop = true;
       f.fishMap = 4;
       f.fishLevel = 60;
     },
     -0.003f},
    {"DeadFishJitters", true, 0.5f, [](TensionFrame& f, FightingViewModel&) { f.fishDead = true; }, -0.0017f},
    {"ChallengeRaisesTheStrength", true, 0.5f,
     [](TensionFrame& f, FightingViewModel&) {
       // Step 2 doubles the strength from 100 to 200, and 20 x 2.5 + 130 = 180 gives 0.00198 per
       // frame.
       f.challenge = true;
       f.challengeCount = 2;  // S = 200, P = 2.5
     },
     180 * 1.1f * 0.00001f},
    {"ShakeLowersTheFactor", true, 0.5f, [](TensionFrame&, FightingViewModel& m) { m.m_pShakePlusDistance = 1; },
     160 * 1.0f * 0.00001f},
    {"RetriedStrengthBelowZeroCountsAsZero", true, 0.5f,
     [](TensionFrame& f, FightingViewModel&) { f.fishStrength = -2; },  // not 65 534 after a 16-bit wrap
     140 * 1.1f * 0.00001f},
    {"AttackIntervalZeroCountsAsOne", true, 0.5f, [](TensionFrame& f, FightingViewModel&) { f.attackSpeed = 0; },
     0.00176f},
    {"AttackIntervalNegativeCountsAsOne", false, 0.3f,
     [](TensionFrame& f, FightingViewModel&) { f.attackSpeed = -2; }, -0.001f},
    {"AttackIntervalTwoHalvesTheRates", true, 0.5f, [](TensionFrame& f, FightingViewModel&) { f.attackSpeed = 2; },
     0.00088f},
};

class TensionFormula : public FightingViewModelTest, public ::testing::WithParamInterface<TensionCase> {};

TEST_P(TensionFormula, OneFrame) {
  const TensionCase& c = GetParam();
  TensionFrame frame = PlainFrame(c.reeling);
  // Calling an empty std::function would throw, so rows without a set-up are skipped here.
  if (c.setUp) c.setUp(frame, *fight);
  fight->m_fTensionGauge = c.gauge;
  fight->StepTension(frame, kFrame);
  // Floats around 0.5 lie about 6e-8 apart, so subtracting the start value leaves an error of that
  // size. The tolerance covers it and is still far below the smallest change in the table.
  EXPECT_NEAR(fight->m_fTensionGauge - c.gauge, c.change, 2e-7);
}

// The row names become part of the test names, so they have to be unique and may hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Cases, TensionFormula, ::testing::ValuesIn(kTensionCases),
                         [](const auto& info) { return std::string(info.param.name); });

// After the release, the next reeled frame adds the plain 0.00176 and not 4 times as much, so the
// boost is gone for good and not just paused.
TEST_F(FightingViewModelTest, ReleasingWithoutATensionStopEndsTheBoost) {
  fight->StartAfterStopBoost(true);
  fight->m_fTensionGauge = 0.5f;
  fight->StepTension(PlainFrame(false), kFrame);
  fight->StepTension(PlainFrame(true), kFrame);
  EXPECT_FALSE(fight->m_flagBuffTensionStopEnd);
  EXPECT_NEAR(fight->m_fTensionGauge, 0.5f - 0.0044f + 0.00176f, 2e-7);
}

TEST_F(FightingViewModelTest, TheBoostLastsJustOverOneSecond) {
  fight->StartAfterStopBoost(false);
  int boosted = 0;
  for (int i = 0; i < 70; ++i) {
    // The gauge is put back before each step, since otherwise it would climb into the range of the
    // small step. The loop's bound of 70 ends the case even if the boost never stops.
    fight->m_fTensionGauge = 0.5f;
    if (!fight->m_flagBuffTensionStopEnd) break;
    fight->StepTension(PlainFrame(true), kFrame);
    ++boosted;
  }
  EXPECT_EQ(boosted, 60);  // the frame that passes 1 s is still boosted and ends it
}

TEST_F(FightingViewModelTest, ThePullFactorIsRedrawnEveryFiveSecondsAndKeptBetweenFights) {
  EXPECT_FLOAT_EQ(fight->m_fTensionGaugeChangeValue, 1);
  bool sawRaised = false;
  // 3600 frames make 60 seconds, enough for about twelve draws. The factor may only be 1 or 1.1,
  // and the raised one has to turn up at least once.
  for (int i = 0; i < 60 * 60; ++i) {
    fight->m_fTensionGauge = 0.5f;
    fight->StepTension(PlainFrame(true), kFrame);
    const float c = fight->m_fTensionGaugeChangeValue;
    ASSERT_TRUE(c == 1.0f || std::abs(c - 1.1f) < 1e-6f) << c;
    sawRaised = sawRaised || c > 1.05f;
  }
  EXPECT_TRUE(sawRaised);
  // Moving the gauge back to the middle is all that a new fight does here, so the timer runs on
  // and the next draw may come in less than five seconds.
  const float timer = fight->m_fTensionGaugeChangeTime;
  fight->m_fTensionGauge = 0.5f;  // the next fight starts here; nothing else is reset
  EXPECT_EQ(fight->m_fTensionGaugeChangeTime, timer);
}

struct NeedleCase {
  float gauge;
  float angle;
};

class StrikeNeedle : public ::testing::TestWithParam<NeedleCase> {};

TEST_P(StrikeNeedle, TargetAngle) {
  EXPECT_NEAR(FightingViewModel::StrikeTargetAngle(GetParam().gauge), GetParam().angle, 1e-4);
}

// Up to a constant of about 0.0033, the angle is 126.67 x (0.5 - gauge) from 0.5 to 0.55 and
// 146.67 x (0.5 - gauge) + 1 outside. For 0.2 that is 44 + 1 = 45. Both lines meet at 0.55 with
// -6.33, but just below 0.5 the angle jumps by 1, which is why 0.49 has a row.
INSTANTIATE_TEST_SUITE_P(Cases, StrikeNeedle,
                         ::testing::Values(NeedleCase{0.2f, 44.996666f}, NeedleCase{0.49f, 2.4633f},
                                           NeedleCase{0.5f, -0.003335f}, NeedleCase{0.52f, -2.536668f},
                                           NeedleCase{0.55f, -6.336669f}, NeedleCase{0.56f, -7.803335f},
                                           NeedleCase{0.8f, -43.003336f}));

// The fourth point pays 50 and breaks the steps of ten. A count beyond it pays nothing and must
// not read past the known bonuses.
TEST(StrikePoints, BonusByPointReached) {
  const int expected[] = {0, 10, 20, 30, 50, 0};
  for (int n = 0; n <= 5; ++n) EXPECT_EQ(FightingViewModel::StrikePointBonus(n), expected[n]) << n;
}

}  // namespace

namespace {

// Mode 3 shakes and mode 4 ends it. The shake distance is more than display: while it is 1, the
// factor in StepTension drops from 1.1 to 1.0, so it has to return to 0 along with the position.
TEST_F(FightingViewModelTest, TheGaugeShakeFeedsTheFormulaUntilReelingStops) {
  fight->UpdateTensionUIPosEffect(3);
  EXPECT_EQ(fight->m_pShakePlusDistance, 1);
  EXPECT_NEAR(fight->m_vTensionPos.x, -60.0f / 60, 1e-4);  // 60 per second, to the left first
  fight->UpdateTensionUIPosEffect(4);
  EXPECT_EQ(fight->m_pShakePlusDistance, 0);
  EXPECT_EQ(fight->m_vTensionPos.x, 0);
}

TEST_F(FightingViewModelTest, ReelingLowersTheGaugeOnScreenToSixtyAtMost) {
  fight->UpdateTensionUIPosEffect(1);
  EXPECT_NEAR(fight->m_vTensionPos.y, -0.6f, 1e-4);
  // At 0.6 per call the limit of -60 is reached after 100 calls, and these 200 would lead to about
  // -120 without it. Mode 0 then puts the gauge back in a single call.
  for (int i = 0; i < 200; ++i) fight->UpdateTensionUIPosEffect(1);
  EXPECT_EQ(fight->m_vTensionPos.y, -60);
  fight->UpdateTensionUIPosEffect(0);
  EXPECT_EQ(fight->m_vTensionPos.y, 0);
}

}  // namespace
