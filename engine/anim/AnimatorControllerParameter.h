#pragma once
#include <string>

namespace eng {

// A parameter an animator's transitions test, with its starting value.
struct AnimatorControllerParameter {
  enum class Type { Float, Int, Bool, Trigger };

  std::string name;
  Type type = Type::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

}  // namespace eng
