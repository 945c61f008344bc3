/*
 * Checks what a lost fight or a missed bite does to the phase, the challenge chain, the rarity
 * score and the run of catches, and how the retry and give-up buttons go on from there. The losses
 * change the phase and the scores at once, while the guide popup and the end of the run come with
 * a delay, so the tests step the clock between the two groups of checks. The retry also passes
 * through flags in DataManager that live outside the fight model.
 */
#include "FightingViewModelTest.h"
#include "data/DataManager.h"
#include "frame/navigation/BF_PopupManager.h"

namespace {

using BaseFrame::BF_PopupManager;

class FailTest : public FightingViewModelTest {
 protected:
  FailTest() {
    UsePopups();
    info().m_wFishID = 29;  // a rarity-3 fish of map 3
    fight->Bundle().MapInfoGroup.m_wMapID = 3;
    // Slot 2 belongs to rarity 3, as the slots count from 0. A loss takes 20 points, so the tests
    // expect 45 to become 25.
    fight->Bundle().MapInfoGroup.m_wRarityScore[2] = 45;
    fight->Bundle().MapInfoGroup.m_wMapWorkmanship[2] = 30;
    fight->Bundle().GameSystemGroup.m_wContinuityFishing = 3;
    fight->m_nPhase = 3;
  }
  PlayerInfoGroupBundle& info() { return fight->Bundle().PlayerInfoGroup; }
  void StartChallenge(int count) {
    info().m_flagChallenge = true;
    info().m_wChallengeCount = static_cast<std::uint16_t>(count);
  }
  void Seconds(float seconds) { h.StepSeconds(seconds); }
};

TEST_F(FailTest, ATensionLossKeepsTheChainAndShowsTextThirteen) {
  // The score checks below look at slot 2, which is right only while the table gives fish 29
  // rarity 3.
  ASSERT_EQ(Tables().GetTblFishInfo(29).nRarity, 3);
  StartChallenge(3);
  fight->m_flagTensionFail = true;
  fight->Fail();
  EXPECT_EQ(fight->m_nPhase, -1);
  EXPECT_TRUE(info().m_flagChallenge);
  EXPECT_EQ(info().m_wChallengeCount, 3);
  EXPECT_EQ(fight->Bundle().MapInfoGroup.m_wRarityScore[2], 25);
  Seconds(0.1f);  // no fish clip: the guide follows at once
  // The run of catches ends with the guide, while the challenge chain above stays at 3: the two
  // counts are separate.
  EXPECT_EQ(fight->Bundle().GameSystemGroup.m_wContinuityFishing, 0);
  EXPECT_EQ(fight->m_wTutorialPhase, 8);
  EXPECT_EQ(fight->m_wTutorialTextID, 13);
  EXPECT_TRUE(BF_PopupManager::ActivePopup());
}

TEST_F(FailTest, ALineOutShowsTextFourteen) {
  fight->m_flagTensionFail = true;
  fight->DistanceFail();
  // DistanceFail clears the tension flag set above, and the cleared flag is what turns text 13
  // into text 14.
  EXPECT_FALSE(fight->m_flagTensionFail);
  Seconds(0.1f);
  EXPECT_EQ(fight->m_wTutorialTextID, 14);
}

TEST_F(FailTest, ALossReportedTwiceCountsOnce) {
  fight->m_flagTensionFail = true;
  fight->Fail();
  // The fight is already lost, so this call must change nothing. Counted again, it would take
  // another 20 points and leave 5, and would clear the flag.
  fight->DistanceFail();
  EXPECT_EQ(fight->Bundle().MapInfoGroup.m_wRarityScore[2], 25);
  EXPECT_TRUE(fight->m_flagTensionFail);  // the first loss stands: text 13
}

TEST_F(FailTest, AMissedBiteEndsTheChainAndReturnsToPhaseZero) {
  StartChallenge(2);
  fight->m_nPhase = 2;
  fight->CastingFail();
  EXPECT_EQ(fight->m_nPhase, 0);
  EXPECT_FALSE(info().m_flagChallenge);
  // An ended chain goes back to 1, not to 0.
  EXPECT_EQ(info().m_wChallengeCount, 1);
  Seconds(2.4f);
  EXPECT_EQ(fight->Bundle().GameSystemGroup.m_wContinuityFishing, 3);
  // The guide is due between 2.4 s and 2.6 s after the miss, and the run of 3 lasts until then.
  Seconds(0.2f);
  EXPECT_EQ(fight->Bundle().GameSystemGroup.m_wContinuityFishing, 0);
  EXPECT_EQ(fight->m_wTutorialPhase, 7);
  EXPECT_EQ(fight->m_wTutorialTextID, 12);
}

TEST_F(FailTest, TheGuideOfAnEndedCastNeverArrives) {
  fight->CastingFail();
  fight->EndCast();  // the player went back to the lobby: the reset for the next cast
  // Longer than the 2.6 s by which the guide would have come, so EndCast must have cancelled it.
  Seconds(3);
  EXPECT_EQ(fight->Bundle().GameSystemGroup.m_wContinuityFishing, 3);
  EXPECT_EQ(fight->m_wTutorialPhase, 0);
}

TEST_F(FailTest, TheRarityScoreOfALossSurvivesAKill) {
  fight->Fail();
  Restart();
  // Reads the map data back after the restart; the 25 is there only if Fail saved it.
  player->LoadMapData();
  EXPECT_EQ(fight->Bundle().MapInfoGroup.m_wRarityScore[2], 25);
}

TEST_F(FailTest, AnOfflineRetryShowsTheNoticeAndLeavesTheRetryWorking) {
  reachability->reachable = false;
  fight->OnButtonRetry();
  EXPECT_TRUE(BF_PopupManager::ActivePopup());
  EXPECT_FALSE(fight->m_bFlagCheck);  // was left set: the button stayed dead for every later loss
  EXPECT_FALSE(DataManager::ADRetry_complete);
  reachability->reachable = true;
  fight->OnButtonRetry();
  EXPECT_TRUE(DataManager::ADRetry_complete);
}

TEST_F(FailTest, ARetryIsTakenOnceUntilItIsHandedOver) {
  fight->OnButtonRetry();
  EXPECT_TRUE(fight->m_bFlagCheck);
  EXPECT_TRUE(DataManager::ADRetry_complete);
  // Lowered by hand so that a second accepted press would show by raising it again.
  DataManager::ADRetry_complete = false;
  fight->OnButtonRetry();
  EXPECT_FALSE(DataManager::ADRetry_complete);  // ignored
  // Handing the retry over frees the button, keeps fish 29 as the one to retry and brings up guide
  // 11 with text 20.
  fight->SetReward_Retry();
  EXPECT_FALSE(fight->m_bFlagCheck);
  EXPECT_EQ(info().m_wRetryFishID, 29);
  EXPECT_EQ(fight->m_wTutorialPhase, 11);
  EXPECT_EQ(fight->m_wTutorialTextID, 20);
}

// Sets the chain, both retry flags and the button lock first, because giving up has to undo them
// together. The count goes from 4 back to 1.
TEST_F(FailTest, GiveUpEndsTheChainAndTheRetry) {
  StartChallenge(4);
  info().m_flagRetry = true;
  DataManager::ADRetry = true;
  fight->m_bFlagCheck = true;
  fight->OnButtonGiveUp();
  EXPECT_FALSE(info().m_flagRetry);
  EXPECT_FALSE(info().m_flagChallenge);
  EXPECT_EQ(info().m_wChallengeCount, 1);
  EXPECT_FALSE(DataManager::ADRetry);
  EXPECT_FALSE(fight->m_bFlagCheck);
}

TEST_F(FailTest, TheWildPopupMarksTheFightModel) {
  // Called on the popup manager, yet the flags change in the fight model. The wild flag also
  // decides who handles a later close.
  BF_PopupManager::OnPopupWild();
  EXPECT_TRUE(fight->m_flagPopupWild);
  EXPECT_TRUE(fight->m_flagPopup);
}

}  // namespace
