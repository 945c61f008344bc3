/*
 * Turns a final rank into points, coins and experience from a fixed table, and finds which
 * achievement threshold a gain of ranking points crosses. It keeps no state.
 */
#include "multi/MultiRankReward.h"

#include <algorithm>
#include <array>

namespace {

struct Row {
  int points, coins, exp;
};
constexpr std::array<Row, 4> kRows = {Row{5, 6, 1000}, Row{3, 4, 500}, Row{2, 3, 300}, Row{1, 2, 100}};
constexpr std::array<std::uint32_t, MultiRankReward::kAchievementCount> kThresholds = {50, 500, 5000, 50000};

}  // namespace

MultiRankReward MultiRankReward::Of(int rank, bool landed) {
  if (rank < 1 || rank > static_cast<int>(kRows.size())) return {};
  const Row& row = kRows[static_cast<std::size_t>(rank - 1)];
  const int factor = landed ? 2 : 1;
  // Landing never doubles the points, and only the coins are capped: a landed rank 1 gives 5
  // points, min(12, 6 * 2) = 12 coins and 2000 experience.
  return {row.points, std::min(kMaxPremiumCoins, row.coins * factor), row.exp * factor};
}

MultiRankReward MultiRankReward::For(int rank, bool landed, std::int64_t damage) {
  return damage < kMinimumDamage ? MultiRankReward{} : Of(rank, landed);
}

int MultiRankReward::AchievementReached(std::uint32_t total, std::uint32_t points) {
  // Widened to 64 bits so that a total near the 32-bit limit cannot wrap round and miss a
  // threshold.
  const std::uint64_t after = static_cast<std::uint64_t>(total) + points;
  for (int i = 0; i < kAchievementCount; ++i) {
    const std::uint32_t threshold = kThresholds[static_cast<std::size_t>(i)];
    // A total of 40 plus 20 crosses 50 and returns 0; a total already at 50 does not reach it
    // again.
    if (total < threshold && after >= threshold) return i;
  }
  return -1;
}

std::uint32_t MultiRankReward::AchievementThreshold(int index) {
  return index >= 0 && index < kAchievementCount ? kThresholds[static_cast<std::size_t>(index)] : 0;
}
