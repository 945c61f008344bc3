#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/world/LogOnce.h"

namespace eng {

// Handlers for clip events by function name, owned by a player.
class AnimationEventHandlers {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;

  // Replaces a handler of the same name.
  void Add(const std::string& functionName, Handler handler);
  void Remove(const std::string& functionName) { handlers_.erase(functionName); }
  bool Has(const std::string& functionName) const { return handlers_.count(functionName) != 0; }
  // Calls the event's handler; a name without one is logged once (naming `owner`).
  void Dispatch(const AnimationEvent& event, const std::string& owner);

 private:
  std::map<std::string, Handler> handlers_;
  LogOnce unknown_;
};

}  // namespace eng
