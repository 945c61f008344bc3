#pragma once
#include <cstdint>

namespace eng {

// The engine-wide random generator (one Mersenne Twister state, main thread only).
// Whole-number draws exclude the upper end, real draws include it.
class Random {
 public:
  // a .. b-1; a when b <= a.
  static int Range(int a, int b);
  // a .. b, both ends included; reversed ends draw from b .. a.
  static float Range(float a, float b);
  // 0 .. 1, both ends included.
  static float value();
  static void InitState(std::uint32_t seed);
};

}  // namespace eng
