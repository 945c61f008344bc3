/*
 * Checks the reward arithmetic of a catch with tables of inputs and exact results. Length, ranking
 * points, experience and coins come from static functions that need no view model, so those cases
 * run without a fixture. The last two cases use the fixture, because RecordCatch writes into the
 * player's fish book. Percentages are taken from the base value and truncated one by one, which
 * the totals and the texts both depend on.
 */
#include "FightingViewModelTest.h"
#include "engine/services/Log.h"

namespace {

// The rows sit on both sides of each limit, and the upper limit belongs to the better factor. Of
// the draws 1 to 10000, one gives 1.5, 99 give 1.4, 900 give 1.3, 2500 give 1.2, 3000 give 1.1 and
// the last 3500 leave the length as it is.
TEST(CatchLength, FactorByDraw) {
  const std::pair<int, float> cases[] = {{1, 1.5f},    {2, 1.4f},    {100, 1.4f},  {101, 1.3f},   {1000, 1.3f},
                                         {1001, 1.2f}, {3500, 1.2f}, {3501, 1.1f}, {6500, 1.1f},  {6501, 1.0f},
                                         {10000, 1.0f}};
  for (const auto& [r, factor] : cases) EXPECT_FLOAT_EQ(FightingViewModel::LengthFactor(r), factor) << r;
}

// The two factors multiply the table length, 1.2 x 1.05 x 3000 = 3780. In the second call the
// product would be 2400 and is raised to 3000.
TEST(CatchLength, NeverShorterThanTheTableLength) {
  EXPECT_FLOAT_EQ(FightingViewModel::CatchLength(1.2f, 1.05f, 3000), 3780);
  EXPECT_FLOAT_EQ(FightingViewModel::CatchLength(1.0f, 0.8f, 3000), 3000);  // a negative strike bonus
}

// Points are 20 x length ratio x rarity x map, cut to a whole number: 4500 / 3000 = 1.5, and 1.5 x
// 3 x 2 x 20 = 180. A table length of 0 must not be divided by, so it counts as ratio 1.
TEST(RankingPoints, ByLengthRatioRarityAndMap) {
  struct Case {
    float length;
    int flength, rarity, map;
    std::uint32_t points;
  } const cases[] = {
      {3000, 3000, 1, 1, 20}, {4500, 3000, 3, 2, 180}, {3100, 3000, 2, 1, 41},  // 41.33 truncated
      {0, 3000, 5, 13, 0},    {3000, 0, 2, 3, 120},                              // no table length: ratio 1
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FightingViewModel::RankingPoints(c.length, c.flength, c.rarity, c.map), c.points) << c.length;
  }
}

// An achievement is reported only by the addition that crosses its limit: 9,990 + 50 passes 10,000
// and gives 1, while 100,000,000 + 5,000 is past the last limit already and gives 0. The last row
// ends exactly on the largest 32-bit value, 4,294,967,295, without wrapping.
TEST(RankingPoints, AchievementReachedByAnAddition) {
  struct Case {
    std::uint32_t before, add;
    int achievement;
  } const cases[] = {
      {9'990, 50, 1},      {99'990, 50, 2}, {0, 5'000, 0},        {9'999'999, 1, 4},
      {99'999'000, 1'000, 5}, {100'000'000, 5'000, 0}, {4'294'967'000u, 295, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FightingViewModel::RankingAchievement(c.before, c.add), c.achievement) << c.before << "+" << c.add;
  }
}

// A grade is worth 2 percent per step, the capsule 20 percent and the bonus its own percentage,
// all of the base and each cut down separately. For base 7, 10 percent is 0.7 and becomes 0, and
// 20 percent is 1.4 and becomes 1, total 8. A bracket appears when its bonus applies, even if it
// comes to 0, and is left out otherwise.
TEST(Experience, BonusesOfTheBaseValue) {
  struct Case {
    int base;
    std::uint16_t grade;
    bool capsule;
    float bonus;
    int total;
    const char* text;
  } const cases[] = {
      {100, 0, false, 0, 100, "100"},
      {100, 10, false, 0, 120, "100 + ( 20 )"},
      {100, 5, false, 0, 110, "100 + ( 10 )"},
      {100, 10, true, 15, 155, "100 + ( 20 ) + ( 20 ) + ( 15 )"},
      {7, 5, true, 0, 8, "7 + ( 0 ) + ( 1 )"},
      {55, 0, false, 12.5f, 61, "55 + ( 6 )"},
  };
  for (const auto& c : cases) {
    const RewardLine line = FightingViewModel::ExpReward(c.base, c.grade, c.capsule, c.bonus);
    EXPECT_EQ(line.total, c.total) << c.text;
    EXPECT_EQ(line.text, c.text);
  }
}

// With the chain off the step is ignored, so step 3 still pays 100. With it on, step 5 pays 100 x
// 2^5 = 3200.
TEST(Coins, ChallengeDoublesPerStep) {
  EXPECT_EQ(FightingViewModel::ChallengeCoins(100, false, 3), 100);
  EXPECT_EQ(FightingViewModel::ChallengeCoins(100, true, 1), 200);
  EXPECT_EQ(FightingViewModel::ChallengeCoins(100, true, 5), 3200);
}

// New, record and kind add 30, 20 and 50 percent and share the first bracket, which is printed
// even when it is 0. The capsule and the bonus get brackets of their own.
TEST(Coins, MarksCapsuleAndBonus) {
  struct Case {
    bool isNew, isRecord, isKind, capsule;
    float bonus;
    int total;
    const char* text;
  } const cases[] = {
      {false, false, false, false, 0, 100, "100 + ( 0 )"},
      {true, false, false, false, 0, 130, "100 + ( 30 )"},
      {false, true, false, false, 0, 120, "100 + ( 20 )"},
      {false, false, true, false, 0, 150, "100 + ( 50 )"},
      {true, true, false, false, 0, 150, "100 + ( 50 )"},
      {true, false, true, false, 0, 180, "100 + ( 80 )"},
      {false, true, true, false, 0, 170, "100 + ( 70 )"},
      {true, true, true, false, 0, 200, "100 + ( 100 )"},
      {true, false, true, true, 0, 200, "100 + ( 80 ) + ( 20 )"},  // the capsule counts the base, not 180
      {false, false, false, true, 10, 130, "100 + ( 0 ) + ( 20 ) + ( 10 )"},
  };
  for (const auto& c : cases) {
    const RewardLine line = FightingViewModel::CoinReward(100, c.isNew, c.isRecord, c.isKind, c.capsule, c.bonus);
    EXPECT_EQ(line.total, c.total) << c.text;
    EXPECT_EQ(line.text, c.text);
  }
}

TEST_F(FightingViewModelTest, TheBookKeepsTheLongerCatchWithItsRankingPointAndDate) {
  // The second catch is shorter but has more points, 90 against 40. Length alone decides, and the
  // entry changes as a whole or not at all, so points and date still belong to the length shown.
  fight->RecordCatch(1, 30.5f, 40, "2026/12/01", 100);
  fight->RecordCatch(1, 25.0f, 90, "2026/12/02", 100);
  const FishBookGroupBundle& book = fight->Bundle().FishBookGroup;
  EXPECT_FLOAT_EQ((*book.m_fFishBestLength)[0], 30.5f);
  EXPECT_EQ((*book.m_wFishRankingPoint)[0], 40);
  EXPECT_EQ((*book.m_szFishDate)[0], "2026/12/01");
  fight->RecordCatch(1, 31.0f, 41, "2026/12/03", 100);
  EXPECT_FLOAT_EQ((*book.m_fFishBestLength)[0], 31.0f);
  EXPECT_EQ((*book.m_wFishRankingPoint)[0], 41);
  EXPECT_EQ((*book.m_szFishDate)[0], "2026/12/03");
}

TEST_F(FightingViewModelTest, ACatchOfAFishWithoutABookEntryIsRefusedWithALogLine) {
  // Must be in place before the calls, since it counts what is logged while it lives. Fish 0 would
  // map to the entry before the first and 60000 lies past the end, so each is turned away with one
  // error line.
  eng::Log::ScopedCapture log;
  fight->RecordCatch(0, 30, 1, "2026/12/01", 100);
  fight->RecordCatch(60000, 30, 1, "2026/12/01", 100);
  EXPECT_EQ(log.Count(eng::Log::Level::Error), 2u);
}

}  // namespace
