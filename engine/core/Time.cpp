/*
 * Derives the frame's time values from one real delta.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

int Time::targetFrameRate = 60;

void Time::BeginFrame(float realDelta) {
  // At time scale 0.5, a 2 s hitch adds 1/3 to unscaledTime_, 1/6 to time_ and 2 to realtime_.
  unscaledDeltaTime_ = std::clamp(realDelta, 0.0f, kMaximumDeltaTime);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  realtime_ += std::max(realDelta, 0.0f);
  time_ += deltaTime_;
  ++frameCount_;
}

void Time::Reset() {
  time_ = unscaledTime_ = realtime_ = 0;
  deltaTime_ = unscaledDeltaTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
}

}  // namespace eng
