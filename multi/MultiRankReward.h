#pragma once
#include <cstdint>

// What a final rank pays the own player after a match, and the ranking-point achievements.
struct MultiRankReward {
  static constexpr int kMinimumDamage = 10000;  // less pays nothing
  static constexpr int kMaxPremiumCoins = 12;
  static constexpr int kAchievementCount = 4;

  int rankingPoints = 0;
  int premiumCoins = 0;
  int experience = 0;

  // Rank 1..4; the landed columns pay twice the coins and experience. Other ranks pay nothing.
  static MultiRankReward Of(int rank, bool landed);
  // The reward of a player with that damage: nothing below the minimum.
  static MultiRankReward For(int rank, bool landed, std::int64_t damage);
  // The achievement (0..3 for 50, 500, 5000, 50000 points) that adding `points` to `total` reaches
  // first, or -1.
  static int AchievementReached(std::uint32_t total, std::uint32_t points);
  static std::uint32_t AchievementThreshold(int index);
};
