#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "data/bundle/DateTime.h"

class AquaSlot;
class AquaSlotManager;

// Selling kept fish for coins: one fish, a tank's fully grown fish, or the whole tank. Each fish
// goes for its value of the moment (AquaSlot::m_CurrentSellMoney, after a growth pass at `now`);
// a fully grown one also gives that value as experience. The coins, the experience and the
// aquarium without the fish are written as one group, so a sale is kept whole or not at all.
class AquaSale {
 public:
  // What the tank's fish would fetch now, for the sell-all and sell-grown confirmations.
  struct Price {
    int count = 0;
    std::int64_t coins = 0;
    int fullyGrown = 0;
    std::int64_t fullyGrownCoins = 0;
  };
  // What a sale paid. `levelUp`: the experience raised the player's level.
  struct Outcome {
    int sold = 0;
    int fullyGrownSold = 0;  // each counts for the fully-grown-sale quest
    int coins = 0;
    int exp = 0;
    bool levelUp = false;
  };

  static Price PriceOf(AquaSlotManager& aquarium, int tank, const DateTime& now);
  // Nothing, with a log line and the model unchanged, when the fish is not one of the aquarium's
  // or no player is loaded to take the coins.
  static std::optional<Outcome> SellOne(AquaSlotManager& aquarium, const AquaSlot& fish, const DateTime& now);
  static std::optional<Outcome> SellAll(AquaSlotManager& aquarium, int tank, const DateTime& now);
  static std::optional<Outcome> SellAllFullyGrown(AquaSlotManager& aquarium, int tank, const DateTime& now);

 private:
  static std::optional<Outcome> Sell(AquaSlotManager& aquarium, const DateTime& now,
                                     const std::function<bool(const AquaSlot&)>& picked);
};
