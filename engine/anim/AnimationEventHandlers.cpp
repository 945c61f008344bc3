/*
 * Keeps one handler per function name and calls it for each dispatched clip event with that name.
 */
#include "engine/anim/AnimationEventHandlers.h"

namespace eng {

void AnimationEventHandlers::Add(const std::string& functionName, Handler handler) {
  handlers_[functionName] = std::move(handler);
}

void AnimationEventHandlers::Dispatch(const AnimationEvent& event, const std::string& owner) {
  auto it = handlers_.find(event.functionName);
  // An empty function stored under the name counts as no handler, since calling it would throw.
  if (it == handlers_.end() || !it->second) {
    unknown_.Warning(event.functionName, "Animation event '" + event.functionName + "' on '" + owner +
                                             "' has no handler");
    return;
  }
  Handler handler = it->second;  // the handler may replace or remove itself
  handler(event);
}

}  // namespace eng
