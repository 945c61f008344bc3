/*
 * Steps a SpriteAnimation beside an Image and compares the names of the sprites shown. The
 * component picks the sprites whose names match its prefix, orders them by name and moves an index
 * through them as time gathers. The fixture's step is longer than one animation frame, so each
 * harness step moves a looping animation on by one sprite.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "frame/global/SpriteAnimation.h"
#include "support/Harness.h"

namespace {

// Choice and order depend on the name alone, so the remaining arguments are mere fillers.
std::shared_ptr<const eng::Sprite> Named(const std::string& name) {
  return std::make_shared<eng::Sprite>(name, nullptr, eng::Vector2{64, 64}, false);
}

// The fight's fish icon: three normal frames (listed out of order), two fever frames, one death frame.
class SpriteAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::GameObject* icon = eng::GameObject::CreateUI("fish icon");
    image_ = icon->AddComponent<eng::Image>();
    animation_ = icon->AddComponent<SpriteAnimation>();
    for (const char* name : {"IC_fish_normal_02", "IC_fish_normal_00", "IC_fish_fever_00", "IC_fish_normal_01",
                             "IC_fish_fever_01", "IC_fish_death_00"})
      animation_->mSpriteList.push_back(Named(name));
    // Set before the first step, in which the component starts and already advances.
    animation_->mPrefix = "IC_fish_normal";
    animation_->mFPS = 20;
  }
  std::string Shown() const { return image_->sprite() ? image_->sprite()->name() : "none"; }
  // Steps before each reading, so the first entry is the sprite after the one now shown.
  std::vector<std::string> ShownOver(int frames) {
    std::vector<std::string> shown;
    for (int i = 0; i < frames; ++i) {
      harness_.StepFrames(1);
      shown.push_back(Shown());
    }
    return shown;
  }

  test::Harness harness_{1.0f / 15.0f};  // slower than the animation: one frame a step
  eng::Image* image_ = nullptr;
  SpriteAnimation* animation_ = nullptr;
};

TEST_F(SpriteAnimationTest, LoopsThroughThePrefixsFramesInNameOrderOneFrameAStep) {
  harness_.StepFrames(1);  // started: 0.067 s gathered, one frame on
  EXPECT_EQ(animation_->frames(), 3);
  EXPECT_EQ(Shown(), "IC_fish_normal_01");
  // Five steps gather 5 x 0.067 = 0.33 s, enough for six frames of 0.05 s, yet only five are
  // advanced: a step never moves more than one.
  EXPECT_EQ(ShownOver(4), (std::vector<std::string>{"IC_fish_normal_02", "IC_fish_normal_00", "IC_fish_normal_01",
                                                    "IC_fish_normal_02"}));
}

TEST_F(SpriteAnimationTest, NewPrefixCarriesOnFromTheOldIndexWrappingWhenShorter) {
  harness_.StepFrames(2);
  EXPECT_EQ(animation_->index(), 2);
  animation_->namePrefix("IC_fish_fever");
  EXPECT_EQ(animation_->frames(), 2);
  // The index was 2, so the next would be 3; with two fever frames it wraps to 0.
  EXPECT_EQ(ShownOver(2), (std::vector<std::string>{"IC_fish_fever_00", "IC_fish_fever_01"}));
}

TEST_F(SpriteAnimationTest, NonLoopingStopsOnItsLastFrameUntilReset) {
  animation_->loop(false);
  // Two steps reach index 2; the others find no further frame, and playing stops.
  harness_.StepFrames(4);
  EXPECT_FALSE(animation_->isPlaying());
  EXPECT_EQ(Shown(), "IC_fish_normal_02");
  animation_->namePrefix("IC_fish_fever");
  harness_.StepFrames(3);
  // While stopped, a new prefix does not touch the image.
  EXPECT_EQ(Shown(), "IC_fish_normal_02");
  animation_->Reset();
  EXPECT_TRUE(animation_->isPlaying());
  // Reset shows the first frame of the new prefix at once, with no step between.
  EXPECT_EQ(Shown(), "IC_fish_fever_00");
}

TEST_F(SpriteAnimationTest, SingleOrNoMatchingSpriteLeavesTheImageAlone) {
  image_->SetSprite(Named("placeholder"));
  animation_->namePrefix("IC_fish_death");
  harness_.StepFrames(5);
  // One matching sprite is nothing to animate, so it is not even shown.
  EXPECT_EQ(Shown(), "placeholder");
  animation_->namePrefix("IC_fish_none");
  animation_->Reset();
  harness_.StepFrames(2);
  EXPECT_EQ(Shown(), "placeholder");
}

TEST(SpriteAnimationRate, AtThirtyFramesASecondAndTwentyStepsASecondItLagsButNeverSkips) {
  test::Harness harness(1.0f / 20.0f);
  eng::GameObject* icon = eng::GameObject::CreateUI("icon");
  icon->AddComponent<eng::Image>();
  auto* animation = icon->AddComponent<SpriteAnimation>();
  animation->mSpriteList = {Named("a0"), Named("a1"), Named("a2")};
  int previous = animation->index();
  for (int step = 0; step < 12; ++step) {
    harness.StepFrames(1);
    // At 30 frames a second a step of 0.05 s is worth 1.5 frames, but the index must move by
    // exactly one.
    EXPECT_EQ(animation->index(), (previous + 1) % 3) << "step " << step;
    previous = animation->index();
  }
}

}  // namespace
