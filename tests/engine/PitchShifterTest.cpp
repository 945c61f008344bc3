/*
 * Checks the two static steps of pitch shifting: rounding a requested pitch to a supported one,
 * and resampling interleaved 16-bit samples by it.
 */
#include "engine/audio/PitchShifter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::PitchShifter;

TEST(PitchShifterTest, QuantisesToStepsInsideTheSupportedRange) {
  // Steps are 0.01 wide and the range is 0.25 to 4; zero, negative and NaN pitches give 1, not the
  // lower bound.
  const std::pair<float, float> cases[] = {{1.234f, 1.23f}, {0.996f, 1.0f}, {10, 4},     {0.1f, 0.25f},
                                           {0, 1},          {-2, 1},        {NAN, 1}, {2, 2}};
  for (auto [pitch, expected] : cases) EXPECT_FLOAT_EQ(PitchShifter::Quantise(pitch), expected) << pitch;
}

TEST(PitchShifterTest, ResamplesFramesKeepingChannelsApart) {
  const std::vector<std::int16_t> stereo = {0, 100, 10, 200, 20, 300, 30, 400};
  EXPECT_EQ(PitchShifter::Resample(stereo, 2, 2), (std::vector<std::int16_t>{0, 100, 20, 300}));
  // Half pitch doubles four frames to eight. Odd ones are midpoints, such as 5 between 0 and 10;
  // the last has no successor and repeats 30, 400.
  EXPECT_EQ(PitchShifter::Resample(stereo, 2, 0.5f),
            (std::vector<std::int16_t>{0, 100, 5, 150, 10, 200, 15, 250, 20, 300, 25, 350, 30, 400, 30, 400}));
  EXPECT_TRUE(PitchShifter::Resample({}, 2, 1.5f).empty());
  EXPECT_TRUE(PitchShifter::Resample(stereo, 0, 1.5f).empty());
}

}  // namespace
