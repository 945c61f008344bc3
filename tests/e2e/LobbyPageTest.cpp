/*
 * Drives the lobby page through a running game scene. A test writes straight into the player's
 * bundles, enters Ready again so that the page takes the new values up, and then reads back
 * labels, shown objects and the bundles themselves. Countdowns are reached by stepping frames
 * until a condition holds or a limit runs out. The coin and time formulas are static and are
 * checked without touching the page.
 */
#include <gtest/gtest.h>

#include "CastFixture.h"
#include "data/bundle/PlayerBundleV1.h"
#include "lobby/ReadyViewController.h"
#include "model/UnbiasedDateTime.h"

namespace {

// The lobby page over the game scene entered the debug way, in Ready.
class LobbyPageTest : public ::testing::Test {
 protected:
  LobbyPageTest() : game(7) {}
  // Dereferences the page and the cast result unchecked, so call it only after game.ready has been
  // asserted.
  ReadyViewController& Lobby() { return *dynamic_cast<ReadyViewController*>(game.Page()->_readyVc.get()); }
  // A reference into the live bundle: what a test writes here is what the game reads next, with no
  // save in between.
  PlayerInfoGroupBundle& Info() { return game.Player().PlayerBundle->PlayerInfoGroup; }
  GameSystemGroupBundle& System() { return game.Player().PlayerBundle->GameSystemGroup; }
  // Ready entered again, as after a cast.
  void ReenterReady() {
    // Casting comes first so that Ready is really left and then entered anew. The frames after
    // each change let the page react before the test looks.
    game.Fsm()->ChangeState(InGameState::Casting);
    game.harness.StepFrames(2);
    game.Fsm()->ChangeState(InGameState::Ready);
    game.harness.StepFrames(2);
  }
  // A missing object counts as not shown. Only the object's own flag is read, so a hidden parent
  // goes unnoticed here.
  bool Shown(const eng::Ref<eng::GameObject>& object) { return object && object->activeSelf(); }

  test::CastFixture game;
};

TEST_F(LobbyPageTest, ReadyShowsTheLobbyWithItsButtonsAndTheMapName) {
  ASSERT_TRUE(game.ready);
  ReadyViewController& lobby = Lobby();
  EXPECT_TRUE(lobby.IsVisible);
  for (const auto* button : {&lobby._shopBtn, &lobby._fishBookBtn, &lobby._aquaSelectBtn, &lobby._mapSelectBtn,
                             &lobby._questBtn, &lobby._multiBtn, &lobby._secretBtn, &lobby._rewardBtn}) {
    ASSERT_TRUE(*button);
    EXPECT_TRUE((*button)->gameObject()->activeInHierarchy()) << (*button)->gameObject()->name();
  }
  // Holds both when the button is missing and when it is there but switched off.
  EXPECT_FALSE(lobby._myInfoBtn && lobby._myInfoBtn->gameObject()->activeSelf());
  EXPECT_EQ(lobby._MapNameTxt->text, "Willow Pond");
  EXPECT_EQ(lobby._rewardTxt->text, "0/5");
  // Only the start of the counter is matched, so the check does not depend on how many the quest
  // asks for.
  EXPECT_NE(lobby._questTxt->text.find(" (0/"), std::string::npos) << lobby._questTxt->text;  // the fight model's refresh
  EXPECT_TRUE(Shown(lobby.MultiBtnLockIcon));  // a new player is below level 5
  game.TapObject(lobby._shopBtn->gameObject());  // a page not built yet: a log line, nothing else
  EXPECT_TRUE(game.InState(InGameState::Ready));
}

TEST_F(LobbyPageTest, AChallengeShowsItsCoinsAndHooksAndEndsWhenItsLastSecondRunsOut) {
  ASSERT_TRUE(game.ready);
  Info().m_flagChallenge = true;
  Info().m_wChallengeCount = 5;
  ReenterReady();
  ReadyViewController& lobby = Lobby();
  ASSERT_TRUE(Shown(lobby._ChallengeTime));
  EXPECT_EQ(lobby.m_pUILabelChallengeCoin->text, "3200");
  EXPECT_EQ(lobby.m_pUILabelChallengeHook->text, "5");
  EXPECT_EQ(lobby.m_pUILabelChallengeCount->text, "x5");
  Info().m_wChallengeTime = 1;
  // Waits on the bundle, not on the label, so the checks after it see the state at the moment the
  // time reached zero.
  ASSERT_TRUE(game.StepUntil([&] { return Info().m_wChallengeTime == 0; }, 130));
  EXPECT_EQ(lobby.m_pUILabelChallengeTime->text, "0:00");
  EXPECT_FALSE(Info().m_flagChallenge);
  // An ended challenge leaves the count at 1, not at 0.
  EXPECT_EQ(Info().m_wChallengeCount, 1);
  EXPECT_FALSE(Shown(lobby._ChallengeTime));
}

TEST_F(LobbyPageTest, ChallengeFiguresAndTimes) {
  // The figures fit 200 doubled once for each count after the first: 200 for 1, 200 x 2 x 2 = 800
  // for 3, and the 3200 for 5 in the test above.
  EXPECT_EQ(ReadyViewController::ChallengeCoins(1), 200);
  EXPECT_EQ(ReadyViewController::ChallengeCoins(3), 800);
  // 245 seconds are 4 x 60 + 5: the seconds are padded to two digits, the minutes are not.
  EXPECT_EQ(ReadyViewController::ChallengeTimeText(245), "4:05");
  EXPECT_EQ(ReadyViewController::ChallengeTimeText(0), "0:00");
  EXPECT_EQ(ReadyViewController::ChallengeTimeText(300), "5:00");
}

TEST_F(LobbyPageTest, ThreeSecretOpeningsShowTheOpenState) {
  ASSERT_TRUE(game.ready);
  game.Player().PlayerBundle->GameInfo.SecretOpenCount = 3;
  ReenterReady();
  EXPECT_TRUE(Shown(Lobby()._secretOpenBtn));
  EXPECT_FALSE(Shown(Lobby()._secretOffBtn));
}

TEST_F(LobbyPageTest, SecretModeWithTenRewardsStartsThemOverAndRedrawsTheTreasureNumbers) {
  ASSERT_TRUE(game.ready);
  System().m_secretMode = true;
  System().m_flagOpenSecret = true;  // the spot stays open: the driver leaves secret mode otherwise
  System().m_rewardGetNum = 10;
  auto& treasure = game.Player().PlayerBundle->TreasureBookGroup;
  treasure.m_flagTreasureCheck = true;
  // -1 lies outside both ranges accepted below, so the checks pass only if both numbers were drawn
  // again.
  treasure.m_wRewardTreasureNum = {-1, -1};
  ReenterReady();
  EXPECT_EQ(System().m_rewardGetNum, 0);
  EXPECT_FALSE(treasure.m_flagTreasureCheck);
  EXPECT_GE(treasure.m_wRewardTreasureNum[0], 0);
  EXPECT_LE(treasure.m_wRewardTreasureNum[0], 5);
  // The two ranges, 0 to 5 and 6 to 9, do not overlap, so the pair can never hold the same number
  // twice.
  EXPECT_GE(treasure.m_wRewardTreasureNum[1], 6);
  EXPECT_LE(treasure.m_wRewardTreasureNum[1], 9);
  EXPECT_FALSE(Lobby()._shopBtn->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(Lobby().m_pSecretStageTime));
}

TEST_F(LobbyPageTest, ReservedExperienceIsAddedWhenTheLobbyShows) {
  ASSERT_TRUE(game.ready);
  // Read before the re-entry, so the check compares a gain of 3 and not a fixed total.
  const std::int64_t exp = game.Player().GetExp();
  game.Fight().m_nFishExpReserve = 3;
  ReenterReady();
  EXPECT_EQ(game.Fight().m_nFishExpReserve, 0);
  EXPECT_EQ(game.Player().GetExp(), exp + 3);
}

// An expired special buff ends at the lobby's next tick, and only while the lobby is in front.
TEST_F(LobbyPageTest, TheTimersWaitForTheLobbyInFront) {
  ASSERT_TRUE(game.ready);
  PlayerViewModel& player = game.Player();
  player.SetOnSpecialBuff(true);
  player.SetSpecialBuffType(SpecialBuff::FreeNeedle);
  player.PlayerBundle->SaveDataGroup.m_szSpecialBuffNowDate = UnbiasedDateTime::Now().AddSeconds(-5).ToText();
  player.SaveSpecialBuffAll();
  game.Fsm()->ChangeState(InGameState::Casting);
  // Longer than the 130 steps allowed at the end, so a buff still on here was held back by the
  // state and not by too little time.
  game.harness.StepFrames(150);
  EXPECT_FALSE(Lobby().LobbyInFront());
  EXPECT_TRUE(player.GetOnSpecialBuff());
  game.Fsm()->ChangeState(InGameState::Ready);
  EXPECT_TRUE(game.StepUntil([&] { return !player.GetOnSpecialBuff(); }, 130));
}

}  // namespace
