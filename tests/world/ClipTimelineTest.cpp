#include "engine/anim/ClipTimeline.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "support/Harness.h"

namespace {

using eng::AnimationClip;
using eng::AnimationEvent;
using eng::ClipTimeline;
using eng::WrapMode;

// Stops this process after two seconds and (without the address sanitizer, which maps far more)
// 2 GiB: a regression here loops for ever while memory climbs.
void StopRunaways() {
  alarm(2);
#ifndef __SANITIZE_ADDRESS__
  const rlim_t cap = rlim_t{2} << 30;
  const rlimit limit{cap, cap};
  setrlimit(RLIMIT_AS, &limit);
#endif
}

// Runs `body` in a child process under StopRunaways, so a regression fails the test rather than
// hanging the suite. The caller runs `body` itself only once the child has ended.
void ExpectToEnd(const std::function<void()>& body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        StopRunaways();
        body();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

// Steps far past what a float can count in passes: a huge speed, a tiny clip, a clip that ran long.
struct FarStep {
  const char* name;
  WrapMode wrap;
  float length;
  float from;
  float to;
  const char* lastEvent;  // the pass nearest the end is the one reported last
};

void PrintTo(const FarStep& step, std::ostream* os) { *os << step.name; }

std::shared_ptr<AnimationClip> TwoEvents(WrapMode wrap, float length) {
  auto clip = std::make_shared<AnimationClip>("blink", wrap);
  clip->SetLength(length);
  clip->AddEvent({0.0f, "Open", {}, 0, 0});
  clip->AddEvent({length / 2, "Shut", {}, 0, 0});
  return clip;
}

std::vector<AnimationEvent> Collect(const FarStep& step) {
  std::vector<AnimationEvent> events;
  ClipTimeline::CollectEvents(*TwoEvents(step.wrap, step.length), step.wrap, step.from, step.to, false, events);
  return events;
}

// Each pass reports at most every event, twice for ping-pong; one more pass for where it ends.
constexpr std::size_t kMostEvents = (ClipTimeline::kMaxPassesPerStep + 1) * 2 * 2;

class FarStepTest : public ::testing::TestWithParam<FarStep> {};

TEST_P(FarStepTest, ReportsABoundedNumberOfEventsAndEnds) {
  ExpectToEnd([] { Collect(GetParam()); });
  if (HasFailure()) return;
  const auto events = Collect(GetParam());
  EXPECT_LE(events.size(), kMostEvents);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().functionName, GetParam().lastEvent);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FarStepTest,
    ::testing::Values(FarStep{"HugeSpeed", WrapMode::Loop, 1.0f, 0.0f, 1e9f, "Open"},
                      FarStep{"TinyClip", WrapMode::Loop, 0x1p-27f, 0.0f, 1.0f, "Open"},  // 2^27 passes to 1 s
                      FarStep{"RanLong", WrapMode::Loop, 0.5f, 3e7f, 3e7f + 4.0f, "Open"},
                      FarStep{"PingPongHugeSpeed", WrapMode::PingPong, 1.0f, 0.0f, 1e9f, "Open"},
                      FarStep{"Backwards", WrapMode::Loop, 1.0f, 1e9f, 0.5f, "Shut"}),
    [](const auto& info) { return std::string(info.param.name); });

void EndlessTimes() {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  auto clip = TwoEvents(WrapMode::Loop, 1.0f);
  for (auto [from, to] : {std::pair{0.0f, inf}, {inf, inf}, {-inf, 0.0f}, {0.0f, nan}}) {
    std::vector<AnimationEvent> events;
    ClipTimeline::CollectEvents(*clip, WrapMode::Loop, from, to, true, events);
    EXPECT_TRUE(events.empty()) << from << " to " << to;
  }
  for (WrapMode wrap : {WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever})
    for (float time : {inf, -inf, nan}) {
      const float local = ClipTimeline::LocalTime(wrap, 1.0f, time);
      EXPECT_TRUE(local >= 0.0f && local <= 1.0f) << time;
    }
}

TEST(ClipTimeline, EndlessTimesGiveNoEventsAndAPoseInTheClip) {
  ExpectToEnd(EndlessTimes);
  if (!HasFailure()) EndlessTimes();
}

void PlayAtTheLargestSpeed() {
  test::Harness harness(0.25f);
  auto* anim = eng::GameObject::Create("eye")->AddComponent<eng::Animation>();
  auto clip = TwoEvents(WrapMode::Loop, 1.0f);
  clip->SetCurve("", "localPosition.y", eng::AnimationCurve::Linear(0, 0, 1, 1));
  anim->AddClip(clip);
  std::size_t heard = 0;
  for (const char* fn : {"Open", "Shut"}) anim->AddEventHandler(fn, [&heard](const AnimationEvent&) { ++heard; });
  anim->GetState("blink")->speed = std::numeric_limits<float>::max();
  anim->Play("blink");
  for (std::size_t frame = 1; frame <= 8; ++frame) {  // its time runs out of range after a few frames
    harness.StepFrames(1);
    EXPECT_LE(heard, frame * kMostEvents);
    EXPECT_TRUE(std::isfinite(anim->transform()->localPosition().y));
  }
}

TEST(ClipTimeline, APlayerAtTheLargestSpeedKeepsAFinitePoseAndFewEvents) {
  ExpectToEnd(PlayAtTheLargestSpeed);
  if (!HasFailure()) PlayAtTheLargestSpeed();
}

}  // namespace
