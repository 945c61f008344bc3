#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"

namespace BaseFrame {

// Handlers for a clip's "OnAnimationEvent" calls, keyed by the event's text.
class AnimationEventObserver : public eng::Behaviour {
 public:
  // A key already present keeps its first handler.
  void Register(const std::string& key, std::function<void()> handler);
  void Unregister(const std::string& key);
  void OnAnimationEvent(const std::string& key);

 protected:
  // Hooks the animator of its object, when there is one, to OnAnimationEvent.
  void Awake() override;

 private:
  std::map<std::string, std::function<void()>> _eventHandlerDic;
};

}  // namespace BaseFrame
