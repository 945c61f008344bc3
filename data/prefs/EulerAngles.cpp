/*
 * Turns a rotation quaternion into degrees, one angle per axis, each brought into a single turn.
 */
#include "data/prefs/EulerAngles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

float Wrapped(float degrees) {
  // fmod keeps the sign, so -90 stays -90 and becomes 270.
  float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

eng::Vector3 EulerAngles::Of(const eng::Quaternion& q) {
  // Rounding can push the sine past 1, where asin gives NaN.
  const float sinX = std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
  const float x = std::asin(sinX);
  const float y = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
  const float z = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  return {Wrapped(x * kRadToDeg), Wrapped(y * kRadToDeg), Wrapped(z * kRadToDeg)};
}
