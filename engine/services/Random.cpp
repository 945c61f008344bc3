#include "engine/services/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace eng {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator;
  return generator;
}

}  // namespace

int Random::Range(int a, int b) {
  if (b <= a) return a;
  return std::uniform_int_distribution<int>(a, b - 1)(Generator());
}

float Random::Range(float a, float b) {
  if (b < a) std::swap(a, b);
  if (!(b > a)) return a;  // equal ends, or a NaN
  const float afterB = std::nextafter(b, std::numeric_limits<float>::infinity());
  const float drawn = std::uniform_real_distribution<float>(a, afterB)(Generator());
  // Rounding in a + (afterB - a) * u can land on afterB itself.
  return std::min(drawn, b);
}

float Random::value() { return Range(0.0f, 1.0f); }

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace eng
