#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

// SDL_mixer plays chunks at one rate only, so a pitch is a resampled copy of the sound. Pitches are
// quantised to steps so that copies can be cached and jittered plays reuse them.
class PitchShifter {
public:
  static constexpr float kMinPitch = 0.25f;
  static constexpr float kMaxPitch = 4.0f;
  static constexpr int kStepsPerUnit = 100;  // 1 % steps

  // Clamped to the supported range and rounded to a step; NaN and non-positive values give 1.
  static float Quantise(float pitch);
  static int StepOf(float quantisedPitch);
  // Linear-interpolated resampling of interleaved frames: pitch 2 gives half the frames.
  static std::vector<std::int16_t> Resample(std::span<const std::int16_t> interleaved, int channels, float pitch);
};

}  // namespace eng
