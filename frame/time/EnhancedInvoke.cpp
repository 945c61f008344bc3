/*
 * Runs a delayed action as a routine on the shared carrier component, which is found or created
 * when none is registered.
 */
#include "frame/time/EnhancedInvoke.h"

#include "engine/routine/Waits.h"

namespace BaseFrame {

void EnhancedInvoke::Invoke(std::function<void()> action, float delay) {
  EnhancedInvoke& carrier = Instance();
  carrier.StartRoutine(carrier.InvokeAfter(std::move(action), delay));
}

eng::Routine EnhancedInvoke::InvokeAfter(std::function<void()> action, float delay) {
  co_await eng::WaitForSeconds(delay);
  if (action) action();
}

}  // namespace BaseFrame
