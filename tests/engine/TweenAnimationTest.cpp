/*
 * Drives the TweenAnimation component through a frame harness with steps of 0.1 s and reads the
 * result from the object it animates. The fields are set after AddComponent but before the first
 * step, so the component has to pick them up when it starts and not when it is added.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Harness.h"

namespace {

using eng::TweenAnimation;

TEST(TweenAnimationTest, FadeWaitsForPlayWhenNotAutoPlayedAndCallsItsEvents) {
  test::Harness harness(0.1f);
  eng::GameObject* go = eng::GameObject::CreateUI("panel");
  auto* group = go->AddComponent<eng::CanvasGroup>();
  auto* fade = go->AddComponent<TweenAnimation>();
  fade->animationType = TweenAnimation::AnimationType::Fade;
  fade->endValueFloat = 0;
  fade->duration = 0.5f;
  fade->autoPlay = false;
  int plays = 0;
  int completes = 0;
  // The test sets the flags as well as the event objects, which it has to create before it can add
  // listeners.
  fade->hasOnPlay = fade->hasOnComplete = true;
  fade->onPlay = std::make_unique<eng::UiEvent<>>();
  fade->onComplete = std::make_unique<eng::UiEvent<>>();
  (void)fade->onPlay->AddListener([&] { ++plays; });
  (void)fade->onComplete->AddListener([&] { ++completes; });
  harness.StepFrames(3);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(plays, 0);
  fade->DOPlay();
  // No frame has passed since DOPlay, so the play event is raised inside the call.
  EXPECT_EQ(plays, 1);
  harness.StepFrames(8);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(fade->isPlaying());
}

TEST(TweenAnimationTest, RestartRunsAgainFromTheValuesTheObjectWokeWith) {
  test::Harness harness(0.1f);
  eng::GameObject* go = eng::GameObject::Create("badge");
  // Set before the component is added, because this is the scale that the restart must return to.
  go->transform()->SetLocalScale({2, 2, 2});
  auto* grow = go->AddComponent<TweenAnimation>();
  grow->animationType = TweenAnimation::AnimationType::Scale;
  grow->endValueV3 = {4, 4, 4};
  grow->duration = 0.3f;
  // Nothing calls DOPlay here: the animation starts by itself, and six frames cover its 0.3 s.
  harness.StepFrames(6);
  EXPECT_EQ(go->transform()->localScale(), (eng::Vector3{4, 4, 4}));
  grow->DORestart();
  // The restart puts the starting scale back at once, before another frame runs.
  EXPECT_EQ(go->transform()->localScale(), (eng::Vector3{2, 2, 2}));
  EXPECT_TRUE(grow->isPlaying());
  harness.StepFrames(6);
  EXPECT_EQ(go->transform()->localScale(), (eng::Vector3{4, 4, 4}));
}

}  // namespace
