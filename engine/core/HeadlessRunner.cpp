#include "engine/core/HeadlessRunner.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

namespace eng {

int HeadlessRunner::Run(int frames) {
  int run = 0;
  while (run < frames && !Engine::Get().quitRequested()) {
    Engine::Get().Step(delta_);
    ++run;
  }
  return run;
}

int HeadlessRunner::RunInRealTime(int frames) {
  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(delta_));
  auto next = Clock::now();
  int run = 0;
  while (run < frames && !Engine::Get().quitRequested()) {
    Engine::Get().Step(delta_);
    ++run;
    next += period;
    // A run that fell behind (a busy machine) catches up rather than sleeping.
    if (next > Clock::now()) std::this_thread::sleep_until(next);
  }
  return run;
}

}  // namespace eng
