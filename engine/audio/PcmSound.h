#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// Interleaved signed 16-bit samples.
struct PcmSound {
  int sampleRate = 0;
  int channels = 1;
  std::vector<std::int16_t> samples;

  std::size_t FrameCount() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double DurationSeconds() const { return sampleRate > 0 ? double(FrameCount()) / sampleRate : 0.0; }
  // Peak absolute sample value, 0 for silence.
  int Peak() const;
};

}  // namespace eng
