/*
 * Holds a clip's curves and events and derives its length from them when none is set. SetCurve
 * keeps one binding per path and property, and AddEvent keeps the events sorted by time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

float AnimationClip::length() const {
  // Negative means no length was set. With curves ending at 1.5 and an event at 2, the result is
  // then 2.
  if (length_ >= 0) return length_;
  float end = 0.0f;
  for (const CurveBinding& b : bindings_) end = std::max(end, b.curve.endTime());
  for (const AnimationEvent& e : events_) end = std::max(end, e.time);
  return end;
}

void AnimationClip::SetCurve(const std::string& path, std::string_view property, AnimationCurve curve) {
  CurveBinding binding;
  binding.path = path;
  if (auto transformProperty = TransformPropertyNamed(property)) {
    binding.property = *transformProperty;
  } else {
    binding.property = AnimatedProperty::Float;
    binding.floatName = std::string(property);
  }
  binding.curve = std::move(curve);
  // floatName stays empty for transform properties, so comparing it matters only between two
  // floats on the same path.
  auto same = std::find_if(bindings_.begin(), bindings_.end(), [&](const CurveBinding& b) {
    return b.path == binding.path && b.property == binding.property && b.floatName == binding.floatName;
  });
  if (same != bindings_.end())
    *same = std::move(binding);
  else
    bindings_.push_back(std::move(binding));
}

void AnimationClip::AddEvent(AnimationEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

}  // namespace eng
