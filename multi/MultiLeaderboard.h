#pragma once
#include <cstdint>
#include <functional>

// The player's own entry of the multiplayer leaderboard (one row centred on the player, public,
// all time): its rank (0 while the player has no score) and score. A failed query never answers,
// so a screen keeps what it showed.
class MultiLeaderboard {
 public:
  using Answer = std::function<void(int rank, std::int64_t score)>;
  static void LoadPlayerCentred(Answer answer);
};
