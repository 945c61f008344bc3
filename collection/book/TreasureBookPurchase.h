#pragma once
#include <cstdint>

class PlayerViewModel;

// Buying one more copy of a treasure with coins, at most five copies; a chapter whose twelve
// treasures are all owned switches on (or raises) its buff.
class TreasureBookPurchase {
 public:
  static constexpr int kTreasureCount = 48;

  enum class Result { Bought, NoMoney, AtLimit, UnknownTreasure };

  // Coins for the next copy of treasure `treasureId` (1 to 48) when `copies` are owned; 0 at five.
  static int PriceOf(int treasureId, std::uint16_t copies);
  // Coins, copy and chapter level are stored in one write.
  static Result Buy(PlayerViewModel& player, int treasureId);
};
