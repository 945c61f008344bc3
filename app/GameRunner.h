#pragma once
#include "CommandLine.h"

namespace eng {
class Window;
}

// Runs the frame loop: in a window paced at the target frame rate, or headless as fast as it goes.
class GameRunner {
 public:
  explicit GameRunner(const CommandLine& options) : options_(options) {}
  int Run();

 private:
  int RunWindowed();
  int RunInWindow(eng::Window& window);
  int RunHeadless();
  bool SaveScreenshot();

  const CommandLine& options_;
};
