/*
 * Steps the engine with the measured time between frames and waits instead of stepping while the
 * window is minimised. ForwardEvents tracks the window's own pause, Run weighs it against the
 * engine's pause state, and Suspend reports each change once.
 */
#include "engine/render/WindowLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

constexpr int kSuspendedWaitMs = 100;

}  // namespace

bool WindowLoop::ForwardEvents() {
  bool wakes = false;
  window_.PollEvents([&](const PlatformEvent& e) {
    if (e.type == PlatformEvent::Type::Pause) minimised_ = true;
    if (e.type == PlatformEvent::Type::Resume) minimised_ = false;
    // A quit leaves minimised_ set, so this flag is what gets it a frame while the window is
    // minimised.
    wakes = wakes || e.type == PlatformEvent::Type::Resume || e.type == PlatformEvent::Type::Quit;
    Engine::Get().PushEvent(e);
  });
  return wakes;
}

void WindowLoop::Suspend(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  if (onSuspend_) onSuspend_(suspended);
}

int WindowLoop::Run(int frames) {
  using Clock = std::chrono::steady_clock;
  const auto framePeriod = std::chrono::duration<double>(1.0 / Time::targetFrameRate);
  Engine& engine = Engine::Get();
  auto last = Clock::now();
  int stepped = 0;
  while (!engine.quitRequested() && (frames < 0 || stepped < frames)) {
    bool wakes = ForwardEvents();
    if (minimised_ && engine.isPaused() && !wakes) {
      Suspend(true);
      window_.WaitForEvent(kSuspendedWaitMs);
      last = Clock::now();  // the time away is not a frame's delta
      continue;
    }
    Suspend(false);
    auto now = Clock::now();
    engine.Step(std::chrono::duration<float>(now - last).count());
    ++stepped;
    last = now;
    // Counted from the start of the frame, so the time spent in Step is part of the period and a
    // late frame does not sleep.
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(framePeriod));
  }
  return stepped;
}

}  // namespace eng
