#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class BF_Table;
class PlayerViewModel;

// The rules of what the shop sells for the game's own currencies: the needle and feed packs of
// the shop table, the M-coin items (boat, capsules, boosts), their caps and prices. The price a
// confirmation shows is the price charged and the price the affordability test uses.
class ShopGoods {
 public:
  static constexpr int kStockCap = 1000;  // needles, feed and capsules stay below it
  static constexpr int kLastBoat = 5006;
  static constexpr std::uint16_t kBoat = 1, kStkCapsules = 2, kXpCapsules = 3, kCoinCapsules = 4, kPowerUp = 5,
                                 kReelSpeedUp = 6, kDamageUp = 7, kLineUp = 8;
  static constexpr std::size_t kBoosts = 4;  // power, reel speed, striking damage, line
  static constexpr int kCapsulePack = 10;
  static constexpr int kCapsulePrice = 8;

  struct Pack {
    bool known = false;
    int amount = 0;
    int price = 0;  // in coins
  };
  // The needle packs 1 to 5 are shop-table rows 11 to 15; anything else is not sold.
  static Pack NeedlePack(std::uint16_t choice);
  // The coin-priced feed pack 1 is shop-table row 16.
  static Pack FeedPack(std::uint16_t choice);
  // A stock that would reach the cap with `amount` more.
  static bool ReachesCap(long long stock, long long amount) { return stock + amount >= kStockCap; }

  static bool IsMCoinItem(std::uint16_t choice) { return choice >= kBoat && choice <= kLineUp; }
  // The cap of an M-coin item: the last boat, capsule stocks, boosts at the player's level.
  static bool MCoinItemRefused(const PlayerViewModel& player, std::uint16_t choice);
  static int MCoinPrice(const PlayerViewModel& player, const BF_Table& tables, std::uint16_t choice);
  // The item's effect on the player, saved.
  static void GrantMCoinItem(PlayerViewModel& player, const BF_Table& tables, std::uint16_t choice);
  static std::string MCoinEventText(std::uint16_t choice);

  // 10, 20 ... 90 M-coins for counters 0 to 8, 100 from 9 on.
  static int BoostPrice(std::uint32_t counter);
  static bool BoostShowsMax(std::uint32_t counter, int level);
  static std::uint32_t BoostCounter(const PlayerViewModel& player, std::size_t boost);
  // The escape blocking a boat shows, in percent: each boat after the first adds 5.
  static int BoatBlockPercent(int boat) { return boat * 5 - 25000; }
};
