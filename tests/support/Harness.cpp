/*
 * Resets the engine's shared services around a test and steps the frame loop together with the
 * fake clock. All the stepping methods go through StepFrames, which advances the clock before the
 * engine, so that code reading it during a step sees the time already moved on.
 */
#include "support/Harness.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/Random.h"
#include "data/define/DefineSettings.h"
#include "platform/UnbiasedTime.h"

namespace test {

Harness::Harness(float fixedDelta) : delta_(fixedDelta), clock_(std::make_shared<eng::FakeClock>()) {
  eng::Engine::Shutdown();
  eng::Clock::Set(clock_);
  eng::Random::InitState(kSeed);
  eng::PlayerPrefs::OpenInMemory();
  UnbiasedTime::SetNtpServer("", 0);  // tests never ask the network for the time
}

Harness::~Harness() {
  eng::Engine::Shutdown();
  eng::Clock::Set(nullptr);
  eng::PlayerPrefs::Close();
  UnbiasedTime::SetNtpServer(TARNWICK_NTP_HOST, 123);
}

void Harness::StepFrames(int n) {
  for (int i = 0; i < n; ++i) {
    clock_->Advance(std::chrono::duration<double>(delta_));
    eng::Engine::Get().Step(delta_);
  }
}

bool Harness::StepUntil(const std::function<bool()>& predicate, int limit) {
  for (int i = 0; i < limit; ++i) {
    StepFrames(1);
    if (predicate()) return true;
  }
  return false;
}

bool Harness::StepUntilAnswered(const std::function<bool()>& predicate, std::chrono::milliseconds realLimit) {
  const auto deadline = std::chrono::steady_clock::now() + realLimit;
  while (std::chrono::steady_clock::now() < deadline) {
    StepFrames(1);
    if (predicate()) return true;
  }
  return false;
}

// The small amount taken off before rounding up absorbs float error: 0.5 s at 1/60 gives 30 frames
// even if the division lands just above 30, while 0.51 s gives 31.
void Harness::StepSeconds(float seconds) { StepFrames(static_cast<int>(std::ceil(seconds / delta_ - 1e-4f))); }

}  // namespace test
