#pragma once
#include <string>
#include <vector>

namespace eng {

// One readable form of a vibration request, shared by the desktop log and the fake's records:
// "vibrate 100" and "vibrate [450,30] repeat 0".
struct VibrationText {
  static std::string Of(long milliseconds);
  static std::string Of(const std::vector<long>& pattern, int repeatIndex);
};

}  // namespace eng
