/*
 * Checks the easing curves through one table: a row names a curve and the value it must have
 * halfway, and the shared body adds the end points and progress outside 0 to 1. A second test
 * looks at the two curves that touch or pass one before the end.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using eng::Ease;
using eng::EaseValue;

struct EaseCase {
  const char* name;
  Ease ease;
  // For example 0.5 cubed is 0.125 for InCubic, and OutCubic mirrors it as 1 - 0.125 = 0.875. The
  // Back curves may lie outside 0 to 1 here.
  float atHalf;  // value at t = 0.5
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsExactlyAtOneAndPassesItsMidpoint) {
  const EaseCase& c = GetParam();
  // The ends are compared exactly, so a curve built on sines or powers must not leave a rounding
  // residue there.
  EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
  EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
  EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.atHalf, 1e-4f);
  EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);  // out-of-range progress is clamped
  EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTest,
    ::testing::Values(EaseCase{"Linear", Ease::Linear, 0.5f}, EaseCase{"InQuad", Ease::InQuad, 0.25f},
                      EaseCase{"OutQuad", Ease::OutQuad, 0.75f}, EaseCase{"InOutQuad", Ease::InOutQuad, 0.5f},
                      EaseCase{"InCubic", Ease::InCubic, 0.125f}, EaseCase{"OutCubic", Ease::OutCubic, 0.875f},
                      EaseCase{"InOutCubic", Ease::InOutCubic, 0.5f}, EaseCase{"OutBack", Ease::OutBack, 1.0877f},
                      EaseCase{"InBack", Ease::InBack, -0.0877f}, EaseCase{"OutBounce", Ease::OutBounce, 0.7656f},
                      EaseCase{"InSine", Ease::InSine, 0.2929f}, EaseCase{"OutSine", Ease::OutSine, 0.7071f},
                      EaseCase{"InOutSine", Ease::InOutSine, 0.5f}, EaseCase{"OutElastic", Ease::OutElastic, 1.0156f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EaseShapeTest, BounceAndElasticReachOneMoreThanOnceOnTheWay) {
  EXPECT_NEAR(EaseValue(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);  // first landing
  EXPECT_GT(EaseValue(Ease::OutElastic, 0.15f), 1.0f);              // overshoots early
  EXPECT_LT(EaseValue(Ease::OutElastic, 0.3f), 1.0f);               // and swings back
}

}  // namespace
