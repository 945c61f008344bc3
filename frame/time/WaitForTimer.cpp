/*
 * Counts frame time towards a duration; the updater runs before the test, so its last total can
 * exceed the duration.
 */
#include "frame/time/WaitForTimer.h"

#include "engine/core/Time.h"

namespace BaseFrame {

bool WaitForTimer::keepWaiting() {
  _elapsedTime += _isUseUnscaled ? eng::Time::unscaledDeltaTime() : eng::Time::deltaTime();
  if (_updater) _updater(_elapsedTime);
  return _elapsedTime < _duration;
}

}  // namespace BaseFrame
