/*
 * Prices, limits and grants the goods sold for coins and M-coins. Packs come from shop-table rows,
 * while M-coin items are chosen by a number from 1 to 8 that selects the cap, the price and the
 * effect alike. Refusal and price both depend on what the player owns now, so they have to be
 * asked before GrantMCoinItem raises it. Granting neither tests the cap nor takes the price; that
 * is left to the caller.
 */
#include "shop/ShopGoods.h"

#include <algorithm>

#include "data/tables/BF_Table.h"
#include "model/PlayerViewModel.h"

namespace {

constexpr int kFirstNeedleRow = 11;
constexpr int kFeedRow = 16;
constexpr std::uint16_t kNeedlePacks = 5;
constexpr int kMaxBoostPrice = 100;
constexpr std::uint32_t kBoostCeiling = 70;  // the highest level

ShopGoods::Pack FromRow(const tbl_shop& row) {
  // A missing row, an empty amount or a negative price gives a pack with known false; a price of 0
  // is accepted.
  if (!row.hasValue || row.nItem_Amounts <= 0 || row.nPrice_Cost < 0) return {};
  return {true, row.nItem_Amounts, row.nPrice_Cost};
}

}  // namespace

ShopGoods::Pack ShopGoods::NeedlePack(std::uint16_t choice) {
  if (choice < 1 || choice > kNeedlePacks) return {};
  // Choice 3 reads row 11 + 3 - 1 = 13.
  return FromRow(BF_Table::Instance().GetTblShop(kFirstNeedleRow + choice - 1));
}

ShopGoods::Pack ShopGoods::FeedPack(std::uint16_t choice) {
  if (choice != 1) return {};
  return FromRow(BF_Table::Instance().GetTblShop(kFeedRow));
}

std::uint32_t ShopGoods::BoostCounter(const PlayerViewModel& player, std::size_t boost) {
  switch (boost) {
    case 0: return player.GetPowerUpCounter();
    case 1: return player.GetReelSpeedUpCounter();
    case 2: return player.GetSDamageUpCounter();
    default: return player.GetLineUpCounter();
  }
}

int ShopGoods::BoostPrice(std::uint32_t counter) {
  // The counter is capped before the multiplication so that a huge one cannot wrap round to a low
  // price. Counter 4 costs 50, counter 9 costs 100 and so does everything above it.
  return static_cast<int>(std::min<std::uint32_t>(std::min<std::uint32_t>(counter, kMaxBoostPrice) * 10 + 10, kMaxBoostPrice));
}

bool ShopGoods::BoostShowsMax(std::uint32_t counter, int level) {
  // The mark needs a counter of exactly 70 and a level no higher than that; a boost merely held
  // back by the player's level does not show it.
  return static_cast<long long>(counter) >= level && counter == kBoostCeiling;
}

bool ShopGoods::MCoinItemRefused(const PlayerViewModel& player, std::uint16_t choice) {
  switch (choice) {
    case kBoat: return player.GetEquipBoat() >= kLastBoat;
    // A stock of 989 can take ten more, 990 cannot, because 1000 itself is already refused.
    case kStkCapsules: return ReachesCap(player.GetStkTimeCapsuleCount(), kCapsulePack);
    case kXpCapsules: return ReachesCap(player.GetXpCapsuleCount(), kCapsulePack);
    case kCoinCapsules: return ReachesCap(player.GetCoinCapsuleCount(), kCapsulePack);
    // Choices 5 to 8 become boost indexes 0 to 3. The wide cast keeps the unsigned counter and the
    // signed level comparable.
    default: return static_cast<long long>(BoostCounter(player, choice - kPowerUp)) >= player.GetLevel();
  }
}

int ShopGoods::MCoinPrice(const PlayerViewModel& player, const BF_Table& tables, std::uint16_t choice) {
  // The price belongs to the boat after the equipped one, the same one GrantMCoinItem hands out.
  if (choice == kBoat) return tables.GetTblItem(player.GetEquipBoat() + 1).nPrice_Cost;
  if (choice < kPowerUp) return kCapsulePrice;
  return BoostPrice(BoostCounter(player, choice - kPowerUp));
}

void ShopGoods::GrantMCoinItem(PlayerViewModel& player, const BF_Table& tables, std::uint16_t choice) {
  switch (choice) {
    case kBoat: {
      const int boat = player.GetEquipBoat() + 1;
      player.SetEquipBoat(boat);
      // The blocking value follows the new boat at once, read from its own table row.
      player.SetFishBlock(static_cast<float>(tables.GetTblItem(boat).wData5));
      player.SaveBoat();
      return;
    }
    case kStkCapsules:
      player.AddCapsuleItemSTime(kCapsulePack);
      return player.SaveCapsuleItemSTime();
    case kXpCapsules:
      player.AddCapsuleItemXP(kCapsulePack);
      return player.SaveCapsuleItemXP();
    case kCoinCapsules:
      player.AddCapsuleItemCoin(kCapsulePack);
      return player.SaveCapsuleItemCoin();
    case kPowerUp:
      player.SetPowerUpCounter(player.GetPowerUpCounter() + 1);
      return player.SavePowerUpCounter();
    case kReelSpeedUp:
      player.SetRealSpeedUpCounter(player.GetReelSpeedUpCounter() + 1);
      return player.SaveReelSpeedUpCounter();
    case kDamageUp:
      player.SetStrkingDamageCounter(player.GetSDamageUpCounter() + 1);
      return player.SaveSDamageUpCounter();
    case kLineUp:
      player.SetLineUpCounter(player.GetLineUpCounter() + 1);
      return player.SaveLineUpCounter();
    default: return;
  }
}

std::string ShopGoods::MCoinEventText(std::uint16_t choice) {
  static const char* const kTexts[] = {"Boat",    "STime Capsule Item", "XP Capsule Item", "Coin Capsule Item",
                                       "PowerUp", "ReelSpeedUp",        "SDamageUp",       "LineUp"};
  // The texts stand in the order of the choice numbers, which start at 1; the range test keeps the
  // index inside the array.
  return IsMCoinItem(choice) ? kTexts[choice - 1] : "";
}
