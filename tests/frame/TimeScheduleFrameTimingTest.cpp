#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "frame/app/BF_App.h"
#include "support/Harness.h"

namespace {

using BaseFrame::BF_App;

// Makes one schedule from its Update in the given frame, as the fight model does.
class ScheduleMaker : public eng::Behaviour {
 public:
  ScheduleMaker(int frame, std::function<void()> make) : frame_(frame), make_(std::move(make)) {}
  void Update() override {
    if (eng::Time::frameCount() == frame_ && make_) std::exchange(make_, nullptr)();
  }

 private:
  int frame_;
  std::function<void()> make_;
};

struct Timing {
  float delay;
  int framesBeforeMaking;  // late in a session float game time could no longer tell the frames apart
};

class TimeScheduleFrameTimingTest : public testing::TestWithParam<Timing> {};

// At the fixed step a delay d calls back floor(d / dt) + 2 frames after the frame that made it.
TEST_P(TimeScheduleFrameTimingTest, CallsBackFloorOfDelayOverStepPlusTwoFramesAfterCreation) {
  const Timing timing = GetParam();
  test::Harness h;
  h.StepFrames(timing.framesBeforeMaking);
  const int made = eng::Time::frameCount() + 1;
  int calledIn = -1;
  eng::GameObject::Create("maker")->AddComponent<ScheduleMaker>(made, [&] {
    BF_App::CreateTimeSchedule(1, nullptr, [&](int, eng::Object*) { calledIn = eng::Time::frameCount(); },
                               timing.delay, "TimeScheduleDelegate");
  });
  const int expected = static_cast<int>(std::floor(double{timing.delay} / double{h.delta()})) + 2;
  h.StepFrames(expected + 3);
  EXPECT_EQ(calledIn - made, expected) << "delay " << timing.delay;
}

INSTANTIATE_TEST_SUITE_P(Delays, TimeScheduleFrameTimingTest,
                         testing::Values(Timing{0, 0}, Timing{0.01f, 0}, Timing{1.0f / 60.0f, 0}, Timing{0.1f, 0},
                                         Timing{0.4f, 0}, Timing{0.5f, 0}, Timing{1, 0}, Timing{1.5f, 0},
                                         Timing{1.7f, 0}, Timing{3, 0}, Timing{5, 0}, Timing{7, 0},
                                         Timing{0, 100000}, Timing{0.5f, 100000}, Timing{1.5f, 100000},
                                         Timing{1.7f, 100000}, Timing{3, 100000}));

}  // namespace
