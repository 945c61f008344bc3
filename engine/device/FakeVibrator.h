#pragma once
#include <string>
#include <vector>

#include "engine/device/IVibrator.h"
#include "engine/device/VibrationText.h"

namespace eng {

// Records every request as text: "vibrate 100", "vibrate [450,30] repeat 0", "cancel".
class FakeVibrator : public IVibrator {
public:
  void Vibrate(long milliseconds) override { calls.push_back(VibrationText::Of(milliseconds)); }
  void Vibrate(const std::vector<long>& pattern, int repeatIndex) override {
    calls.push_back(VibrationText::Of(pattern, repeatIndex));
  }
  void Cancel() override { calls.push_back("cancel"); }
  bool HasVibrator() const override { return hasVibrator; }

  bool hasVibrator = true;
  std::vector<std::string> calls;
};

}  // namespace eng
