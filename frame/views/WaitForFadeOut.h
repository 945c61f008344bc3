#pragma once
#include "engine/routine/Waits.h"
#include "frame/views/FadeViewController.h"

namespace BaseFrame {

// Starts the full-screen fade out and waits until the screen is black.
class WaitForFadeOut : public eng::CustomYieldInstruction {
 public:
  explicit WaitForFadeOut(float duration) { FadeViewController::Instance().FadeOut(duration); }
  bool keepWaiting() override { return !FadeViewController::Instance().IsFadeOutState(); }
};

}  // namespace BaseFrame
