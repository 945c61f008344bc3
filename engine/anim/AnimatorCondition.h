#pragma once
#include <string>

namespace eng {

// One test of a transition. If / IfNot read a bool or trigger; Greater and Less a float or int;
// Equals and NotEqual an int (the threshold rounded).
struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };

  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0.0f;
};

}  // namespace eng
