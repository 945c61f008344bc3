// The one order within a frame (fishing/README.md): the driver, then the rod, the fish and the
// schedules. A landing and a tension loss that fall in one frame: the driver's loss comes first.
#include <gtest/gtest.h>

#include "e2e/CastFixture.h"
#include "fishing/FishObject.h"
#include "fishing/RodObject.h"

namespace {

// A fight with the fish brought to the boat: its next own step lands it (z <= 2.5).
FishObject* FishAtTheBoat(test::CastFixture& game) {
  FightingViewModel& fm = game.Fight();
  EXPECT_TRUE(game.StartFight());
  EXPECT_TRUE(game.StepUntil([&] { return fm.m_pFish && fm.m_pFish->m_nStatus == FishObject::kFight; }, 600));
  FishObject* fish = fm.m_pFish.get();
  fish->m_nHp = 0;
  fish->m_fDistance = 0;
  fish->m_vFishPos.z = 2.4f;
  return fish;
}

TEST(CastUpdateOrderTest, ALandingInAFrameWithoutATensionLossLandsTheFish) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  FishObject* fish = FishAtTheBoat(game);
  fm.m_fTensionGauge = 0.5f;
  game.harness.StepFrames(1);
  EXPECT_EQ(fish->m_nStatus, FishObject::kLanded);
  EXPECT_EQ(fm.m_nPhase, 4);
}

TEST(CastUpdateOrderTest, ATensionLossInTheFrameOfALandingWinsAndTheFishDoesNotLand) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  FishObject* fish = FishAtTheBoat(game);
  fm.m_fTensionGauge = 0.95f;  // past 0.8 after this frame's gauge step too
  game.harness.StepFrames(1);
  EXPECT_EQ(fm.m_nPhase, -1);
  EXPECT_TRUE(fm.m_flagTensionFail);
  EXPECT_NE(fish->m_nStatus, FishObject::kLanded);
  game.harness.StepFrames(5);
  EXPECT_EQ(fm.m_nPhase, -1);  // nothing reports a landing later either
}

TEST(CastUpdateOrderTest, TheFishReadsThisFramesTugAndTheDriverReadsTheRodShakeAFrameLater) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  ASSERT_TRUE(game.StartFight());
  game.Reel(false, 30);
  ASSERT_EQ(fm.m_nPhase, 3);
  EXPECT_FALSE(fm.m_pFish->m_flagTug);
  game.Reel(true, 2);  // the pull's second frame: reeling
  EXPECT_TRUE(fm.m_pFish->m_flagTug);
  // One unbroken pull shakes the rod on its 102nd frame (1.7 s at the fixed step).
  int frames = 1;
  while (!fm.m_pRod->IsRodShake() && frames < 200 && fm.m_nPhase == 3) {
    game.harness.StepFrames(1);
    ++frames;
  }
  EXPECT_EQ(frames, 102);
}

}  // namespace
