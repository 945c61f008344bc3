#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace eng {

// A named state of a controller and the clip it plays. A looping clip (Loop or PingPong) repeats;
// any other holds its last frame while normalised time runs on past 1.
struct AnimatorControllerState {
  std::string name;
  int nameHash = 0;  // Animator::StringToHash(name)
  std::shared_ptr<const AnimationClip> clip;  // null: an empty state lasting kEmptyLength
  float speed = 1.0f;

  static constexpr float kEmptyLength = 1.0f;
  float length() const { return clip ? clip->length() : kEmptyLength; }
  bool loops() const {
    return clip && (clip->wrapMode == WrapMode::Loop || clip->wrapMode == WrapMode::PingPong);
  }
};

}  // namespace eng
