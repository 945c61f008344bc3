/*
 * Scans for the loudest sample; widening to int lets -32768 give 32768.
 */
#include "engine/audio/PcmSound.h"

#include <cstdlib>

namespace eng {

int PcmSound::Peak() const {
  int peak = 0;
  for (std::int16_t sample : samples) {
    int magnitude = std::abs(int(sample));
    if (magnitude > peak) peak = magnitude;
  }
  return peak;
}

}  // namespace eng
