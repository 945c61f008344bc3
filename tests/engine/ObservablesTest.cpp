/*
 * Checks the observables driven by the frame loop: intervals, timers and per-frame updates. A
 * harness supplies the engine and steps it frame by frame, while a log records in which frame a
 * tick came and which count it carried. A subscription must be made while a harness exists, and
 * ticks arrive only as frames are stepped. The later tests cover how a subscription ends: by its
 * token, with its owning object or with the engine.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observables.h"
#include "support/Harness.h"
#include "support/Recorder.h"

namespace {

using eng::Disposable;
using eng::Observables;
using eng::Time;

// Frames in which each tick came, and the counter it carried.
struct TickLog {
  std::vector<std::string> ticks;
  // The returned callback holds a pointer to this log, so the log has to outlive the subscription;
  // the tests declare it before the harness for that reason.
  auto Recorder() {
    return [this](long n) { ticks.push_back(std::to_string(Time::frameCount()) + ":" + std::to_string(n)); };
  }
};

TEST(ObservablesIntervalTest, TicksEachTimeThePeriodHasPassed) {
  TickLog log;
  test::Harness h;
  Disposable token = Observables::Interval(0.5f).Subscribe(log.Recorder());
  h.StepFrames(90);
  // The harness steps 1/60 s by default, so half a second is 30 frames.
  EXPECT_EQ(log.ticks, (std::vector<std::string>{"30:0", "60:1", "90:2"}));
}

TEST(ObservablesIntervalTest, ScaledStandsStillAtTimeScaleZeroWhileUnscaledTicks) {
  TickLog scaled, unscaled;
  test::Harness h;
  Disposable a = Observables::Interval(1.0f).Subscribe(scaled.Recorder());
  Disposable b = Observables::Interval(1.0f, false).Subscribe(unscaled.Recorder());
  Time::SetTimeScale(0);
  h.StepFrames(120);
  EXPECT_TRUE(scaled.ticks.empty());
  EXPECT_EQ(unscaled.ticks, (std::vector<std::string>{"60:0", "120:1"}));
  Time::SetTimeScale(1);
  h.StepFrames(60);
  // Frames go on counting at time scale zero, but scaled time starts to run only after frame 120,
  // so one second is full at frame 180.
  EXPECT_EQ(scaled.ticks, std::vector<std::string>{"180:0"});
}

TEST(ObservablesIntervalTest, LongFrameTicksOncePerPeriodItCovers) {
  TickLog log;
  test::Harness h(0.25f);
  Disposable token = Observables::Interval(0.1f).Subscribe(log.Recorder());
  h.StepFrames(2);  // 0.25 s then 0.5 s
  // Frame 1 reaches 0.25 s and covers the periods ending at 0.1 and 0.2; frame 2 reaches 0.5 s and
  // covers 0.3, 0.4 and 0.5.
  EXPECT_EQ(log.ticks, (std::vector<std::string>{"1:0", "1:1", "2:2", "2:3", "2:4"}));
}

TEST(ObservablesIntervalTest, StopsWhenDisposedEvenFromItsOwnTick) {
  TickLog log;
  test::Harness h(0.25f);
  // Declared before the assignment so that the callback can capture it and dispose of it.
  Disposable token;
  token = Observables::Interval(0.1f).Subscribe([&](long n) {
    log.Recorder()(n);
    token.Dispose();
  });
  h.StepFrames(3);
  // Frame 1 covers two periods, so the disposal must also cancel the second tick of the same
  // frame.
  EXPECT_EQ(log.ticks, std::vector<std::string>{"1:0"});
}

TEST(ObservablesIntervalTest, RefusesAPeriodOfZero) {
  EXPECT_THROW(Observables::Interval(0), std::invalid_argument);
}

TEST(ObservablesTimerTest, TicksOnceAfterItsTime) {
  TickLog log;
  test::Harness h;
  Disposable token = Observables::Timer(0.25f).Subscribe(log.Recorder());
  h.StepFrames(60);
  EXPECT_EQ(log.ticks, std::vector<std::string>{"15:0"});
}

TEST(ObservablesEveryUpdateTest, TicksOncePerFrameAfterUpdateFromTheNextFrame) {
  test::EventLog events;
  test::Harness h;
  eng::GameObject::Create("updater")->AddComponent<test::Recorder>(events, "u");
  h.StepFrames(1);
  events.Clear();
  Disposable token = Observables::EveryUpdate().Subscribe([&](long n) { events.Add("tick", std::to_string(n)); });
  h.StepFrames(2);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"2:u.Update", "2:tick.0", "2:u.LateUpdate", "3:u.Update",
                                                    "3:tick.1", "3:u.LateUpdate"}));
}

class Owner : public eng::Behaviour {};

TEST(ObservablesTest, SubscriptionTiedToABehaviourEndsWithItsObject) {
  TickLog log;
  test::Harness h;
  auto* object = eng::GameObject::Create("page");
  Observables::EveryUpdate().Subscribe(log.Recorder()).AddTo(object->AddComponent<Owner>());
  h.StepFrames(2);
  eng::Destroy(object);
  h.StepFrames(1);  // still ticks in the frame of the destroy, which takes effect at its end
  h.StepFrames(2);
  EXPECT_EQ(log.ticks, (std::vector<std::string>{"1:0", "2:1", "3:2"}));
}

TEST(ObservablesTest, AFreshEngineStartsWithoutTheOldSubscriptions) {
  TickLog log;
  Disposable old;
  {
    test::Harness first;
    old = Observables::EveryUpdate().Subscribe(log.Recorder());
    first.StepFrames(1);
  }
  test::Harness second;
  second.StepFrames(2);
  old.Dispose();  // its engine is gone: harmless
  EXPECT_EQ(log.ticks, std::vector<std::string>{"1:0"});
}

}  // namespace
