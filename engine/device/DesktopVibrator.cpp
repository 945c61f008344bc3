#include "engine/device/DesktopVibrator.h"

#include "engine/services/Log.h"
#include "engine/device/VibrationText.h"

namespace eng {

void DesktopVibrator::Vibrate(long milliseconds) {
  Log::Info(LogCategory::System, "No vibrator on this device: " + VibrationText::Of(milliseconds));
}

void DesktopVibrator::Vibrate(const std::vector<long>& pattern, int repeatIndex) {
  Log::Info(LogCategory::System, "No vibrator on this device: " + VibrationText::Of(pattern, repeatIndex));
}

}  // namespace eng
