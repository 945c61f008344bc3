#pragma once
#include <functional>
#include <utility>

#include "engine/render/Window.h"

namespace eng {

// Drives the engine from a window at the target frame rate. While the window is minimised the
// game is suspended, as a phone app is in the background: no frames, no game time, until the
// window comes back or is closed. Closing the window quits after the frame that sees it. A pause
// that does not come from the window (a full-screen ad over the game) keeps the frames running.
class WindowLoop {
 public:
  // `onSuspend(true)` when the game goes to the background, `(false)` when it comes back.
  explicit WindowLoop(Window& window, std::function<void(bool)> onSuspend = {})
      : window_(window), onSuspend_(std::move(onSuspend)) {}

  // Runs until quit, or until `frames` frames have been stepped (negative: no limit).
  // Returns the number of frames stepped.
  int Run(int frames);

 private:
  // Hands the window's events to the engine; true when one of them ends a pause or quits.
  bool ForwardEvents();
  void Suspend(bool suspended);

  Window& window_;
  std::function<void(bool)> onSuspend_;
  bool suspended_ = false;
  bool minimised_ = false;  // the window's own pause, until its resume
};

}  // namespace eng
