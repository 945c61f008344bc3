/*
 * Turns a pitch into a hundredth step and resamples by stepping through the input at that rate,
 * blending neighbouring frames.
 */
#include "engine/audio/PitchShifter.h"

#include <algorithm>
#include <cmath>

namespace eng {

float PitchShifter::Quantise(float pitch) {
  // Written as a negation so that NaN, which fails every comparison, is caught too.
  if (!(pitch > 0)) return 1;
  pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
  // For example 1.234 becomes step 123 and comes back as 1.23.
  return float(StepOf(pitch)) / kStepsPerUnit;
}

int PitchShifter::StepOf(float quantisedPitch) { return int(std::lround(quantisedPitch * kStepsPerUnit)); }

std::vector<std::int16_t> PitchShifter::Resample(std::span<const std::int16_t> interleaved, int channels,
                                                 float pitch) {
  if (channels <= 0 || !(pitch > 0)) return {};
  std::size_t inFrames = interleaved.size() / std::size_t(channels);
  if (inFrames == 0) return {};
  auto outFrames = std::max<std::size_t>(1, std::size_t(double(inFrames) / pitch));
  std::vector<std::int16_t> out(outFrames * std::size_t(channels));
  for (std::size_t frame = 0; frame < outFrames; ++frame) {
    double position = double(frame) * pitch;
    // Both neighbours stop at the last frame: four frames at pitch 0.5 give eight, and position
    // 3.5 blends frame 3 with itself.
    auto left = std::min(std::size_t(position), inFrames - 1);
    std::size_t right = std::min(left + 1, inFrames - 1);
    double fraction = position - double(left);
    for (int c = 0; c < channels; ++c) {
      double a = interleaved[left * std::size_t(channels) + std::size_t(c)];
      double b = interleaved[right * std::size_t(channels) + std::size_t(c)];
      out[frame * std::size_t(channels) + std::size_t(c)] = std::int16_t(std::lround(a + (b - a) * fraction));
    }
  }
  return out;
}

}  // namespace eng
