// The lobby's capsule switches, effect information, secret button and five-fish chest.
#include "e2e/LobbyOffersFixture.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "frame/localization/BF_Localization.h"
#include "frame/util/StringFormat.h"

namespace {

using BaseFrame::BF_Localization;

class LobbyBoostsTest : public LobbyOffersFixture {
 protected:
  // Expected texts are looked up in the game's own tables, so the checks hold in whichever
  // language is active.
  std::string PopupText(const char* key) { return BF_Localization::Instance().GetTextPopup(key); }
  std::string Common(const char* key) { return BF_Localization::Instance().GetTextCommon(key); }
  GameSystemGroupBundle& System() { return Player().PlayerBundle->GameSystemGroup; }
  // Popups can be stacked, so the back key is pressed until no common popup is in front. The loop
  // relies on each of them closing on that key.
  void CloseNotices() {
    while (Front()) game.BackKey();
  }
};

TEST_F(LobbyBoostsTest, ACapsuleWithNoneLeftIsSwitchedOffAndShowsItsOffImage) {
  ASSERT_TRUE(game.ready);
  PlayerViewModel& player = Player();
  player.SetShowXpCapsule(true);
  player.SetXpCapsuleCount(0);
  player.SetShowCoinCapsule(true);
  player.SetCoinCapsuleCount(4);
  // This call does more than redraw. With a count of 0 it also turns the player's XP switch from
  // true to false, while the coin capsule, with 4 left, stays on and shows its amount.
  Lobby().SetCapsuleUI();
  EXPECT_FALSE(player.GetShowXpCapsule());
  EXPECT_TRUE(Lobby().GetXpBuffOffImgActive());
  EXPECT_FALSE(Shown(Lobby()._XpBuffEffect));
  EXPECT_FALSE(Lobby().GetCoinBuffOffImgActive());
  EXPECT_TRUE(Shown(Lobby()._CoinBuffEffect));
  EXPECT_EQ(Lobby()._coinBuffAmountTxt->text, "4");
}

TEST_F(LobbyBoostsTest, TheChestWithFourFishOnlySaysHowManyItHas) {
  ASSERT_TRUE(game.ready);
  // One fish short of the five needed: the notice shows 4/5, and the tap must change neither the
  // fish, the claim count nor the coins.
  Player().SetRewardFishCount(4);
  const int coins = Player().GetCoin();
  Tap(Lobby()._rewardBtn);
  ASSERT_TRUE(Front());
  EXPECT_NE(Front()->_noticeTxt.find("(4/5)"), std::string::npos) << Front()->_noticeTxt;
  EXPECT_EQ(Player().GetRewardFishCount(), 4);
  EXPECT_EQ(Player().GetRewardClickNum(), 0);
  EXPECT_EQ(Player().GetCoin(), coins);
}

// Below level 10 the chest never opens the secret spot; it pays 200 to 500 coins or 1 to 3 feed.
TEST_F(LobbyBoostsTest, AtLevelNineTheChestAlwaysPaysCoinsOrFeed) {
  ASSERT_TRUE(game.ready);
  Player().SetLevel(9);
  // The reward varies from claim to claim, so one claim would prove little. The chest is refilled
  // on each pass because a claim empties it, and the balances are read again so that each gain is
  // measured alone.
  for (int claim = 0; claim < 12; ++claim) {
    SCOPED_TRACE(claim);
    Player().SetRewardFishCount(5);
    const int coins = Player().GetCoin();
    const int feed = AquaSlotManager::Instance().m_FishFood;
    Lobby().RewardBtnAction();
    EXPECT_FALSE(System().m_flagOpenSecret);
    const int gainedCoins = Player().GetCoin() - coins;
    const int gainedFeed = AquaSlotManager::Instance().m_FishFood - feed;
    // Exactly one kind of reward is paid: a gain of 300 coins with 0 feed passes, 300 coins with 1
    // feed does not.
    EXPECT_TRUE((gainedCoins >= 200 && gainedCoins <= 500 && gainedFeed == 0) ||
                (gainedCoins == 0 && gainedFeed >= 1 && gainedFeed <= 3))
        << gainedCoins << " coins, " << gainedFeed << " feed";
    EXPECT_EQ(Player().GetRewardFishCount(), 0);
    EXPECT_EQ(Lobby()._rewardTxt->text, "0/5");
    EXPECT_TRUE(game.Fight().m_flagOnFullBanner);
    CloseNotices();
  }
  // Claims are counted below level 10 as well, although they cannot open the spot there.
  EXPECT_EQ(Player().GetRewardClickNum(), 12);
}

// The third claim at level 10 or more opens the spot for certain (chance 30 x claims out of 90).
TEST_F(LobbyBoostsTest, ClaimsAtLevelTenOpenTheSecretSpotAtTheLatestOnTheThird) {
  ASSERT_TRUE(game.ready);
  Player().SetLevel(12);
  // The loop stops as soon as the spot opens, since a further claim would start a new count. The
  // chances are 30, 60 and 90 out of 90 for claims 1, 2 and 3, so a fourth pass is not needed.
  for (int claim = 1; claim <= 3 && !System().m_flagOpenSecret; ++claim) {
    Player().SetRewardFishCount(5);
    Lobby().RewardBtnAction();
    CloseNotices();
  }
  EXPECT_TRUE(System().m_flagOpenSecret);
  // Opening the spot sets the claim count back to 0, so the chance builds up from the start again.
  EXPECT_EQ(Player().GetRewardClickNum(), 0);
  EXPECT_TRUE(Player().LoadFlagOpenSecret());
}

TEST_F(LobbyBoostsTest, TheSecretButtonWithTooFewOpeningsSaysWhatIsMissing) {
  ASSERT_TRUE(game.ready);
  struct Case {
    int level;
    const char* notice;
  };
  // The openings are equally short in both cases, so the level alone picks the notice: 12 gets
  // Popup_55, 9 gets Popup_71. Show is called after the values are set so that the lobby is drawn
  // from them.
  for (const Case& c : {Case{12, "Popup_55"}, Case{9, "Popup_71"}}) {
    Player().SetLevel(c.level);
    Player().PlayerBundle->GameInfo.SecretOpenCount = 1;
    Lobby().Show();
    Tap(Lobby()._secretBtn);
    ASSERT_TRUE(Front());
    EXPECT_EQ(Front()->_noticeTxt, PopupText(c.notice));
    CloseNotices();
  }
  EXPECT_FALSE(System().m_flagOpenSecret);
}

TEST_F(LobbyBoostsTest, EffectAndBuffInformationReadsItsFigures) {
  ASSERT_TRUE(game.ready);
  // The two calls sit on either side of the boundary: 59 seconds gives the below-one-minute text,
  // 60 gives one minute.
  EXPECT_EQ(ReadyViewController::TimeLeftLine(59), Common("Common_Title_Time_Left_M") + " : " + Common("Common_Below_1_Minute"));
  EXPECT_EQ(ReadyViewController::TimeLeftLine(60), Common("Common_Title_Time_Left_M") + " : " +
                                                       StringFormat::Format(Common("Common_Title_Minute_S"), 1));
  PlayerViewModel& player = Player();
  player.SetSpecialBuffType(SpecialBuff::Line);
  player.SetSpecialBuffItem(3, 100);
  player.SetUSAUnit(true);
  // The buff is kept in metres and converted for display: 100 m is 109.36 yd, shown as 109.
  EXPECT_EQ(Lobby().SpecialBuffMessage(), Common("Common_Title_Fishing_Line_M") + " +109yd");
  player.SetUSAUnit(false);
  EXPECT_EQ(Lobby().SpecialBuffMessage(), Common("Common_Title_Fishing_Line_M") + " +100m");
  // The lure information shows only while the effect runs.
  System().m_wLureEffect = false;
  Lobby().LureBuffBtnAction();
  EXPECT_FALSE(Shown(Lobby().TextPopup));
  System().m_wLureEffect = true;
  System().m_wLureEffectTime = 125;
  Lobby().LureBuffBtnAction();
  EXPECT_TRUE(Shown(Lobby().TextPopup));
  // 125 seconds are 2 whole minutes; the remaining 5 seconds are dropped.
  EXPECT_NE(Lobby().TextPopupLabel->text.find(StringFormat::Format(Common("Common_Title_Minute_S"), 2)), std::string::npos);
}

TEST_F(LobbyBoostsTest, TheAdOffersAskTheirQuestions) {
  ASSERT_TRUE(game.ready);
  Lobby().AdBoatBtnAction();
  ASSERT_TRUE(Front());
  // The select type tells the two questions apart, 8 for the boat and 9 for the turtle. The first
  // popup is closed before the second is asked for, so Front cannot return the old one.
  EXPECT_EQ(Front()->m_wSelectType, 8);
  EXPECT_EQ(Front()->_noticeTxt, PopupText("Popup_51"));
  CloseNotices();
  Lobby().AdTurtleBtnAction();
  ASSERT_TRUE(Front());
  EXPECT_EQ(Front()->m_wSelectType, 9);
  EXPECT_EQ(Front()->_noticeTxt, PopupText("Popup_103"));
}

}  // namespace
