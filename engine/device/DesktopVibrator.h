#pragma once
#include "engine/device/IVibrator.h"

namespace eng {

// A desktop has no vibrator: requests become log lines so a developer sees the haptic moments.
class DesktopVibrator : public IVibrator {
public:
  void Vibrate(long milliseconds) override;
  void Vibrate(const std::vector<long>& pattern, int repeatIndex) override;
  void Cancel() override {}
  bool HasVibrator() const override { return false; }
};

}  // namespace eng
