#pragma once
#include "engine/core/Behaviour.h"

namespace BaseFrame {

// Slows the game to 0.05 time scale 0.9 s after its object appears, once.
class TimeScale : public eng::Behaviour {
 public:
  static constexpr float kDelay = 0.9f;       // seconds
  static constexpr float kSlowScale = 0.05f;

  float m_fTime = 0;
  bool m_flagSlow = false;

 protected:
  void Update() override;
};

}  // namespace BaseFrame
