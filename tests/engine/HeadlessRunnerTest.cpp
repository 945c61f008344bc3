/*
 * Runs 25 frames of 1/50 s against the steady clock, once evenly and once after a stall, to check
 * that a real-time run waits for its schedule but does not wait when behind it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST(HeadlessRunnerTest, RealTimeFramesKeepPaceWithTheWallClock) {
  test::Harness h;
  const int first = eng::Time::frameCount();
  const auto start = Clock::now();
  EXPECT_EQ(eng::HeadlessRunner(1.0f / 50).RunInRealTime(25), 25);
  const auto took = Clock::now() - start;
  EXPECT_EQ(eng::Time::frameCount(), first + 25);
  // 24 gaps of 20 ms make 480 ms, so a run may leave out the wait before the first frame or after
  // the last.
  EXPECT_GE(took, std::chrono::milliseconds(480));
  EXPECT_LT(took, std::chrono::seconds(3));
}

TEST(HeadlessRunnerTest, ARealTimeRunThatFellBehindCatchesUpWithoutSleeping) {
  test::Harness h;
  eng::HeadlessRunner runner(1.0f / 50);
  // The first frame sleeps a whole second: the 24 after it are already due.
  bool slept = false;
  eng::Engine::Get().AddFrameHook(eng::FramePhase::AfterUpdate, [&slept] {
    if (slept) return;
    slept = true;
    std::this_thread::sleep_for(std::chrono::seconds(1));
  });
  const auto start = Clock::now();
  runner.RunInRealTime(25);
  // Sleeping 20 ms for each of the 24 late frames would add 480 ms to the stalled second and break
  // this limit.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1300));
}

}  // namespace
