#pragma once
#include <string_view>

namespace eng {

// What an animator reports about a state it is in.
struct AnimatorStateInfo {
  int shortNameHash = 0;  // StringToHash of the state name
  int fullPathHash = 0;   // StringToHash of "Base Layer." + the state name
  float length = 0.0f;    // seconds of the state's clip
  float normalizedTime = 0.0f;  // whole part = completed loops
  float speed = 1.0f;
  bool loop = false;

  bool IsName(std::string_view name) const;
};

}  // namespace eng
