#pragma once
#include "engine/render/Window.h"

namespace eng {

// Drives the engine from a window at the target frame rate. While the window is minimised the
// game is suspended, as a phone app is in the background: no frames, no game time, until the
// window comes back or is closed. Closing the window quits after the frame that sees it.
class WindowLoop {
 public:
  explicit WindowLoop(Window& window) : window_(window) {}

  // Runs until quit, or until `frames` frames have been stepped (negative: no limit).
  // Returns the number of frames stepped.
  int Run(int frames);

 private:
  // Hands the window's events to the engine; true when one of them ends a pause or quits.
  bool ForwardEvents();

  Window& window_;
};

}  // namespace eng
