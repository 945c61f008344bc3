/*
 * Checks when, how often and with what argument delayed calls arrive, for the schedules of BF_App
 * and for EnhancedInvoke. A driver object makes each schedule from its own Update in a chosen
 * frame, and a recorder writes the frame and value of every callback. Schedules follow scaled game
 * time and live as scene objects, so the time scale, destruction and a scene change all affect
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "frame/app/BF_App.h"
#include "frame/time/EnhancedInvoke.h"
#include "support/Harness.h"

namespace {

using BaseFrame::BF_App;

// Runs an action once, from its Update in the given frame, as game code makes schedules.
class InFrame : public eng::Behaviour {
 public:
  InFrame(int frame, std::function<void()> action) : frame_(frame), action_(std::move(action)) {}
  void Update() override {
    // The action is emptied before it is called, so it can run only once.
    if (eng::Time::frameCount() == frame_ && action_) std::exchange(action_, nullptr)();
  }

 private:
  int frame_;
  std::function<void()> action_;
};

struct Calls {
  std::vector<std::string> lines;  // "<frame>:<value>"
  // The callback captures this, so Calls must outlive the schedules; the tests declare it before
  // the harness, which is therefore destroyed first.
  BaseFrame::OnCallBack Recorder() {
    return [this](int nValue, eng::Object*) {
      lines.push_back(std::to_string(eng::Time::frameCount()) + ":" + std::to_string(nValue));
    };
  }
};

// The frame must still lie ahead: Update compares for equality, and an action for a frame already
// past would never run.
void MakeInFrame(int frame, std::function<void()> action) {
  eng::GameObject::Create("driver")->AddComponent<InFrame>(frame, std::move(action));
}

TEST(TimeScheduleTest, ZeroDelayCallsBackInTheSecondFrameAfterCreationAndRemovesItself) {
  Calls calls;
  test::Harness h;
  // Turns false when the object is destroyed, which shows the schedule removing itself.
  eng::Ref<eng::GameObject> schedule;
  MakeInFrame(3, [&] { schedule = BF_App::CreateTimeSchedule(7, nullptr, calls.Recorder(), 0, "TimeScheduleDelegate"); });
  h.StepFrames(4);
  EXPECT_TRUE(calls.lines.empty());
  EXPECT_TRUE(schedule);
  h.StepFrames(1);
  EXPECT_EQ(calls.lines, (std::vector<std::string>{"5:7"}));
  EXPECT_FALSE(schedule);
  h.StepFrames(3);
  EXPECT_EQ(calls.lines.size(), 1u);
}

TEST(TimeScheduleTest, CallsBackOneFrameAfterItsTimeHasPassed) {
  Calls calls;
  test::Harness h(0.1f);
  // The delay counts from the time of the frame that makes the schedule, not from the start of the
  // harness.
  MakeInFrame(1, [&] { BF_App::CreateTimeSchedule(1, nullptr, calls.Recorder(), 0.25f, "TimeScheduleDelegate"); });
  h.StepFrames(10);
  // Made at 0.1 s: due once the game time passes 0.35 s (frame 4 at 0.4 s), called in frame 5.
  EXPECT_EQ(calls.lines, (std::vector<std::string>{"5:1"}));
}

TEST(TimeScheduleTest, StandsStillWhileTheTimeScaleIsZero) {
  Calls calls;
  test::Harness h(0.25f);
  // Set before the first step, so the schedule is made at game time zero.
  eng::Time::SetTimeScale(0);
  MakeInFrame(1, [&] { BF_App::CreateTimeSchedule(2, nullptr, calls.Recorder(), 5, "TimeScheduleDelegate"); });
  h.StepFrames(80);  // 20 s of real time
  EXPECT_TRUE(calls.lines.empty());
  eng::Time::SetTimeScale(1);
  // 20 x 0.25 s is exact in float, so this hits the limit itself; the comparison is strict.
  h.StepFrames(20);  // exactly 5 s of game time: not yet past
  EXPECT_TRUE(calls.lines.empty());
  h.StepFrames(2);
  // 80 + 20 frames reach 5 s, frame 101 passes it and frame 102 makes the call.
  EXPECT_EQ(calls.lines, (std::vector<std::string>{"102:2"}));
}

TEST(TimeScheduleTest, SchedulesOfOneFrameCallBackTogetherInCreationOrder) {
  Calls calls;
  test::Harness h;
  MakeInFrame(1, [&] {
    BF_App::CreateTimeSchedule(1, nullptr, calls.Recorder(), 1.5f, "TimeScheduleDelegate");
    BF_App::CreateTimeSchedule(2, nullptr, calls.Recorder(), 1.5f, "TimeScheduleDelegate");
  });
  h.StepFrames(120);
  ASSERT_EQ(calls.lines.size(), 2u);
  // Takes the frame from the first line, so the test fixes only that both calls share one frame
  // and keep their order.
  const std::string frame = calls.lines[0].substr(0, calls.lines[0].find(':'));
  EXPECT_EQ(calls.lines, (std::vector<std::string>{frame + ":1", frame + ":2"}));
}

TEST(TimeScheduleTest, DestroyingTheScheduleCancelsIt) {
  Calls calls;
  test::Harness h;
  MakeInFrame(1, [&] { BF_App::CreateTimeSchedule(3, nullptr, calls.Recorder(), 0.5f, "LevelUpDelegate"); });
  h.StepFrames(10);
  // The last argument of CreateTimeSchedule is the name of the object, by which it can be found
  // and cancelled.
  eng::Destroy(eng::GameObject::Find("LevelUpDelegate"));
  h.StepFrames(60);
  EXPECT_TRUE(calls.lines.empty());
}

TEST(TimeScheduleTest, DiesWithItsSceneAndHandsOverObjectsThatMayBeGone) {
  Calls calls;
  bool calledWithObject = false;
  eng::Object* handed = nullptr;
  test::Harness h;
  eng::SceneManager::RegisterScene("Next", [] {});
  auto* target = eng::GameObject::Create("target");
  MakeInFrame(1, [&] {
    BF_App::CreateTimeSchedule(4, target, [&](int, eng::Object* o) {
      // A flag is needed because handed starts as null: a null object alone would not tell a call
      // from no call.
      calledWithObject = true;
      handed = o;
    }, 0.1f, "TimeScheduleDelegate");
    BF_App::CreateTimeScheduleLanding(5, nullptr, calls.Recorder(), 0.1f);
  });
  h.StepFrames(2);
  EXPECT_NE(eng::GameObject::Find("TimeScheduleDelegate_Landing"), nullptr);
  eng::Destroy(target);
  h.StepFrames(20);
  EXPECT_TRUE(calledWithObject);
  EXPECT_EQ(handed, nullptr);  // the target was destroyed before the callback
  // Only the landing schedule used the recorder; the other has its own lambda.
  EXPECT_EQ(calls.lines.size(), 1u);

  // The next frame is the earliest one the driver can still act in.
  MakeInFrame(eng::Time::frameCount() + 1,
              [&] { BF_App::CreateTimeSchedule(6, nullptr, calls.Recorder(), 0.2f, "TimeScheduleDelegate"); });
  h.StepFrames(2);
  eng::SceneManager::LoadScene("Next");
  h.StepFrames(60);
  EXPECT_EQ(calls.lines.size(), 1u);  // the schedule ended with its scene
}

TEST(TimeScheduleTest, EnhancedInvokeWaitsScaledTime) {
  int called = 0;
  test::Harness h(0.1f);
  BaseFrame::EnhancedInvoke::Invoke([&] { ++called; }, 0.35f);
  eng::Time::SetTimeScale(0);
  h.StepFrames(10);
  EXPECT_EQ(called, 0);
  eng::Time::SetTimeScale(1);
  // 3 x 0.1 = 0.3 s of scaled time is short of 0.35 s; the ten frames at scale zero added nothing.
  h.StepFrames(3);
  EXPECT_EQ(called, 0);
  h.StepFrames(2);
  EXPECT_EQ(called, 1);
  EXPECT_EQ(BaseFrame::EnhancedInvoke::Instance().gameObject()->name(), "EnhancedInvoke");
}

}  // namespace
