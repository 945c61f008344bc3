#pragma once
#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/FakeClock.h"

namespace test {

// A fresh headless engine per test: fixed frame delta, fake clock, fixed seed,
// in-memory preferences. Everything is torn down when the harness goes.
class Harness {
 public:
  explicit Harness(float fixedDelta = 1.0f / 60.0f);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  void StepFrames(int n = 1);
  // Steps until the predicate holds (checked after each frame); false if it never did within `limit` frames.
  bool StepUntil(const std::function<bool()>& predicate, int limit = 600);
  // Steps until the predicate holds, for work outside the frame loop (a local server answering): false
  // if it did not within `realLimit` of real time. Frames run back to back, without sleeping.
  bool StepUntilAnswered(const std::function<bool()>& predicate,
                         std::chrono::milliseconds realLimit = std::chrono::seconds(5));
  // Steps frames adding up to `seconds` of unscaled time.
  void StepSeconds(float seconds);

  eng::FakeClock& clock() { return *clock_; }
  static constexpr unsigned kSeed = 12345;
  float delta() const { return delta_; }

 private:
  float delta_;
  std::shared_ptr<eng::FakeClock> clock_;
};

}  // namespace test
