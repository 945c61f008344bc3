#pragma once
#include <optional>

class BF_Table;
class PlayerViewModel;

// Pays a fish's due book reward: the stage moves on, the stage's catches are used up and the
// reward comes as coins and the same experience, all stored in one write so that a reward is
// never paid twice nor lost.
class FishBookReward {
 public:
  struct Paid {
    int value = 0;  // coins, and as much experience
    bool levelUp = false;
  };
  // Null when nothing is due (or the fish is unknown, logged).
  static std::optional<Paid> PayDue(PlayerViewModel& player, const BF_Table& tables, int fishId);
};
