#pragma once
#include "engine/routine/Waits.h"
#include "frame/views/FadeViewController.h"

namespace BaseFrame {

// Starts the full-screen fade in and waits until the screen is clear.
class WaitForFadeIn : public eng::CustomYieldInstruction {
 public:
  explicit WaitForFadeIn(float duration) { FadeViewController::Instance().FadeIn(duration); }
  bool keepWaiting() override { return !FadeViewController::Instance().IsFadeInState(); }
};

}  // namespace BaseFrame
