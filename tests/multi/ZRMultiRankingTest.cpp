/*
 * Checks the ranking by building player records from plain damage numbers and asking GetRank for
 * each position in turn.
 */
#include <gtest/gtest.h>

#include "multi/ZRMultiRanking.h"

namespace {

// Without slots each record gets its own position as slot; passing them lets a test create
// duplicates.
std::vector<int> Ranks(const std::vector<int>& damages, const std::vector<int>& slots = {}) {
  std::vector<ZRMultiPlayerInfo> players(damages.size());
  for (std::size_t i = 0; i < damages.size(); ++i) {
    players[i].Damage = damages[i];
    players[i].SlotIndex = slots.empty() ? static_cast<int>(i) : slots[i];
  }
  std::vector<int> ranks;
  for (std::size_t i = 0; i < players.size(); ++i) ranks.push_back(ZRMultiRanking::GetRank(players, i));
  return ranks;
}

TEST(ZRMultiRankingTest, MoreDamageRanksHigherAndEqualDamageGoesToTheLowerPosition) {
  struct Case {
    std::vector<int> damages;
    std::vector<int> ranks;
  };
  // In {0, 90, 90, 0} the two 90s take ranks 1 and 2 by position, then the zeros take 3 and 4, so
  // no rank is used twice.
  const std::vector<Case> cases = {
      {{10, 40, 30, 20}, {4, 1, 2, 3}},
      {{50, 50, 10, 0}, {1, 2, 3, 4}},
      {{5, 5, 5, 5}, {1, 2, 3, 4}},
      {{0, 90, 90, 0}, {3, 1, 2, 4}},
      {{7}, {1}},
  };
  for (const Case& c : cases) EXPECT_EQ(Ranks(c.damages), c.ranks);
}

TEST(ZRMultiRankingTest, ARecordThatNeverGotItsSlotCannotShareARank) {
  // Slot 2's player info was lost: its record still says slot 0.
  EXPECT_EQ(Ranks({30, 30, 30, 10}, {0, 1, 0, 3}), (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
