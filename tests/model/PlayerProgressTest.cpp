/*
 * Covers experience, levels, rewards, coins, red dots, the challenge count and the reactive
 * values. AddExp raises the level for as long as the experience exceeds the current level's
 * exp_total, collects reward coins on the way and opens the popup. Expected numbers are taken from
 * the shipped tables through Total and Reward, so they follow the table data. Level and experience
 * are stored by AddExp, whereas coins wait for SaveCoin.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelTest.h"
#include "model/PlayerModelHooks.h"

namespace {

class PlayerProgressTest : public ModelTest {
 protected:
  std::int64_t Total(int level) const { return Tables().GetTblUser(level).exp_total; }
  int Reward(int level) const { return Tables().GetTblUser(level).nReward_Money_Amounts; }
  // Replaces the null popup hook of the base fixture with a counter. Tests that do not call it run
  // without a popup.
  void CountPopups() {
    PlayerModelHooks::Installed().openLevelUpPopup = [this] { ++popups; };
  }
  // A player at `level` whose experience is `exp`.
  std::shared_ptr<PlayerViewModel> At(int level, std::int64_t exp) {
    auto player = Start();
    player->SetLevel(level);
    player->SetExp(exp);
    return player;
  }

  int popups = 0;
};

// One gain of experience. The start is given as a distance below the level's total, so a case
// stays at its threshold whatever the table holds.
struct ExpCase {
  const char* name;
  int level;
  std::int64_t belowThreshold;  // experience before the gain, counted back from the level's exp_total
  std::int64_t gain;
  int levelAfter;
  bool returns;
  int popupsWhenTheStepIsALevelUp;
};

// Level 5 starts 10 below its total: a gain of 10 lands on the total and stays, while 11 reaches
// level 6. From 109, a gain of 10 ends 5 past the total, which leads to level 110 and raises the
// experience to that level's total. At the cap a gain of 5000 changes nothing.
TEST_F(PlayerProgressTest, ExperienceLevelsUpOnlyPastEachThresholdUpToTheCap) {
  // Experience at exactly the total is not enough; one more point leaves the level.
  const std::vector<ExpCase> cases = {
      {"reaches the threshold", 5, 10, 10, 5, false, 0},
      {"passes the threshold by one", 5, 10, 11, 6, true, 1},
      {"reaches the cap from 109", 109, 5, 10, 110, true, 1},
      {"at the cap", 110, 0, 5000, 110, false, 0},
  };
  for (const ExpCase& c : cases) {
    SCOPED_TRACE(c.name);
    popups = 0;
    CountPopups();
    const std::int64_t before = Total(c.level) - c.belowThreshold;
    auto player = At(c.level, before);
    EXPECT_EQ(player->AddExp(c.gain, false), c.returns);
    EXPECT_EQ(player->GetLevel(), c.levelAfter);
    // The cap keeps the experience at level 110's total; below it nothing is lost.
    EXPECT_EQ(player->GetExp(), c.levelAfter == 110 ? Total(110) : before + c.gain);
    EXPECT_EQ(popups, c.popupsWhenTheStepIsALevelUp);
  }
}

// The gain ends one point past level 5's total, so levels 3, 4 and 5 are left in one call. The
// coins are those of the levels reached: 4, 5 and 6.
TEST_F(PlayerProgressTest, EveryLevelPassedInOneGainAddsItsRewardCoins) {
  auto player = At(3, Total(3));
  const std::int64_t gain = Total(5) - Total(3) + 1;
  ASSERT_TRUE(player->AddExp(gain, false));
  EXPECT_EQ(player->GetLevel(), 6);
  EXPECT_EQ(player->GetExp(), Total(3) + gain);
  EXPECT_EQ(player->levelUpRewardCoin, Reward(4) + Reward(5) + Reward(6));
  // The next step that starts without a level-up clears what the popup has not paid.
  player->AddExp(1, false);
  EXPECT_EQ(player->levelUpRewardCoin, 0);
}

// The gain ends one point past level 109's total, so two levels are passed, but the popup opens
// once. The rewards of 109 and 110 are both still waiting in levelUpRewardCoin, since this hook
// only counts and pays nothing.
TEST_F(PlayerProgressTest, AChainThatReachesTheCapStillPaysThroughThePopup) {
  CountPopups();
  auto player = At(108, Total(108));
  ASSERT_TRUE(player->AddExp(Total(109) - Total(108) + 1, false));
  EXPECT_EQ(player->GetLevel(), 110);
  EXPECT_EQ(player->GetExp(), Total(110));
  EXPECT_EQ(player->levelUpRewardCoin, Reward(109) + Reward(110));
  EXPECT_EQ(popups, 1);
  EXPECT_EQ(player->PreviousLevel, 110);
  EXPECT_EQ(player->DifferenceLevel, 0);
}

TEST_F(PlayerProgressTest, LevelAndExperienceAreSavedAndReadBack) {
  auto player = At(3, Total(3) - 2);
  // Ends one point past level 4's total, so two levels are gained. No saver is called before the
  // second model reads them.
  player->AddExp(Total(4) - Total(3) + 3, false);
  auto again = Start();
  EXPECT_EQ(again->GetLevel(), 5);
  EXPECT_EQ(again->GetExp(), Total(3) - 2 + Total(4) - Total(3) + 3);
}

TEST_F(PlayerProgressTest, LevelAchievementsAtTheTensUpToEighty) {
  std::vector<int> reported;
  PlayerModelHooks::Installed().reportLevelAchievement = [&](int level) { reported.push_back(level); };
  auto player = Start();
  // Takes the player from level 1 to 110 in steps of one. The tens from 90 on are passed as well
  // but not reported.
  for (int level = 1; level < 110; ++level) player->AddLevel(1);
  player->AddLevel(1);  // at the cap: stays 110, reports nothing
  EXPECT_EQ(reported, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(player->GetLevel(), 110);
}

TEST_F(PlayerProgressTest, AttackAndStrengthFollowTheLevelAtOnce) {
  auto player = Start();
  for (int level : {7, 42, 110, 2}) {
    player->SetLevel(level);
    EXPECT_EQ(player->GetAttack(), Tables().GetTblUser(level).attack) << level;
    EXPECT_EQ(player->GetStr(), Tables().GetTblUser(level).strength) << level;
  }
  // The loop ends at level 2. This gain brings the experience to one past that level's total, so
  // attack must also follow a level gained through AddExp.
  player->AddExp(Total(2) + 1 - player->GetExp(), false);
  EXPECT_EQ(player->GetAttack(), Tables().GetTblUser(3).attack);
}

TEST_F(PlayerProgressTest, ExpPercentIsProgressInsideTheLevel) {
  // Level 1 has no earlier total to subtract, so progress is the experience divided by its own
  // total.
  auto player = At(1, Total(1) / 2);
  EXPECT_FLOAT_EQ(player->GetExpPercent(), static_cast<float>(Total(1) / 2) / static_cast<float>(Total(1)));
  player = At(10, Total(9) + Tables().GetTblUser(10).exp / 4);
  // The tolerance is for the whole-number division by 4 above. The text below shows total
  // experience, not the part inside the level.
  EXPECT_NEAR(player->GetExpPercent(), 0.25f, 1e-3f);
  EXPECT_EQ(player->GetXpText(), std::to_string(player->GetExp()) + "/" + std::to_string(Total(10)));
  EXPECT_EQ(player->GetLevelText(), "10");
}

// The rod dot compares the coins with the price of the rod after the equipped one, here 1001 after
// the base rod. One coin short leaves it off, the exact price lights it and the shop dot, and
// spending 2 turns it off.
TEST_F(PlayerProgressTest, CoinsChangeInMemoryAndLightTheNextRodsRedDots) {
  std::vector<int> changes;
  auto player = Start();
  player->OnChangedGold = [&](int change) { changes.push_back(change); };
  const int nextRod = Tables().GetTblItem(1001).nPrice_Cost;
  player->AddCoin(nextRod - 1);
  EXPECT_FALSE(player->PlayerBundle->PlayerInfoGroup.m_flagRodRedBean);
  player->AddCoin(1);
  EXPECT_TRUE(player->PlayerBundle->PlayerInfoGroup.m_flagRodRedBean);
  EXPECT_TRUE(player->PlayerBundle->PlayerInfoGroup.m_flagShopRedBean);
  player->SubCoin(2);
  EXPECT_FALSE(player->PlayerBundle->PlayerInfoGroup.m_flagRodRedBean);
  EXPECT_EQ(changes, (std::vector<int>{nextRod - 1, 1, -2}));
  // The dots are stored at once; the coins only by SaveCoin.
  auto again = Start();
  EXPECT_EQ(again->GetCoin(), 0);
  EXPECT_FALSE(again->LoadShopRedBean());
  player->SaveCoin();
  EXPECT_EQ(Start()->GetCoin(), nextRod - 2);
}

// With rod 1032 equipped there is no next price, so the dot keeps its last state even when the
// coins drop to zero.
TEST_F(PlayerProgressTest, RedDotsStopAtTheLastRod) {
  auto player = Start();
  player->SetEquipRod(1031);
  player->AddCoin(Tables().GetTblItem(1032).nPrice_Cost);
  EXPECT_TRUE(player->PlayerBundle->PlayerInfoGroup.m_flagRodRedBean);
  player->SetEquipRod(1032);
  player->SubCoin(player->GetCoin());
  EXPECT_TRUE(player->PlayerBundle->PlayerInfoGroup.m_flagRodRedBean);  // no rod after 1032 to compare
}

// The limit is tested on the count before adding. From 4, adding 3 gives 7, since 4 is still below
// five. From 5 or more the result is 5, so 7 plus 1 comes down to 5.
TEST_F(PlayerProgressTest, ChallengeCountStopsRisingAtFive) {
  struct Case {
    int count, add, after;
  };
  auto player = Start();
  EXPECT_EQ(player->GetChallengeCount(), 1);
  for (Case c : {Case{1, 1, 2}, Case{4, 1, 5}, Case{5, 1, 5}, Case{4, 3, 7}, Case{7, 1, 5}}) {
    player->SetChallengeCount(c.count);
    player->AddChallengeCount(c.add);
    EXPECT_EQ(player->GetChallengeCount(), c.after) << c.count << " + " << c.add;
  }
}

TEST_F(PlayerProgressTest, ReactiveValuesMirrorTheBundleAndNotifyOnlyOnChangeInOrder) {
  auto player = Start();
  std::vector<std::string> heard;
  auto first = player->Coin.Subscribe([&](int coins) { heard.push_back("a" + std::to_string(coins)); });
  auto second = player->Coin.Subscribe([&](int coins) { heard.push_back("b" + std::to_string(coins)); });
  // Drops anything heard while subscribing, so the list holds just the changes below.
  heard.clear();
  player->SetCoin(50);
  player->SetCoin(50);
  player->AddCoin(0);
  player->SetCoin(7);
  // Setting 50 again and adding 0 leave the value as it was and notify nobody. For a real change
  // the first subscriber hears it before the second.
  EXPECT_EQ(heard, (std::vector<std::string>{"a50", "b50", "a7", "b7"}));
  EXPECT_EQ(player->PlayerBundle->PlayerGroup.m_coin, 7);
  // Does not fit in 32 bits, so the value and its copy in the bundle must both be wider.
  player->Exp.SetValue(5'000'000'000LL);
  EXPECT_EQ(player->PlayerBundle->PlayerGroup.m_exp, 5'000'000'000LL);
  player->MCoin.SetValue(3);
  player->Needle.SetValue(9);
  EXPECT_EQ(player->GetMCoin(), 3);
  EXPECT_EQ(player->PlayerBundle->PlayerGroup.m_niddle, 9);
}

}  // namespace
