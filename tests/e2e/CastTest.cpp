// Whole casts through the real game scene: its driver, its views and the finger on the reel button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/bundle/PlayerBundleV1.h"
#include "e2e/CastFixture.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "fishing/FightingViewController.h"
#include "fishing/FishObject.h"
#include "fishing/ResultViewController.h"

namespace {

// Plays casts in the running game scene and checks phase, screen state, needle cost and stored
// figures as each stage is reached. LandOneFish plays one winning cast and returns its numbers as
// a CastFigures, whose defaulted comparison matches two casts field by field. The other tests
// steer a cast into a loss, a missed bite, a retry or a costlier mode, some by setting view model
// fields directly. Input goes in stage by stage: the fixture must be ready, and the hook comes
// only after the bite.
struct CastFigures {
  int grade = -1;
  int fishId = 0;
  float length = 0;
  int exp = 0;
  int coins = 0;
  unsigned rankingPoints = 0;
  std::string lengthLabel;
  std::string pattern;
  bool operator==(const CastFigures&) const = default;
};

// Pull in Ready, hold the pin for 40 frames, the throw, the bite, the fight by the gauge, the landing
// and the count-up of the result.
CastFigures LandOneFish(test::CastFixture& game) {
  // The checks below are EXPECT, because ASSERT cannot be used in a function that returns a value.
  // A failed stage is recorded and the cast plays on, so the figures may then be partly defaults.
  CastFigures figures;
  FightingViewModel& fm = game.Fight();
  const int needles = game.Player().GetNeedle();
  game.Pull();
  EXPECT_TRUE(game.InState(InGameState::Casting));
  EXPECT_EQ(fm.m_nCastingPhase, 1);  // the pin swings
  game.harness.StepFrames(40);
  game.Release();
  EXPECT_EQ(fm.m_nPhase, 1);  // the lure flies
  // Until this line the grade is -1, which is none of the 0, 5 or 10 the caller accepts.
  figures.grade = fm.m_wBigFishRate;
  EXPECT_EQ(game.Player().GetNeedle(), needles - 1);
  // Limits are counted in frames: at 60 frames a second, 60 * 10 allows ten seconds.
  EXPECT_TRUE(game.StepUntil([&] { return fm.m_nPhase == 2; }, 60 * 10));  // the bite
  EXPECT_TRUE(game.Hook());
  EXPECT_TRUE(game.InState(InGameState::Fighting));
  figures.fishId = fm.m_PlayerInfo->m_wFishID;
  game.FightByGauge(60 * 120);
  EXPECT_EQ(fm.m_nPhase, 4);  // landed
  game.Reel(false, 1);
  EXPECT_TRUE(game.StepUntil([&] { return fm.m_nPhase == 7; }, 60 * 10));
  EXPECT_TRUE(game.InState(InGameState::Success));
  // Read only once phase 7 is reached, so that the label holds the finished count and not a step
  // of it.
  figures.length = fm.m_fFishLength;
  figures.exp = fm.m_nFishExp;
  figures.coins = fm.m_nFishMoney;
  figures.rankingPoints = fm.m_dwRankingPoint;
  figures.lengthLabel = game.Page()->_resultVc->m_pUILabelLength->text;
  figures.pattern = game.pattern;
  if (std::getenv("TARNWICK_PRINT_REEL")) printf("--reel %s\n", game.pattern.c_str());  // to replay this cast with the executable
  return figures;
}

TEST(CastTest, ASeededCastLandsItsFishAndTheSameSeedGivesTheSameFigures) {
  CastFigures first;
  {
    test::CastFixture game(7);
    ASSERT_TRUE(game.ready);
    first = LandOneFish(game);
  }
  EXPECT_TRUE(first.grade == 0 || first.grade == 5 || first.grade == 10);
  EXPECT_GT(first.fishId, 0);
  EXPECT_GT(first.length, 0);
  EXPECT_GT(first.exp, 0);
  EXPECT_GT(first.coins, 0);
  EXPECT_GT(first.rankingPoints, 0u);
  EXPECT_NE(first.lengthLabel.find('.'), std::string::npos);  // the true length, "0.00" and its unit
  test::CastFixture again(7);
  ASSERT_TRUE(again.ready);
  // The lengths are compared exactly and the reel pattern is part of the match, so any drift
  // between the two runs fails here, even one that ends in the same fish.
  EXPECT_EQ(LandOneFish(again), first);
}

TEST(CastTest, HoldingTheReelTooLongLosesTheFishByTensionAndShowsTheFailCard) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  ASSERT_TRUE(game.StartFight());
  ASSERT_TRUE(game.HoldUntilTheFightEnds());  // the reel held all along
  EXPECT_EQ(fm.m_nPhase, -1);
  EXPECT_TRUE(fm.m_flagTensionFail);
  // The gauge rests on the limit itself: an overshoot, say 0.81, would fail this check.
  EXPECT_FLOAT_EQ(fm.m_fTensionGauge, 0.8f);
  EXPECT_TRUE(game.InState(InGameState::Fighting));  // a lost fish is shown on the fight view
  game.Release();
  // Wait until the game page is no longer in front, so that the back key meets the guide and not
  // the page beneath it.
  game.StepUntil([&] { return !BaseFrame::FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::InGame_Ui); }, 300);
  game.BackKey();  // the loss guide
  EXPECT_TRUE(game.StepUntil([&] { return game.Page()->_fightingVc->m_pFailFish->activeSelf(); }, 300));
}

TEST(CastTest, AFishThatRunsTheLineOutIsLost) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  ASSERT_TRUE(game.StartFight());
  FishObject* fish = fm.m_pFish.get();
  ASSERT_TRUE(fish);
  // A short line: the fish takes it out while the gauge is kept safe.
  fish->m_fMaxLineDistance = fish->m_fDistance + 1;
  game.FightByGauge(60 * 60, 0.6f, 0.4f);
  EXPECT_EQ(fm.m_nPhase, -1);
  // Both kinds of loss end in phase -1; this flag is what tells a line run out from a tension
  // loss.
  EXPECT_FALSE(fm.m_flagTensionFail);
}

TEST(CastTest, ABiteNotAnsweredWithinThreeSecondsFailsTheCastOnTheHundredAndEightiethFrame) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  ASSERT_TRUE(game.CastToBite(30));
  const int bite = eng::Time::frameCount();
  // The limit of 600 is well above the expected 180 (3 s at 60 frames a second), so a late failure
  // shows up as a wrong count below.
  ASSERT_TRUE(game.StepUntil([&] { return fm.m_nPhase != 2; }, 600));
  EXPECT_EQ(eng::Time::frameCount() - bite, 180);
  // A missed bite goes back to phase 0, unlike a lost fight, which ends in -1.
  EXPECT_EQ(fm.m_nPhase, 0);
  EXPECT_EQ(fm.m_fCatchTime, 0);
  // The missed-bite guide comes up; closing it returns to Ready.
  ASSERT_TRUE(game.StepUntil([] { return BaseFrame::FlowNavigationHelper::HasPopup(BaseFrame::ePopupUi::Popup_Ui); }, 600));
  game.BackKey();
  EXPECT_TRUE(game.StepUntil([&] { return game.InState(InGameState::Ready); }, 120));
}

// Builds the path below the fail card, so "Retry" looks up "Panel/Retry"; the name must be that of
// an object there.
eng::GameObject* FailCardButton(test::CastFixture& game, const char* name) {
  return game.Page()->_fightingVc->m_pFailFish->transform()->Find(std::string("Panel/") + name)->gameObject();
}

TEST(CastTest, RetryAfterALossBringsTheSameFishOnTheNextCast) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  ASSERT_TRUE(game.LoseAFish());
  // Kept aside because the next cast sets m_wFishID again, and the last check needs the earlier
  // value.
  const int lost = fm.m_PlayerInfo->m_wFishID;
  game.TapObject(FailCardButton(game, "Retry"));
  ASSERT_TRUE(game.StepUntil([&] { return fm.m_PlayerInfo->m_wRetryFishID == lost && !game.Page()->_fightingVc->m_pFailFish->activeSelf(); }, 120));
  game.BackKey();  // the retry guide
  // Ready alone is not enough for the next pull: the reel button must be up as well.
  ASSERT_TRUE(game.StepUntil([&] { return game.InState(InGameState::Ready) && game.ReelButtonUp(); }, 600));
  ASSERT_TRUE(game.CastToBite(30));
  EXPECT_EQ(fm.m_PlayerInfo->m_wFishID, lost);
}

TEST(CastTest, GiveUpOnTheFailCardReturnsToReadyForAFreshCast) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  ASSERT_TRUE(game.LoseAFish());
  game.TapObject(FailCardButton(game, "GiveUp"));
  ASSERT_TRUE(game.StepUntil([&] { return game.InState(InGameState::Ready); }, 120));
  EXPECT_FALSE(game.Page()->_fightingVc->m_pFailFish->activeSelf());
  EXPECT_EQ(fm.m_nPhase, 0);
  EXPECT_FALSE(fm.m_pFish);
  EXPECT_FALSE(fm.m_bFlagCheck);
  ASSERT_TRUE(game.StepUntil([&] { return game.ReelButtonUp(); }, 600));
  EXPECT_TRUE(game.CastToBite(30));
}

TEST(CastTest, ASecretModeCastCostsThreeNeedlesAndTwoNeedlesStartNoCast) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  FightingViewModel& fm = game.Fight();
  PlayerViewModel& player = game.Player();
  player.IsSecretMode(true);
  player.PlayerBundle->GameSystemGroup.m_flagOpenSecret = true;
  fm.canOut = false;
  // Leaves exactly two needles whatever the start: with 10, 8 are taken. That is one short of the
  // cost of three.
  player.SubNeedle(player.GetNeedle() - 2);
  game.Pull();
  game.harness.StepFrames(5);
  EXPECT_TRUE(game.InState(InGameState::Ready));  // never Casting without a cast
  EXPECT_EQ(fm.m_nCastingPhase, 0);
  EXPECT_EQ(player.GetNeedle(), 2);
  game.Release();
  // The out-of-needles guide waits for its shop or video button; the video's reward hides it.
  BaseFrame::BF_PopupManager::OnTutorial(false, 0);
  while (BaseFrame::FlowNavigationHelper::HasPopup(BaseFrame::ePopupUi::Popup_Ui)) game.BackKey();
  // Two and one make three, just the price of a secret cast, so the count must end at 0.
  player.AddNeedle(1);
  ASSERT_TRUE(game.StepUntil([&] { return game.ReelButtonUp(); }, 300));
  ASSERT_TRUE(game.CastToBite(30));
  EXPECT_EQ(player.GetNeedle(), 0);
  ASSERT_TRUE(fm.m_pFish);
  EXPECT_EQ(fm.m_pFish->GetFishTemplate().nRarity, 3);  // the secret list: rarity 3
}

TEST(CastTest, AChallengeCastCostsTheChallengeCountInNeedles) {
  test::CastFixture game;
  ASSERT_TRUE(game.ready);
  PlayerViewModel& player = game.Player();
  player.PlayerBundle->PlayerInfoGroup.m_flagChallenge = true;
  player.PlayerBundle->PlayerInfoGroup.m_wChallengeCount = 3;
  // Counted after the challenge is set and before the cast, so the difference is the cast's cost
  // alone: three here, against one for an ordinary cast.
  const int needles = player.GetNeedle();
  ASSERT_TRUE(game.CastToBite(30));
  EXPECT_EQ(player.GetNeedle(), needles - 3);
}

}  // namespace

namespace {

TEST(CastTest, TheResultCardSwapsItsRewardLinesAnyNumberOfTimesAndItsButtonsWaitUnderAPopup) {
  test::CastFixture game(7);
  ASSERT_TRUE(game.ready);
  LandOneFish(game);
  ResultViewController& result = *game.Page()->_resultVc;
  FightingViewModel& fm = game.Fight();
  // The second round shows that the swap loses nothing: the itemised text and the total must both
  // come back after each has replaced the other.
  for (int round = 0; round < 2; ++round) {
    result.RewardLeft();
    EXPECT_FALSE(result.m_pUISprite_Info1->gameObject()->activeSelf());
    EXPECT_EQ(result.m_pUILabelExpValue->text, fm.m_pInfoExpString);  // itemised
    result.RewardRight();
    EXPECT_TRUE(result.m_pUISprite_Info1->gameObject()->activeSelf());
    EXPECT_EQ(result.m_pUILabelExpValue->text, std::to_string(fm.m_nFishExp));  // the total
  }
  fm.m_flagRandomAds = true;  // a reward popup over the result
  // The button follows the flag when a frame runs, not when the flag is set, so each change needs
  // a step before its check.
  game.harness.StepFrames(1);
  EXPECT_FALSE(result._sellBtn->interactable());
  fm.m_flagRandomAds = false;
  game.harness.StepFrames(1);
  EXPECT_TRUE(result._sellBtn->interactable());
}

}  // namespace
