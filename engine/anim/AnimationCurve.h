#pragma once
#include <vector>

#include "engine/anim/Keyframe.h"

namespace eng {

// A value over time through keys, cubic Hermite between them, held flat outside them.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight lines through (time, value) points: each key's tangents are the slopes of its segments.
  static AnimationCurve Linear(const std::vector<std::pair<float, float>>& points);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1) { return Linear({{t0, v0}, {t1, v1}}); }
  static AnimationCurve Constant(float t0, float t1, float value) { return Linear({{t0, value}, {t1, value}}); }
  // Flat tangents at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  void AddKey(Keyframe key);
  bool empty() const { return keys_.empty(); }
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  void Sort();
  std::vector<Keyframe> keys_;
};

}  // namespace eng
