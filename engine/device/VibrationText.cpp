#include "engine/device/VibrationText.h"

namespace eng {

std::string VibrationText::Of(long milliseconds) { return "vibrate " + std::to_string(milliseconds); }

std::string VibrationText::Of(const std::vector<long>& pattern, int repeatIndex) {
  std::string text = "vibrate [";
  for (std::size_t i = 0; i < pattern.size(); ++i) text += (i ? "," : "") + std::to_string(pattern[i]);
  return text + "] repeat " + std::to_string(repeatIndex);
}

}  // namespace eng
