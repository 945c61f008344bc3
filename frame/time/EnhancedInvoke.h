#pragma once
#include <functional>

#include "frame/util/ComponentSingleton.h"

namespace BaseFrame {

// Calls an action after a delay of scaled game time; the carrier belongs to the active scene.
class EnhancedInvoke : public ComponentSingleton<EnhancedInvoke> {
 public:
  EnhancedInvoke() { _isPersistant = false; }

  static void Invoke(std::function<void()> action, float delay);

 private:
  eng::Routine InvokeAfter(std::function<void()> action, float delay);
};

}  // namespace BaseFrame
