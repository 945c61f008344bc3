#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimatorCondition.h"

namespace eng {

// A move from one state (or from any state, when `from` is empty) to another, taken when every
// condition holds and, with an exit time, once the source state's normalised time reaches it.
// Triggers the conditions read are used up when it is taken.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;         // normalised time of the source state
  float duration = 0.0f;         // blend length
  bool hasFixedDuration = true;  // duration in seconds, else in normalised time of the source
};

}  // namespace eng
