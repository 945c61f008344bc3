#pragma once
#include <functional>

#include "engine/routine/Waits.h"

namespace BaseFrame {

// Waits `duration` seconds, adding each frame's delta (scaled, or unscaled when asked) when it is
// asked, and reports the growing total to the updater.
class WaitForTimer : public eng::CustomYieldInstruction {
 public:
  WaitForTimer(float duration, std::function<void(float)> updater = {}, bool isUnscaled = false)
      : _duration(duration), _updater(std::move(updater)), _isUseUnscaled(isUnscaled) {}

  bool keepWaiting() override;

 private:
  float _duration;
  float _elapsedTime = 0;
  std::function<void(float)> _updater;
  bool _isUseUnscaled;
};

}  // namespace BaseFrame
