#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/tables/tbl_fishBook.h"
#include "data/tables/tbl_fishInfo.h"

class BF_Table;
class PlayerViewModel;

// What the book knows of one fish: its rows and the player's catches, stage and record catch.
class FishBookRecord {
 public:
  // Null, with a log line, for a fish id without a fish-information row or player entry.
  static std::optional<FishBookRecord> Of(const PlayerViewModel& player, const BF_Table& tables,
                                          const tbl_fishBook& row);
  static std::optional<FishBookRecord> Of(const PlayerViewModel& player, const BF_Table& tables, int fishId);

  // A fish once caught stays discovered after its catches went into rewards.
  bool Discovered() const { return stage != 0 || catches != 0; }
  bool RewardDue() const;
  int RewardValue() const;

  tbl_fishBook book;
  tbl_fishInfo info;
  std::uint16_t stage = 0;    // 0, 1 or 2
  std::uint16_t catches = 0;  // towards the stage's reward
  float bestLength = 0;       // cm
  std::string date;
  std::uint16_t rankingPoint = 0;
};
