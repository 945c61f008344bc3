#pragma once
#include <string>

namespace eng {

// A call a clip makes at a time: the handler named `functionName` on the player gets the event.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

}  // namespace eng
