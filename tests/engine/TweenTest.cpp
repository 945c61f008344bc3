/*
 * Starts tweens through the static Tween functions, steps a fixed number of frames and checks the
 * value, the callbacks and the count of live tweens. A frame is 1/60 s, so 0.5 s is 30 frames, and
 * many checks sit on the exact frame where something ends. One parameterised test covers what the
 * kinds have in common, and the single tests cover delay, loops, pause, kill and destroyed
 * targets. Tweens are found again by their target pointer, which is what Kill, Pause, Play and
 * IsTweening take.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "support/Harness.h"

namespace {

using eng::Ease;
using eng::GameObject;
using eng::Tween;
using eng::TweenHandle;
using eng::Vector2;
using eng::Vector3;

// Each kind of tween from an awkward start to an awkward end over 0.5 s (30 frames).
struct KindCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // The Float and Fade cases keep a reference to value inside the tween, so the variable passed
  // here must outlive it.
  std::function<TweenHandle(GameObject&, float& value)> start;
  std::function<bool(GameObject&, float value)> atEnd;
};

// Fractions that binary floats cannot hold exactly: start + (end - start) may miss the end by a
// rounding step, so the exact comparisons hold only if the last frame lands on the target itself.
const Vector3 kFrom{0.3f, -1.7f, 2.9f};
const Vector3 kTo{-5.1f, 0.7f, 1.3f};

class TweenKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(TweenKindTest, EndsExactlyOnTargetAndCompletesOnce) {
  // Declared before the harness and so destroyed after it, because the tween's callbacks refer to
  // these locals.
  float value = 0.1f;
  int completed = 0;
  test::Harness h;
  auto* parent = GameObject::CreateUI("parent");
  // The offset parent keeps world and local positions apart: the world target (-5.1, 0.7, 1.3) is
  // (-7.1, -2.3, 1.3) locally, so Move and MoveLocal cannot pass for each other.
  parent->transform()->SetPosition({2, 3, 0});
  auto* object = GameObject::CreateUI("target", parent->transform());
  object->transform()->SetLocalPosition(kFrom);
  object->transform()->SetLocalScale(kFrom);
  object->rectTransform()->anchoredPosition = Vector2(kFrom);
  GetParam().start(*object, value).SetEase(Ease::OutBack).OnComplete([&] { ++completed; });
  // One frame short of the end, where OutBack has not yet settled on the target. This pins the end
  // to frame 30 and not earlier.
  h.StepFrames(29);
  EXPECT_FALSE(GetParam().atEnd(*object, value));
  EXPECT_EQ(completed, 0);
  h.StepFrames(1);
  EXPECT_TRUE(GetParam().atEnd(*object, value));
  EXPECT_EQ(completed, 1);
  // Another full duration, to show that a finished tween does not complete a second time.
  h.StepFrames(30);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Tween::IsTweening(object->transform()));
  EXPECT_EQ(Tween::activeCount(), 0);
}

// Each case pairs a start function with its own end check. Float and Fade work on the loose
// number, the others on the object, and the last lambda turns the case's name into the test's
// name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TweenKindTest,
    ::testing::Values(
        KindCase{"Float",
                 [](GameObject&, float& v) {
                   return Tween::Float(&v, [&v] { return v; }, [&v](float x) { v = x; }, 0.7f, 0.5f);
                 },
                 [](GameObject&, float v) { return v == 0.7f; }},
        KindCase{"Fade",
                 [](GameObject& o, float& v) {
                   return Tween::Fade(&o, [&v] { return v; }, [&v](float x) { v = x; }, 0.7f, 0.5f);
                 },
                 [](GameObject&, float v) { return v == 0.7f; }},
        KindCase{"Move", [](GameObject& o, float&) { return Tween::Move(o.transform(), kTo, 0.5f); },
                 // World positions pass through the parent's transform: exact up to its rounding.
                 [](GameObject& o, float) { return Vector3::Distance(o.transform()->position(), kTo) < 1e-5f; }},
        KindCase{"MoveLocal", [](GameObject& o, float&) { return Tween::MoveLocal(o.transform(), kTo, 0.5f); },
                 [](GameObject& o, float) { return o.transform()->localPosition() == kTo; }},
        KindCase{"AnchorPos",
                 [](GameObject& o, float&) { return Tween::AnchorPos(o.rectTransform(), Vector2(kTo), 0.5f); },
                 [](GameObject& o, float) { return o.rectTransform()->anchoredPosition == Vector2(kTo); }},
        KindCase{"Scale", [](GameObject& o, float&) { return Tween::Scale(o.transform(), kTo, 0.5f); },
                 [](GameObject& o, float) { return o.transform()->localScale() == kTo; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A float behind a getter and setter, for tweens that only need a number.
struct Value {
  float v = 0;
  // The tween's target is the address of this struct, so a test can pass &x to Kill, Pause or
  // IsTweening. The lambdas hold the same address, so the struct must stay in place while the
  // tween lives.
  TweenHandle To(float to, float seconds) {
    return Tween::Float(this, [this] { return v; }, [this](float x) { v = x; }, to, seconds);
  }
};

TEST(TweenTest, UnscaledRunsAtTimeScaleZeroWhileScaledStandsStill) {
  Value scaled, unscaled;
  test::Harness h;
  scaled.To(1, 0.5f).SetEase(Ease::Linear);
  unscaled.To(1, 0.5f).SetEase(Ease::Linear).SetUnscaled();
  // Set after both tweens were started, so the scale has to be read while they run and not when
  // they are created.
  eng::Time::SetTimeScale(0);
  h.StepFrames(30);
  EXPECT_EQ(scaled.v, 0);
  EXPECT_EQ(unscaled.v, 1);
}

TEST(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  Value x;
  test::Harness h;
  x.To(10, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);  // over in frame 15
  h.StepFrames(14);
  EXPECT_EQ(x.v, 0);
  x.v = 5;  // changed during the delay: the tween starts from here
  h.StepFrames(16);
  // The delay took 15 of the 30 frames, so the tween is 0.25 s into its 0.5 s: 5 + (10 - 5) x 0.5
  // = 7.5. A start value read at creation would give 5 instead.
  EXPECT_NEAR(x.v, 7.5f, 1e-4f);
  h.StepFrames(15);
  EXPECT_EQ(x.v, 10);
}

TEST(TweenTest, YoyoLoopsEndBackAtTheStart) {
  Value x;
  int completed = 0;
  test::Harness h;
  // Two loops of 15 frames each: up to 1 by frame 15 and back to 0 by frame 30. The completion
  // belongs to the whole run, so it is still missing at frame 29.
  x.To(1, 0.25f).SetLoops(2, eng::LoopType::Yoyo).OnComplete([&] { ++completed; });
  h.StepFrames(15);
  EXPECT_NEAR(x.v, 1, 1e-4f);
  h.StepFrames(14);
  EXPECT_EQ(completed, 0);
  h.StepFrames(1);
  EXPECT_EQ(x.v, 0);
  EXPECT_EQ(completed, 1);
}

TEST(TweenTest, RestartLoopsRunEachCycleFromTheStart) {
  Value x;
  int completed = 0;
  test::Harness h;
  x.To(1, 0.25f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completed; });
  h.StepFrames(31);  // one frame into the third cycle
  // Frame 31 is 1 of 15 frames into the cycle, so the value is about 1/15 = 0.067. The remaining
  // 14 frames bring the run to 3 x 15 = 45.
  EXPECT_LT(x.v, 0.1f);
  EXPECT_EQ(completed, 0);
  h.StepFrames(14);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(x.v, 1);
}

TEST(TweenTest, KillByTargetWithoutCompleteLeavesTheValueWhereItIs) {
  Value a, b;
  int completed = 0;
  test::Harness h;
  a.To(1, 0.5f).OnComplete([&] { ++completed; });
  a.To(2, 0.5f).OnComplete([&] { ++completed; });
  b.To(1, 0.5f);
  h.StepFrames(10);
  const float stopped = a.v;
  // Kill returns how many tweens it ended: both of those on a, and not the one on b.
  EXPECT_EQ(Tween::Kill(&a), 2);
  h.StepFrames(30);
  EXPECT_EQ(a.v, stopped);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(b.v, 1);  // another target runs on
}

TEST(TweenTest, KillByTargetWithCompleteJumpsToTheEndAndCompletesOnce) {
  Value a;
  int completed = 0;
  test::Harness h;
  a.To(3, 0.5f).SetDelay(1).OnComplete([&] { ++completed; });  // still in its delay
  h.StepFrames(5);
  EXPECT_TRUE(Tween::IsTweening(&a));
  // With true, the end value is written and the completion is called before Kill returns, even
  // though the delay of 1 s has hardly begun.
  EXPECT_EQ(Tween::Kill(&a, true), 1);
  EXPECT_EQ(a.v, 3);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Tween::IsTweening(&a));
  // Two seconds, longer than the delay and duration together, so a tween that was still alive
  // would complete again here.
  h.StepFrames(120);
  EXPECT_EQ(completed, 1);
}

TEST(TweenTest, DestroyedTargetKillsItsTweensSilently) {
  int completed = 0, updates = 0;
  test::Harness h;
  auto* object = GameObject::Create("target");
  Tween::Move(object->transform(), {5, 0, 0}, 0.5f).OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
  h.StepFrames(5);
  eng::Destroy(object);  // takes effect at the end of frame 6, after its tween step
  h.StepFrames(60);
  EXPECT_EQ(completed, 0);
  // Five frames before the destroy and one in the frame that carries it out. The tween would have
  // run for 30.
  EXPECT_EQ(updates, 6);
  EXPECT_EQ(Tween::activeCount(), 0);
}

// A paused tween does not move towards its own end, so the destruction of its target has to be
// what removes it.
TEST(TweenTest, DestroyedTargetEndsItsPausedTweensToo) {
  test::Harness h;
  auto* object = GameObject::Create("target");
  Tween::Scale(object->transform(), {2, 2, 2}, 0.5f);
  Tween::Pause(object->transform());
  eng::Destroy(object);
  h.StepFrames(2);
  EXPECT_EQ(Tween::activeCount(), 0);
}

TEST(TweenTest, PunchScaleSwingsAndReturnsExactlyToTheStart) {
  float widest = 0;
  const Vector3 start{1.2f, 0.9f, 1};
  test::Harness h;
  auto* object = GameObject::Create("button");
  object->transform()->SetLocalScale(start);
  // The callback reads the scale after the tween has written it, so widest keeps the largest swing
  // on x. It must pass half of the 0.3 punch.
  Tween::PunchScale(object->transform(), {0.3f, 0.3f, 0}, 0.5f, 6, 0.5f).OnUpdate([&] {
    widest = std::max(widest, object->transform()->localScale().x - start.x);
  });
  h.StepFrames(30);
  EXPECT_GT(widest, 0.15f);
  EXPECT_EQ(object->transform()->localScale(), start);
}

TEST(TweenTest, PausedTargetHoldsUntilPlayed) {
  Value x;
  test::Harness h;
  x.To(1, 0.5f);
  h.StepFrames(10);
  const float held = x.v;
  EXPECT_EQ(Tween::Pause(&x), 1);
  h.StepFrames(30);
  EXPECT_EQ(x.v, held);
  EXPECT_TRUE(Tween::IsTweening(&x));
  Tween::Play(&x);
  // Ten frames before the pause and twenty after it make the full 30, so the paused time does not
  // count towards the duration.
  h.StepFrames(20);
  EXPECT_EQ(x.v, 1);
}

TEST(TweenTest, OnCompleteMayStartTheNextTweenOfTheSameTarget) {
  Value x;
  test::Harness h;
  // The new tween is added while the engine is still finishing the old one, so completion must
  // tolerate a change to the set of tweens. The value is still exactly 1 after this frame, so the
  // new tween has not moved it yet.
  x.To(1, 0.25f).OnComplete([&] { x.To(-1, 0.25f); });
  h.StepFrames(15);
  EXPECT_EQ(x.v, 1);
  EXPECT_TRUE(Tween::IsTweening(&x));
  h.StepFrames(15);
  EXPECT_EQ(x.v, -1);
}

TEST(TweenTest, FadeKeepsAlphaWithinZeroAndOneUnderAnOvershootingEase) {
  float alpha = 0, highest = 0;
  test::Harness h;
  auto* panel = GameObject::Create("panel");
  Tween::Fade(panel, [&] { return alpha; }, [&](float a) { alpha = a; }, 1, 0.5f)
      .SetEase(Ease::OutBack)
      .OnUpdate([&] { highest = std::max(highest, alpha); });
  h.StepFrames(30);
  // OutBack runs past its target on the way, so without a limit the highest value seen would be
  // above 1.
  EXPECT_EQ(highest, 1);
  EXPECT_EQ(alpha, 1);
}

TEST(TweenTest, MissingTargetIsRefusedWithAnInactiveHandle) {
  test::Harness h;
  // A null transform yields a handle that can still be chained: SetDelay must accept it and leave
  // it inactive.
  TweenHandle handle = Tween::Move(nullptr, {1, 0, 0}, 0.5f).SetDelay(1);
  EXPECT_FALSE(handle.isActive());
  EXPECT_EQ(Tween::activeCount(), 0);
}

}  // namespace
