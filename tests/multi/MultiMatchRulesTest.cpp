/*
 * Pins down the small calculations behind the match, lobby and result pages and the rewards. All
 * are static functions called with plain values, so no engine, room or player is set up. The cases
 * sit mostly on the edges: the last value before a rule changes, the first one after it, and input
 * outside the range.
 */
#include <gtest/gtest.h>

#include <string>

#include "multi/MultiRankReward.h"
#include "multi/MultiReadyViewController.h"
#include "multi/MultiResultViewController.h"
#include "multi/MultiViewController.h"

namespace {

// Percentages are cut, not rounded: 2 of 3 is 66.67 and shows as 66%. A total of zero or less
// gives 0% instead of a division.
TEST(MultiMatchRulesTest, TheRoomsShareOfDamageInWholePercent) {
  EXPECT_EQ(MultiViewController::DamageShare(1, 3), "33%");
  EXPECT_EQ(MultiViewController::DamageShare(2, 3), "66%");
  EXPECT_EQ(MultiViewController::DamageShare(3, 3), "100%");
  EXPECT_EQ(MultiViewController::DamageShare(0, 0), "0%");
  EXPECT_EQ(MultiViewController::DamageShare(5, -1), "0%");
  // Four players at the largest int add up to more than 32 bits hold, so the sum must be done in
  // 64 bits.
  EXPECT_EQ(MultiViewController::DamageShare(2147483647LL, 4 * 2147483647LL), "25%");
}

// The results fit one second less than the clock, held between 0 and 2: 3 left gives 2, 2 left
// gives 1, and 0 left gives 0 rather than -1.
TEST(MultiMatchRulesTest, AHoldWaitsTwoSecondsOrWhatTheClockLeaves) {
  EXPECT_EQ(MultiViewController::HoldWait(80), 2);
  EXPECT_EQ(MultiViewController::HoldWait(4), 2);
  EXPECT_EQ(MultiViewController::HoldWait(3), 2);
  EXPECT_EQ(MultiViewController::HoldWait(2), 1);
  EXPECT_EQ(MultiViewController::HoldWait(1), 0);
  EXPECT_EQ(MultiViewController::HoldWait(0), 0);
}

// Thirteen characters still fit. A longer name keeps its first ten and gains three dots, so the
// result is thirteen long again.
TEST(MultiMatchRulesTest, NamesLongerThanThirteenCharactersAreShortened) {
  EXPECT_EQ(MultiViewController::ShortName("Thirteen_Char"), "Thirteen_Char");
  EXPECT_EQ(MultiViewController::ShortName("Fourteen_Chars"), "Fourteen_C...");
}

// Upper case is lowered; an empty or malformed code falls back to "aq".
TEST(MultiMatchRulesTest, TheOwnCountryIsSentAsTheRoomAcceptsIt) {
  EXPECT_EQ(MultiViewController::OwnCountry("kr"), "kr");
  EXPECT_EQ(MultiViewController::OwnCountry("DE"), "de");
  EXPECT_EQ(MultiViewController::OwnCountry(""), "aq");
  EXPECT_EQ(MultiViewController::OwnCountry("../x"), "aq");
}

// Each rank stands 35 lower than the one above: rank 4 is at -95 - 3 * 35 = -200.
TEST(MultiMatchRulesTest, RowsStandAtTheHeightOfTheirRank) {
  EXPECT_EQ(MultiViewController::RankPosition(1).y, -95);
  EXPECT_EQ(MultiViewController::RankPosition(2).y, -130);
  EXPECT_EQ(MultiViewController::RankPosition(3).y, -165);
  EXPECT_EQ(MultiViewController::RankPosition(4).y, -200);
  EXPECT_EQ(MultiViewController::RankPosition(4).x, 4);
}

TEST(MultiMatchRulesTest, TheReelButtonFollowsTheFingerFromItsHeight) {
  EXPECT_FLOAT_EQ(MultiViewController::ReelButtonHeight(0.5f, 0), 400);
  EXPECT_NEAR(MultiViewController::ReelButtonHeight(0.2f, -0.01f), 3.2f, 1e-4f);
}

// Landing the fish doubles the first rank's coins and experience, from 6 and 1000 to 12 and 2000,
// but leaves its points at 5. Ranks outside 1 to 4 earn nothing.
TEST(MultiMatchRulesTest, RewardsByRankAndLanding) {
  struct Case {
    int rank;
    bool landed;
    int points, coins, exp;
  };
  for (const Case c : {Case{1, false, 5, 6, 1000}, Case{1, true, 5, 12, 2000}, Case{2, true, 3, 8, 1000}, Case{3, false, 2, 3, 300},
                       Case{4, true, 1, 4, 200}, Case{5, true, 0, 0, 0}, Case{0, false, 0, 0, 0}}) {
    const MultiRankReward r = MultiRankReward::Of(c.rank, c.landed);
    EXPECT_EQ(r.rankingPoints, c.points) << c.rank << c.landed;
    EXPECT_EQ(r.premiumCoins, c.coins) << c.rank << c.landed;
    EXPECT_EQ(r.experience, c.exp) << c.rank << c.landed;
  }
  // For adds the damage minimum to Of: 9999 pays nothing even to a landed first place, and 10000
  // itself is enough.
  EXPECT_EQ(MultiRankReward::For(1, true, 9999).rankingPoints, 0);
  EXPECT_EQ(MultiRankReward::For(1, true, 10000).premiumCoins, 12);
}

// Takes the points before the match and the points gained, and returns the index of the threshold
// crossed, or -1. 48 + 5 crosses 50 and gives 0, while a player already at 50 has crossed it
// before. Landing exactly on a threshold counts, as 499 + 1 shows.
TEST(MultiMatchRulesTest, TheFirstRankingPointThresholdReachedIsReportedOnce) {
  EXPECT_EQ(MultiRankReward::AchievementReached(48, 5), 0);
  EXPECT_EQ(MultiRankReward::AchievementReached(50, 5), -1);
  EXPECT_EQ(MultiRankReward::AchievementReached(499, 1), 1);
  EXPECT_EQ(MultiRankReward::AchievementReached(4999, 5), 2);
  EXPECT_EQ(MultiRankReward::AchievementReached(49999, 1), 3);
  EXPECT_EQ(MultiRankReward::AchievementReached(0, 60000), 0);  // only the lowest one reached
  // In 32 bits this sum would wrap round to 4; the old total is already past every threshold, so
  // nothing is reported.
  EXPECT_EQ(MultiRankReward::AchievementReached(4294967295u, 5), -1);
}

// The sampled tiers are three apart, and one colour channel is compared for each.
TEST(MultiMatchRulesTest, BadgeColoursByTier) {
  EXPECT_EQ(MultiReadyViewController::BadgeColor(1).r, 234 / 255.0f);
  EXPECT_EQ(MultiReadyViewController::BadgeColor(4).g, 188 / 255.0f);
  EXPECT_EQ(MultiReadyViewController::BadgeColor(7).b, 69 / 255.0f);
  EXPECT_EQ(MultiReadyViewController::BadgeColor(10).r, 154 / 255.0f);
  EXPECT_EQ(MultiReadyViewController::BadgeColor(13).g, 148 / 255.0f);
  EXPECT_EQ(MultiReadyViewController::BuffCost(true, true), 600);
  EXPECT_EQ(MultiReadyViewController::BuffCost(false, true), 300);
}

// Health left is 1 - 250 / 1000 = 0.75. Damage beyond the fish's health stops at 0 instead of
// going negative, and a fish with no health gives 0 rather than dividing by zero.
TEST(MultiMatchRulesTest, TheFishsHealthLeftIsClampedAndShownInWholePercent) {
  EXPECT_FLOAT_EQ(MultiResultViewController::FishHealth(1000, 250), 0.75f);
  EXPECT_FLOAT_EQ(MultiResultViewController::FishHealth(1000, 4LL * 2147483647LL), 0);
  EXPECT_FLOAT_EQ(MultiResultViewController::FishHealth(0, 0), 0);
  EXPECT_EQ(MultiResultViewController::Percent(0.754f), "75%");
  EXPECT_EQ(MultiResultViewController::Percent(1), "100%");
}

}  // namespace
