#include "engine/device/DesktopVibrator.h"

#include "engine/audio/SystemLog.h"
#include "engine/device/VibrationText.h"

namespace eng {

void DesktopVibrator::Vibrate(long milliseconds) {
  SystemLog::Info("No vibrator on this device: " + VibrationText::Of(milliseconds));
}

void DesktopVibrator::Vibrate(const std::vector<long>& pattern, int repeatIndex) {
  SystemLog::Info("No vibrator on this device: " + VibrationText::Of(pattern, repeatIndex));
}

}  // namespace eng
