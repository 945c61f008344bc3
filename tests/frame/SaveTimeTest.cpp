/*
 * Checks the cool-down arithmetic of the two save-time classes on a clock the harness moves by
 * hand, and the order in which an owner's subscriptions are disposed.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "engine/reactive/Disposable.h"
#include "frame/time/BF_Time.h"
#include "frame/time/DisposableManager.h"
#include "frame/time/Time.h"
#include "support/Harness.h"

namespace {

using namespace std::chrono_literals;

// Both classes offer the same static methods, so one body runs against either.
template <class Clock>
void ExpectCoolDownArithmetic(test::Harness& h) {
  Clock::SaveSaveTime();
  h.clock().Advance(100s);
  EXPECT_DOUBLE_EQ(Clock::DoElapsedTime(600), 500);
  // With a cool-down of 0 the result is the time passed, not the time left.
  EXPECT_DOUBLE_EQ(Clock::DoElapsedTime(0), 100);
  h.clock().Advance(600s);
  // 700 of 600 seconds have passed, and the result stops at 0 instead of going to -100.
  EXPECT_DOUBLE_EQ(Clock::DoElapsedTime(600), 0);
  const DateTime start = Clock::GetNowDateTime();
  h.clock().Advance(30s);
  // This overload counts from the given start and not from the stored time: 50 - 30 = 20.
  EXPECT_DOUBLE_EQ(Clock::DoElapsedTime(start, 50), 20);
}

TEST(SaveTimeTest, BothClocksMeasureCoolDownsFromTheStoredSaveTime) {
  test::Harness h;
  ExpectCoolDownArithmetic<BaseFrame::BF_Time>(h);
  ExpectCoolDownArithmetic<BaseFrame::Time>(h);
  EXPECT_NE(BaseFrame::BF_Time::LoadSaveTime(), BaseFrame::Time::LoadSaveTime());  // two stores, two times
}

TEST(SaveTimeTest, MissingSaveTimeCountsAsNoneAndIsLogged) {
  test::Harness h;
  eng::Log::ScopedCapture capture;
  // The 0 for a missing save time looks like a finished cool-down; only the warning tells them
  // apart.
  EXPECT_EQ(BaseFrame::BF_Time::DoElapsedTime(600), 0);
  EXPECT_EQ(BaseFrame::Time::DoElapsedTime(0), 0);
  EXPECT_EQ(capture.Count(eng::Log::Level::Warning), 2u);
}

TEST(DisposableManagerTest, DisposesAnOwnersSubscriptionsInOrder) {
  test::Harness h;
  std::vector<int> disposed;
  auto* owner = eng::GameObject::Create("owner");
  BaseFrame::DisposableManager::Add(owner, eng::Disposable([&] { disposed.push_back(1); }));
  BaseFrame::DisposableManager::Add(owner, eng::Disposable([&] { disposed.push_back(2); }));
  BaseFrame::DisposableManager::Disposable(owner);
  BaseFrame::DisposableManager::Disposable(owner);  // already disposed: nothing more
  BaseFrame::DisposableManager::Disposable(nullptr);
  EXPECT_EQ(disposed, (std::vector<int>{1, 2}));
}

}  // namespace
