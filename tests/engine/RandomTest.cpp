/*
 * Pins down the seeded random source: a seed fixes the whole sequence, whole-number ranges leave
 * out their upper end and real ranges include both. The generator's state is shared by all
 * callers, so tests that rely on particular draws call InitState first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "engine/services/Random.h"

namespace eng {
namespace {

// Mixes the three kinds of draw, 150 values in all, so the seed has to govern each of them. Whole
// numbers below 1000 are exact as floats, which lets the vectors be compared with plain equality.
std::vector<float> MixedDraws(std::uint32_t seed) {
  Random::InitState(seed);
  std::vector<float> draws;
  for (int i = 0; i < 50; ++i) {
    draws.push_back(static_cast<float>(Random::Range(0, 1000)));
    draws.push_back(Random::Range(-5.0f, 5.0f));
    draws.push_back(Random::value());
  }
  return draws;
}

TEST(RandomTest, SameSeedRepeatsTheSequenceAndAnotherSeedDoesNot) {
  const std::vector<float> first = MixedDraws(42);
  EXPECT_EQ(MixedDraws(42), first);
  EXPECT_NE(MixedDraws(43), first);
}

TEST(RandomTest, WholeNumbersCoverTheRangeWithoutTheUpperEnd) {
  Random::InitState(7);
  std::set<int> seen;
  // With five possible values, 2000 draws leave practically no chance of missing one, and the
  // fixed seed makes the outcome repeatable.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, WholeNumberRangeThatIsEmptyOrReversedGivesTheLowerEnd) {
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
  // The width of this range is 4294967295, which does not fit in an int.
  for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, RealsIncludeBothEnds) {
  // Two neighbouring floats: every draw is one of them, and both come up.
  const float low = 1.0f;
  const float high = std::nextafter(low, 2.0f);
  Random::InitState(3);
  std::set<float> seen;
  for (int i = 0; i < 500; ++i) seen.insert(Random::Range(low, high));
  EXPECT_EQ(seen, (std::set<float>{low, high}));
}

TEST(RandomTest, RealsStayWithinTheirEnds) {
  struct Case {
    float a, b, low, high;
  };
  const Case cases[] = {
      {-3.5f, 2.0f, -3.5f, 2.0f},
      {2.0f, -1.0f, -1.0f, 2.0f},  // reversed ends
      {0.0f, 1e-30f, 0.0f, 1e-30f},
  };
  Random::InitState(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " .. " << c.b);
    for (int i = 0; i < 1000; ++i) {
      const float drawn = Random::Range(c.a, c.b);
      // ASSERT ends the test at the first bad draw instead of reporting up to a thousand.
      ASSERT_GE(drawn, c.low);
      ASSERT_LE(drawn, c.high);
    }
  }
  EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
  for (int i = 0; i < 1000; ++i) {
    const float drawn = Random::value();
    ASSERT_GE(drawn, 0.0f);
    ASSERT_LE(drawn, 1.0f);
  }
}

}  // namespace
}  // namespace eng
