/*
 * Exercises small building blocks of the frame library: two awaitables, the hand-stepped state
 * machine and the static EngineExtension helpers. No fixture is shared; each test makes its own
 * objects, and those that need frames or scene objects construct a test::Harness first. Waiter,
 * Counting and Once supply the coroutines, whose progress the tests read back through plain
 * counters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "frame/util/EngineExtension.h"
#include "frame/fsm/MicroFsm.h"
#include "frame/views/WaitForTask.h"
#include "frame/time/WaitForTimer.h"
#include "support/Harness.h"

namespace {

using namespace BaseFrame;

class Waiter : public eng::Behaviour {
 public:
  std::vector<float> seen;
  int doneFrame = -1;
  void Start() override { StartRoutine(Wait()); }

 private:
  eng::Routine Wait() {
    co_await WaitForTimer(0.05f, [this](float elapsed) { seen.push_back(elapsed); });
    // Reached only when the wait is over, so doneFrame stays -1 while the routine is suspended.
    doneFrame = eng::Time::frameCount();
  }
};

TEST(WaitForTimerTest, ReportsEachFrameAndEndsAtTheFirstFrameReachingTheDuration) {
  test::Harness h(0.02f);
  auto* waiter = eng::GameObject::Create("w")->AddComponent<Waiter>();
  h.StepFrames(5);
  // Started in frame 1 and asked at once, then each frame: 0.02, 0.04, 0.06.
  ASSERT_EQ(waiter->seen.size(), 3u);
  EXPECT_NEAR(waiter->seen.back(), 0.06f, 1e-5f);
  // The routine resumes in the same frame as the third report, the first whose elapsed time (0.06)
  // is past 0.05.
  EXPECT_EQ(waiter->doneFrame, 3);
}

TEST(WaitForTaskTest, WaitsBetweenSetWaitAndSetFinish) {
  WaitForTask task;
  EXPECT_FALSE(task.keepWaiting());
  task.SetWait();
  EXPECT_TRUE(task.keepWaiting());
  task.SetFinish();
  EXPECT_FALSE(task.keepWaiting());
  EXPECT_FALSE(WaitForTask::FinishedTask->keepWaiting());
}

// One step runs up to the next co_yield, so each Update adds one. The coroutine holds a reference,
// so the counter must outlive it.
MicroFsm::StateRoutine Counting(int& counter) {
  for (;;) {
    ++counter;
    co_yield counter;
  }
}

MicroFsm::StateRoutine Once(int& counter) {
  ++counter;
  co_return;
}

TEST(MicroFsmTest, StepsTheCurrentRoutineByHand) {
  MicroFsm fsm;
  int counted = 0, once = 0;
  fsm.RegisterState("count", [&] { return Counting(counted); });
  fsm.RegisterState("once", [&] { return Once(once); });
  fsm.Update();  // nothing set yet
  fsm.ChangeState("count");
  fsm.Update();
  fsm.Update();
  // Two Updates give 2: ChangeState runs none of the body itself, or this would be 3.
  EXPECT_EQ(counted, 2);
  fsm.ChangeState("once");
  fsm.Update();
  fsm.Update();  // finished: stepping again has no effect
  EXPECT_EQ(once, 1);
  EXPECT_EQ(fsm.CurrentStateName, "once");
  EXPECT_THROW(fsm.RegisterState("once", [&] { return Once(once); }), std::invalid_argument);
  EXPECT_THROW(fsm.ChangeState("missing"), std::out_of_range);
}

TEST(EngineExtensionTest, HexAndRanges) {
  // 0.5 x 255 = 127.5 is cut to 127 (7F) rather than rounded up to 80, and alpha is left out.
  EXPECT_EQ(EngineExtension::ToRGBHex({1, 0.5f, 0, 0.2f}), "#FF7F00");
  // Channels are clamped to 0..1 first: 2 becomes FF and -1 becomes 00.
  EXPECT_EQ(EngineExtension::ToRGBHex({2, -1, 1, 1}), "#FF00FF");
  EXPECT_TRUE(EngineExtension::IsBetween(3, 3, 5));
  EXPECT_FALSE(EngineExtension::IsBetweenThan(3, 3, 5));
  EXPECT_TRUE(EngineExtension::IsBetweenThan(4, 3, 5));
}

TEST(EngineExtensionTest, ShuffleReturnsAPermutationAndLeavesTheListAlone) {
  const std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = EngineExtension::Shuffle(list);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Sorted, the result must equal the ordered input, so nothing was lost or doubled. The shuffled
  // order itself is not checked, since a shuffle may return any order.
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, list);
}

TEST(EngineExtensionTest, TriggersOfOneTypeShareTheirEntry) {
  test::Harness h;
  auto* trigger = eng::GameObject::CreateUI("button")->AddComponent<eng::EventTrigger>();
  int calls = 0;
  auto first = EngineExtension::AddTrigger(trigger, eng::EventTriggerType::PointerClick, [&](const auto&) { ++calls; });
  auto second = EngineExtension::AddTrigger(trigger, eng::EventTriggerType::PointerClick, [&](const auto&) { ++calls; });
  trigger->OnPointerClick({});
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(trigger->RemoveListener(eng::EventTriggerType::PointerClick, first));
  trigger->OnPointerClick({});
  // Two calls from the first click plus one from the second, where only the remaining listener
  // runs.
  EXPECT_EQ(calls, 3);
  EXPECT_NE(first, second);
}

TEST(EngineExtensionTest, CanvasSizeComesFromTheNearestCanvas) {
  test::Harness h;
  auto* canvas = eng::GameObject::CreateUI("canvas");
  canvas->AddComponent<eng::Canvas>();
  auto* child = eng::GameObject::CreateUI("child", canvas->transform());
  EXPECT_EQ(EngineExtension::GetCanvasSize(child->rectTransform()), canvas->rectTransform()->sizeDelta);
  EXPECT_EQ(EngineExtension::GetCanvasSize(eng::GameObject::CreateUI("alone")->rectTransform()), eng::Vector2());
}

TEST(EngineExtensionTest, CallSafeSkipsAnUnsetAction) {
  std::function<void(int)> unset;
  int got = 0;
  // Invoking an empty std::function directly would throw std::bad_function_call.
  EngineExtension::CallSafe(unset, 1);
  EngineExtension::CallSafe(std::function<void(int)>([&](int v) { got = v; }), 7);
  EXPECT_EQ(got, 7);
}

}  // namespace
