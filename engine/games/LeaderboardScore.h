#pragma once
#include <cstdint>
#include <string>

namespace eng {

// A player's best on one leaderboard, with the place it holds among every account there.
struct LeaderboardScore {
  std::string playerId;
  std::string displayName;
  std::int64_t score = 0;
  int rank = 0;  // 1 is the best
};

}  // namespace eng
