#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/CurveBinding.h"
#include "engine/anim/WrapMode.h"

namespace eng {

// Named curves and events over a length of time. Shared between players; they never change it.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Default)
      : name(std::move(name)), wrapMode(wrapMode) {}

  std::string name;
  WrapMode wrapMode;

  // The length set, else the last key or event time.
  float length() const;
  void SetLength(float seconds) { length_ = seconds; }

  // `property` is "localPosition.x", "localEulerAngles.y", "localScale.z" and so on, or the name
  // of a float the owner reads. A second curve for the same path and property replaces the first.
  void SetCurve(const std::string& path, std::string_view property, AnimationCurve curve);
  const std::vector<CurveBinding>& bindings() const { return bindings_; }

  // Kept in time order (events at the same time keep the order they were added in).
  void AddEvent(AnimationEvent event);
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  float length_ = -1.0f;
  std::vector<CurveBinding> bindings_;
  std::vector<AnimationEvent> events_;
};

}  // namespace eng
