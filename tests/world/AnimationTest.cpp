#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/Harness.h"
#include "tests/world/CapturedLog.h"

namespace {

using eng::Animation;
using eng::AnimationClip;
using eng::AnimationCurve;
using eng::WrapMode;

// Quarter-second frames land exactly on clip times.
constexpr float kFrame = 0.25f;

// One second: y runs 0 to 1; events "Start" at 0, "Mid" at 0.5 and "End" at 1.
std::shared_ptr<AnimationClip> Bob(WrapMode wrap, const std::string& name = "bob") {
  auto clip = std::make_shared<AnimationClip>(name, wrap);
  clip->SetCurve("", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 1));
  for (auto [time, fn] : {std::pair{0.0f, "Start"}, {0.5f, "Mid"}, {1.0f, "End"}})
    clip->AddEvent({time, fn, {}, 0, 0});
  return clip;
}

std::shared_ptr<AnimationClip> Hold(const std::string& name, float y, float length) {
  auto clip = std::make_shared<AnimationClip>(name, WrapMode::Once);
  clip->SetCurve("", "localPosition.y", AnimationCurve::Constant(0, length, y));
  return clip;
}

class AnimationTest : public ::testing::Test {
 protected:
  std::vector<std::string> events_;  // written by handlers: outlives the harness
  test::Harness harness_{kFrame};
  Animation* anim_ = nullptr;

  void SetUp() override { anim_ = eng::GameObject::Create("fish")->AddComponent<Animation>(); }

  void RecordEvents() {
    for (const char* fn : {"Start", "Mid", "End"})
      anim_->AddEventHandler(fn, [this](const eng::AnimationEvent& e) {
        events_.push_back(std::to_string(eng::Time::frameCount()) + ":" + e.functionName);
      });
  }
  float y() const { return anim_->transform()->localPosition().y; }
};

TEST_F(AnimationTest, PlayingAClipAlreadyPlayingDoesNotRewindIt) {
  anim_->AddClip(Bob(WrapMode::Once));
  anim_->Play("bob");
  harness_.StepFrames(2);
  EXPECT_TRUE(anim_->Play("bob"));
  harness_.StepFrames(1);
  EXPECT_FLOAT_EQ(anim_->GetState("bob")->time(), 0.75f);
  EXPECT_FLOAT_EQ(y(), 0.75f);
}

struct WrapCase {
  const char* name;
  WrapMode wrap;
  std::vector<float> y;          // after frames 2, 5, 7 and 9 (0.5, 1.25, 1.75, 2.25 s)
  std::vector<bool> playing;
};

class AnimationWrapTest : public AnimationTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(AnimationWrapTest, PoseFollowsTheWrapMode) {
  anim_->AddClip(Bob(GetParam().wrap));
  anim_->Play("bob");
  std::vector<float> ys;
  std::vector<bool> playing;
  for (int frames : {2, 3, 2, 2}) {
    harness_.StepFrames(frames);
    ys.push_back(y());
    playing.push_back(anim_->isPlaying());
  }
  EXPECT_EQ(ys, GetParam().y);
  EXPECT_EQ(playing, GetParam().playing);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AnimationWrapTest,
    ::testing::Values(WrapCase{"Once", WrapMode::Once, {0.5f, 1, 1, 1}, {true, false, false, false}},
                      WrapCase{"Loop", WrapMode::Loop, {0.5f, 0.25f, 0.75f, 0.25f}, {true, true, true, true}},
                      WrapCase{"PingPong", WrapMode::PingPong, {0.5f, 0.75f, 0.25f, 0.25f}, {true, true, true, true}},
                      WrapCase{"ClampForever", WrapMode::ClampForever, {0.5f, 1, 1, 1}, {true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, OnceClipStopsAndRewindsAtItsEnd) {
  anim_->AddClip(Bob(WrapMode::Once));
  anim_->Play("bob");
  harness_.StepFrames(4);
  EXPECT_FALSE(anim_->IsPlaying("bob"));
  EXPECT_FLOAT_EQ(anim_->GetState("bob")->time(), 0.0f);
  EXPECT_FLOAT_EQ(y(), 1.0f);  // the last frame stays on
}

struct EventCase {
  const char* name;
  WrapMode wrap;
  float speed;
  int frames;
  std::vector<std::string> expected;
};

class AnimationEventTest : public AnimationTest, public ::testing::WithParamInterface<EventCase> {};

TEST_P(AnimationEventTest, EventsFireOncePerPassInOrder) {
  RecordEvents();
  anim_->AddClip(Bob(GetParam().wrap));
  anim_->GetState("bob")->speed = GetParam().speed;
  anim_->Play("bob");
  harness_.StepFrames(GetParam().frames);
  EXPECT_EQ(events_, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, AnimationEventTest,
    ::testing::Values(
        EventCase{"Once", WrapMode::Once, 1, 8, {"1:Start", "2:Mid", "4:End"}},
        EventCase{"Loop", WrapMode::Loop, 1, 8, {"1:Start", "2:Mid", "4:End", "4:Start", "6:Mid", "8:End", "8:Start"}},
        // Back over the clip on the return: the turning points are passed once.
        EventCase{"PingPong", WrapMode::PingPong, 1, 8, {"1:Start", "2:Mid", "4:End", "6:Mid", "8:Start"}},
        // Two passes in one frame keep their order.
        EventCase{"FastLoop", WrapMode::Loop, 8, 1, {"1:Start", "1:Mid", "1:End", "1:Start", "1:Mid", "1:End", "1:Start"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationTest, BackwardsFromTheEndPlaysToTheStart) {
  RecordEvents();
  anim_->AddClip(Bob(WrapMode::Once));
  eng::AnimationState* state = anim_->GetState("bob");
  state->speed = -1;
  state->SetTime(state->length());
  anim_->Play("bob");
  harness_.StepFrames(2);
  EXPECT_FLOAT_EQ(y(), 0.5f);
  harness_.StepFrames(3);
  EXPECT_FALSE(anim_->isPlaying());
  EXPECT_EQ(events_, (std::vector<std::string>{"1:End", "2:Mid", "4:Start"}));
}

TEST_F(AnimationTest, QueuedClipPlaysAfterTheCurrentOneEnds) {
  anim_->AddClip(Hold("jump", 5, 0.5f));
  anim_->AddClip(Hold("swim", 2, 1.0f));
  anim_->Play("jump");
  anim_->PlayQueued("swim");
  harness_.StepFrames(1);
  EXPECT_FALSE(anim_->IsPlaying("swim"));
  harness_.StepFrames(1);  // jump ends
  EXPECT_FALSE(anim_->IsPlaying("jump"));
  EXPECT_TRUE(anim_->IsPlaying("swim"));
  EXPECT_FLOAT_EQ(y(), 5.0f);
  harness_.StepFrames(1);
  EXPECT_FLOAT_EQ(y(), 2.0f);
}

TEST_F(AnimationTest, QueuedClipStartsAtOnceWhenNothingPlaysAndPlayForgetsTheQueue) {
  anim_->AddClip(Hold("jump", 5, 0.5f));
  anim_->AddClip(Hold("swim", 2, 1.0f));
  anim_->PlayQueued("jump");
  EXPECT_TRUE(anim_->IsPlaying("jump"));
  anim_->PlayQueued("swim");
  anim_->Play("jump");
  harness_.StepFrames(4);
  EXPECT_FALSE(anim_->isPlaying());
}

TEST_F(AnimationTest, CrossFadeBlendsOverItsLengthThenStopsTheOldClip) {
  anim_->AddClip(Hold("low", 0, 10));
  anim_->AddClip(Hold("high", 1, 10));
  anim_->Play("low");
  harness_.StepFrames(1);
  anim_->CrossFade("high", 1.0f);
  harness_.StepFrames(2);
  EXPECT_NEAR(y(), 0.5f, 1e-5f);
  EXPECT_TRUE(anim_->IsPlaying("low"));
  harness_.StepFrames(2);
  EXPECT_NEAR(y(), 1.0f, 1e-5f);
  EXPECT_FALSE(anim_->IsPlaying("low"));
  EXPECT_FLOAT_EQ(anim_->GetState("high")->weight(), 1.0f);
}

TEST_F(AnimationTest, RotationCurveKeepsTheAnglesItDoesNotDrive) {
  auto turn = std::make_shared<AnimationClip>("turn", WrapMode::ClampForever);
  turn->SetCurve("", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 1, 90));
  anim_->AddClip(turn);
  anim_->transform()->SetLocalRotation(eng::Quaternion::Euler(30, 0, 0));
  anim_->Play("turn");
  harness_.StepFrames(4);
  EXPECT_TRUE(anim_->transform()->localRotation().ApproximatelyEquals(eng::Quaternion::Euler(30, 90, 0)));
}

TEST_F(AnimationTest, CurvesReachChildrenByPathAndFloatsByName) {
  auto* hand = eng::GameObject::Create("hand", eng::GameObject::Create("arm", anim_->transform())->transform());
  auto wave = std::make_shared<AnimationClip>("wave", WrapMode::ClampForever);
  wave->SetCurve("arm/hand", "localScale.x", AnimationCurve::Linear(0, 1, 1, 3));
  wave->SetCurve("", "RodX", AnimationCurve::Linear(0, 0, 1, -1));
  wave->SetCurve("arm/missing", "localPosition.x", AnimationCurve::Constant(0, 1, 4));
  anim_->AddClip(wave);
  anim_->Play("wave");
  world_test::CapturedLog log;
  harness_.StepFrames(4);
  EXPECT_FLOAT_EQ(hand->transform()->localScale().x, 3.0f);
  EXPECT_FLOAT_EQ(hand->transform()->localScale().y, 1.0f);
  EXPECT_FLOAT_EQ(anim_->animatedFloat("RodX").value_or(0), -1.0f);
  EXPECT_FALSE(anim_->animatedFloat("RodY").has_value());
  EXPECT_EQ(log.Count("no child at 'arm/missing'"), 1);
}

TEST_F(AnimationTest, UnknownClipNamesAreLoggedOnceAndChangeNothing) {
  anim_->AddClip(Bob(WrapMode::Loop));
  anim_->Play("bob");
  world_test::CapturedLog log;
  EXPECT_FALSE(anim_->Play("nope"));
  EXPECT_FALSE(anim_->Play("nope"));
  anim_->CrossFade("nope", 0.2f);
  anim_->PlayQueued("nope");
  anim_->Stop("nope");
  EXPECT_EQ((*anim_)["nope"], nullptr);
  EXPECT_EQ(anim_->GetClip("nope"), nullptr);
  EXPECT_FALSE(anim_->IsPlaying("nope"));
  EXPECT_EQ(log.Count("'nope'"), 1);
  EXPECT_TRUE(anim_->IsPlaying("bob"));
  EXPECT_FLOAT_EQ(anim_->GetClip("bob")->length(), 1.0f);
}

TEST_F(AnimationTest, EventWithoutAHandlerIsLoggedOnce) {
  anim_->AddClip(Bob(WrapMode::Loop));
  anim_->AddEventHandler("Mid", [this](const eng::AnimationEvent&) { events_.push_back("Mid"); });
  anim_->Play("bob");
  world_test::CapturedLog log;
  harness_.StepFrames(8);
  EXPECT_EQ(events_.size(), 2u);
  EXPECT_EQ(log.Count("'Start'"), 1);
  EXPECT_EQ(log.Count("'End'"), 1);
}

TEST_F(AnimationTest, HandlerMayDestroyThePlayerMidFrame) {
  anim_->AddClip(Bob(WrapMode::Loop));
  anim_->AddEventHandler("Start", [this](const eng::AnimationEvent&) { eng::DestroyImmediate(anim_->gameObject()); });
  anim_->AddEventHandler("Mid", [this](const eng::AnimationEvent&) { events_.push_back("Mid"); });
  anim_->GetState("bob")->speed = 8;  // Start, Mid, End... all in the first frame
  anim_->Play("bob");
  harness_.StepFrames(2);
  EXPECT_TRUE(events_.empty());
}

TEST_F(AnimationTest, UnscaledModeRunsWhileGameTimeIsStopped) {
  auto* scaled = eng::GameObject::Create("scaled")->AddComponent<Animation>();
  for (Animation* a : {anim_, scaled}) {
    a->AddClip(Bob(WrapMode::ClampForever));
    a->Play("bob");
  }
  anim_->updateMode = eng::AnimatorUpdateMode::UnscaledTime;
  eng::Time::SetTimeScale(0);
  harness_.StepFrames(2);
  EXPECT_FLOAT_EQ(y(), 0.5f);
  EXPECT_FLOAT_EQ(scaled->transform()->localPosition().y, 0.0f);
}

TEST_F(AnimationTest, DefaultClipPlaysAutomaticallyAtStart) {
  anim_->clip = Hold("idle", 3, 1);
  harness_.StepFrames(1);
  EXPECT_TRUE(anim_->IsPlaying("idle"));
  EXPECT_FLOAT_EQ(y(), 3.0f);
}

TEST(AnimationCurve, HermiteBetweenKeysAndFlatOutside) {
  AnimationCurve linear = AnimationCurve::Linear({{0, 0}, {1, 2}, {2, 0}});
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 1.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(5), 0.0f);
  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
  AnimationCurve step({{0, 1, 0, INFINITY}, {1, 5, 0, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.0f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0.0f);
}

}  // namespace
