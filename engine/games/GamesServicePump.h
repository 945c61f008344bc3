#pragma once
#include <functional>

#include "engine/core/Behaviour.h"

namespace eng {

// Carries the games service's answers onto the frame loop: calls `onFrame` once a frame.
class GamesServicePump : public Behaviour {
 public:
  std::function<void()> onFrame;

 protected:
  void Update() override {
    if (onFrame) onFrame();
  }
};

}  // namespace eng
