/*
 * Runs a RodObject from the D00A prefab through a cast: the clip that releases the lure, the
 * flight, the splash, the pull during the fight, the bite and the landing line. The fixture's
 * model steers the rod through m_nPhase and records the calls it makes. Delays are checked to the
 * exact frame, so a change in the order of per-frame work can shift the expected numbers by one.
 */
#include <gtest/gtest.h>

#include "CastObjectTest.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "fishing/RodObject.h"

namespace {

using eng::Vector3;

class RodObjectTest : public CastObjectTest {
 protected:
  RodObjectTest() {
    rod = eng::Instantiate("Prefabs/D00A")->GetComponent<RodObject>();
    rod->SetUp(model);
    rod->m_pPlopEffect = "Effect/Prefabs/Water_Plop";
  }
  // Frames until the lure is in the water; -1 if it never lands.
  int FramesToSplash() {
    for (int frame = 1; frame <= 600; ++frame) {
      h.StepFrames(1);
      // Not flying is also true before the throw, so the lure must exist as well.
      if (rod->m_pLure && !rod->GetIsFly() && rod->m_flagDrawLine) return frame;
    }
    return -1;
  }
  // Counts from this call, not from the splash. An id that was already reported gives 1.
  int FramesUntil(int id) {
    for (int frame = 1; frame <= 600; ++frame) {
      h.StepFrames(1);
      if (model->Count(id) > 0) return frame;
    }
    return -1;
  }

  eng::Ref<RodObject> rod;
};

TEST_F(RodObjectTest, BeforeItsSetUpTheRodDoesNothingPerFrame) {
  RodObject* bare = eng::Instantiate("Prefabs/D00A")->GetComponent<RodObject>();
  // Everything a flight needs is set except the SetUp call, so a lure that moves would show that
  // the guard is gone.
  bare->m_flagFly = true;
  bare->m_pLure = eng::GameObject::Create("lure");
  bare->m_pLure->transform()->SetPosition({0, 3, 0});
  h.StepFrames(5);
  EXPECT_EQ(bare->m_pLure->transform()->position(), (Vector3{0, 3, 0}));
  EXPECT_FALSE(bare->m_pLineMgr);
}

TEST_F(RodObjectTest, TheThrowFliesTheFixedArcAndReportsTheSplash) {
  rod->ChangeAnimation(RodObject::kClipCast);
  EXPECT_FALSE(rod->m_pLure);
  // The lure leaves 0.3 s after the cast clip: frame floor(0.3 / dt) + 2 = 20.
  h.StepFrames(19);
  EXPECT_FALSE(rod->m_pLure);
  h.StepFrames(1);
  ASSERT_TRUE(rod->m_pLure);
  EXPECT_TRUE(rod->GetIsFly());
  EXPECT_FALSE(rod->m_pReadyLure->activeSelf());
  const Vector3 tip = rod->m_vStartPos;
  EXPECT_EQ(rod->m_pLure->transform()->position(), tip);
  EXPECT_FLOAT_EQ(rod->m_fHeight, 4 - tip.y);
  // From h = g * t * t / 2. With the tip at height 1, h is 3 and g is 6 / 0.5329, about 11.26; the
  // start speed is then 6 / 0.73, about 8.22, and the apex is 1 + 6 - 3 = 4.
  EXPECT_NEAR(rod->m_fGravity, 2 * (4 - tip.y) / (0.73f * 0.73f), 1e-3f);
  // The apex is at height 4 after 0.73 s.
  const float apexY = tip.y + rod->m_fSpeedY * 0.73f - rod->m_fGravity * 0.73f * 0.73f / 2;
  EXPECT_NEAR(apexY, 4.0f, 1e-3f);

  const int splash = FramesToSplash();
  ASSERT_GT(splash, 0);
  const Vector3 landed = rod->m_pLure->transform()->position();
  // The landing is noticed once per frame, so the lure may end a little below the limit and a
  // little past its target.
  EXPECT_LE(landed.y, RodObject::kLandingHeight);
  EXPECT_NEAR(landed.x, -0.2f, 0.05f);
  EXPECT_NEAR(landed.z, 10.0f, 0.3f);
  EXPECT_TRUE(model->calls.empty());
  // 600 after 0.4 s, 501 after 1 s.
  EXPECT_EQ(FramesUntil(RodObject::kCallSplashSpin), 25);
  // The 61 frames run from the splash, and 25 of them have already been stepped.
  EXPECT_EQ(FramesUntil(RodObject::kCallSplashSettled), 61 - 25);
  EXPECT_EQ(model->calls, (std::vector<int>{RodObject::kCallSplashSpin, RodObject::kCallSplashSettled}));
}

TEST_F(RodObjectTest, AskingForTheLureWithoutOneThrowsOneFromTheTip) {
  const Vector3 tip = rod->m_pLureDummy->position();
  // Not a plain getter: without a lure it throws one at once. Other tests use it to cast without
  // waiting for the clip.
  EXPECT_EQ(rod->GetLurePos(), tip);
  EXPECT_TRUE(rod->GetIsFly());
  EXPECT_FALSE(rod->m_pEffect);
}

TEST_F(RodObjectTest, TheLureEffectRidesOnTheThrownLure) {
  rod->gamesystem->m_wLureEffect = true;
  rod->GetLurePos();
  ASSERT_TRUE(rod->m_pEffect);
  EXPECT_EQ(rod->m_pEffect->transform()->parent(), rod->m_pLure->transform());
}

TEST_F(RodObjectTest, ASplashOfAnEarlierCastIsDroppedAfterTheReset) {
  rod->GetLurePos();
  ASSERT_GT(FramesToSplash(), 0);
  rod->Reset();
  // Longer than the 61 frames of the later splash call, so a call left pending would have arrived
  // by now.
  h.StepFrames(120);
  EXPECT_TRUE(model->calls.empty());
  EXPECT_TRUE(rod->m_pReadyLure->activeSelf());
}

// The shake comes 1.7 s into one unbroken pull during the fight, once; a release rearms it.
TEST_F(RodObjectTest, OnePullLongerThan17SecondsShakesTheRodOnce) {
  model->m_nPhase = 3;
  rod->SetTug(true);
  h.StepFrames(101);
  EXPECT_FALSE(rod->m_flagShakeCheck);
  h.StepFrames(1);  // frame 102: 102 x 0.016666668 >= 1.7
  EXPECT_TRUE(rod->m_flagShakeCheck);
  EXPECT_EQ(rod->m_nAniNum, RodObject::kClipShake);
  h.StepFrames(1);
  EXPECT_TRUE(rod->IsRodShake());
  // Set back by hand, because a second shake could not be told from the first while the number
  // still reads kClipShake.
  rod->m_nAniNum = RodObject::kClipPull;
  h.StepFrames(200);
  EXPECT_EQ(rod->m_nAniNum, RodObject::kClipPull);  // no second shake in the same pull
}

TEST_F(RodObjectTest, APullReleasedEarlyNeverShakesAndTheNextStartsFromZero) {
  model->m_nPhase = 3;
  rod->SetTug(true);
  h.StepFrames(100);
  rod->SetTug(false);
  EXPECT_EQ(rod->m_fTugTime, 0);
  rod->SetTug(true);
  // With the 100 frames before the release this makes 201, so a pull time that was kept would have
  // shaken the rod long ago.
  h.StepFrames(101);
  EXPECT_FALSE(rod->m_flagShakeCheck);
  h.StepFrames(1);
  EXPECT_TRUE(rod->m_flagShakeCheck);
}

TEST_F(RodObjectTest, ThePullCountsOnlyInTheFight) {
  model->m_nPhase = 2;
  rod->SetTug(true);
  h.StepFrames(200);
  EXPECT_FALSE(rod->m_flagShakeCheck);
}

TEST_F(RodObjectTest, AReleaseFromAStraightRodBendsBackFromTheClipsEnd) {
  rod->m_fTugAniTime = 0;
  rod->ChangeAnimation(RodObject::kClipRelease);
  eng::AnimationState* tug = rod->m_pAnimation->GetState("d_bite_tug");
  ASSERT_NE(tug, nullptr);
  // The release is the tug clip played backwards. It has to start at the end, since at time 0 a
  // reversed clip is already over.
  EXPECT_EQ(tug->speed, -1);
  EXPECT_FLOAT_EQ(tug->time(), tug->length());
  EXPECT_TRUE(rod->m_pAnimation->IsPlaying("d_bite_tug"));
}

TEST_F(RodObjectTest, AnUnknownClipNumberIsStoredAndStopsTheIdleLineUpdate) {
  rod->ChangeAnimation(9);
  EXPECT_EQ(rod->m_nAniNum, 9);
  // No clip belongs to 9, so the one that was playing goes on.
  EXPECT_TRUE(rod->m_pAnimation->IsPlaying("d_idle"));
}

TEST_F(RodObjectTest, TheBiteStringsTheLineToTheMouthAndTheLandingLineFollowsIt) {
  rod->GetLurePos();
  eng::GameObject* mouth = eng::GameObject::Create("Fish_mouth");
  mouth->transform()->SetPosition({1, -0.5f, 6});
  rod->CatchLure(mouth->transform());
  rod->ChangeAnimation(RodObject::kClipBite);
  h.StepFrames(1);
  EXPECT_FALSE(rod->m_pLure);
  EXPECT_EQ(rod->m_pLineMgr->GetEndLineSceneObject(), mouth);
  EXPECT_TRUE(rod->m_flagFight);
  // The fight line is removed before the landing line is strung to the same mouth.
  rod->DestroyLine();
  rod->SetLandingLine(mouth->transform());
  // Moved after the line was attached, so the check below proves that the line's end is updated
  // per frame.
  mouth->transform()->SetPosition({0, 0, 3});
  h.StepFrames(1);
  EXPECT_TRUE(rod->m_pLandingLine->enabled());
  EXPECT_EQ(rod->m_pLandingLine->GetPosition(1), (Vector3{0, 0, 3}));
  rod->Reset();
  EXPECT_FALSE(rod->m_pLandingLine->enabled());
  EXPECT_FALSE(rod->m_flagLanding);
  EXPECT_EQ(rod->m_pLineMgr->GetEndLineSceneObject(), rod->m_pReadyLure.get());
}

}  // namespace
