/*
 * Sells the item that follows the equipped one of its kind. Buy derives the kind from the item id,
 * refuses anything but the next item, tests the coins, then changes and saves the player inside
 * one grouped write and reports the purchase to the platform. The player model is the shared
 * state: the equipped id decides what is for sale, so each purchase moves the chain on by one. The
 * refusals come before the first change, so a refused purchase leaves the player as it was.
 */
#include "shop/EquipPurchase.h"

#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "model/PlayerViewModel.h"
#include "platform/ZRPlatform.h"

namespace {
constexpr int kUpgradeStep = 5;  // every fifth level opens the next smelting bands
}  // namespace

// Integer division drops the item's place in its chain, so 2015 gives 2. The range test comes
// first so that 999 or 5006 gives 0 instead of a kind that does not exist.
int EquipPurchase::KindOf(int itemId) {
  if (itemId < 1000 || itemId > 4999) return 0;
  return itemId / 1000;
}

int EquipPurchase::EquippedOf(const PlayerViewModel& player, int kind) {
  switch (kind) {
    case 1: return player.GetEquipRod();
    case 2: return player.GetEquipReel();
    case 3: return player.GetEquipLure();
    case 4: return player.GetEquipLine();
    default: return 0;
  }
}

// The cast cuts the fraction off: a full price of 99 becomes 19.8 and is sold for 19.
int EquipPurchase::PriceOf(const tbl_item& item, bool bigSale) {
  if (!bigSale) return item.nPrice_Cost;
  return static_cast<int>(static_cast<float>(item.nPrice_Cost) * kBigSaleFactor);
}

int EquipPurchase::PriceOf(const PlayerViewModel& player, const tbl_item& item) {
  return PriceOf(item, player.PlayerBundle->GameInfo.isBigSale);
}

EquipPurchase::Result EquipPurchase::Buy(PlayerViewModel& player, const tbl_item& item) {
  const int kind = KindOf(item.index);
  if (!item.hasValue || kind == 0) {
    eng::Log::Error(eng::LogCategory::Contents,
                    "Item " + std::to_string(item.index) + " is no rod, reel, lure or line; nothing is bought");
    return Result::UnknownItem;
  }
  // Only the item right after the equipped one is for sale: a stale confirmation buys nothing.
  if (item.index != EquippedOf(player, kind) + 1) {
    eng::Log::Warning(eng::LogCategory::Contents, "Item " + std::to_string(item.index) +
                                                      " is not the next of its kind; nothing is bought");
    return Result::NotNext;
  }
  const int price = PriceOf(player, item);
  // Coins equal to the price are enough and leave a balance of 0.
  if (player.GetCoin() < price) return Result::NoMoney;
  const bool stored = eng::PlayerPrefs::WriteTogether([&] {
    // Equipping comes first because the last-rod test below reads the equipped rod back from the
    // player.
    Equip(player, kind, item.index);
    // Ids 1005, 1010 and so on pass, since the base ids are themselves multiples of five.
    if (item.index % kUpgradeStep == 0) MarkUpgrade(player, kind);
    if (kind == 1 && player.GetEquipRod() == kLastRod) {
      player.PlayerBundle->PlayerInfoGroup.m_flagRodRedBean = false;
      player.PlayerBundle->PlayerInfoGroup.m_flagShopRedBean = false;
      player.SaveRodRedBean();
      player.SaveShopRedBean();
    }
    player.SubCoin(price);
    player.SaveCoin();
    player.SaveItem();
    player.LoadStats();
  });
  // A failed write does not undo the purchase: the player in memory already has the item and has
  // paid, so the result is still Bought.
  if (!stored) {
    eng::Log::Error(eng::LogCategory::Contents, "The purchase of item " + std::to_string(item.index) +
                                                    " could not be stored; the store keeps the coins and equipment"
                                                    " from before it until the next save");
  }
  ReportPurchase(kind, item.index - BaseOf(kind));
  return Result::Bought;
}

// The default branch means line; Buy has already turned away kind 0.
void EquipPurchase::Equip(PlayerViewModel& player, int kind, int itemId) {
  switch (kind) {
    case 1: player.SetEquipRod(itemId); player.SaveRod(); break;
    case 2: player.SetEquipReel(itemId); player.SaveReel(); break;
    case 3: player.SetEquipLure(itemId); player.SaveLure(); break;
    default: player.SetEquipLine(itemId); player.SaveLine(); break;
  }
}

void EquipPurchase::MarkUpgrade(PlayerViewModel& player, int kind) {
  SmeltingGroupBundle& smelting = player.PlayerBundle->SmeltingGroup;
  switch (kind) {
    case 1: smelting.m_flagUpgradeRod = true; player.SaveUpgradeRod(); break;
    case 2: smelting.m_flagUpgradeReel = true; player.SaveUpgradeReel(); break;
    case 3: smelting.m_flagUpgradeLure = true; player.SaveUpgradeLure(); break;
    default: smelting.m_flagUpgradeLine = true; player.SaveUpgradeLine(); break;
  }
}

void EquipPurchase::ReportPurchase(int kind, int level) {
  ZRPlatform& platform = ZRPlatform::Instance();
  const std::string text = std::to_string(level);
  switch (kind) {
    case 1: platform.FBAppEvent_BuyRod(text); break;
    case 2: platform.FBAppEvent_BuyReel(text); break;
    case 3: platform.FBAppEvent_BuyLure(text); break;
    default: platform.FBAppEvent_BuyLine(text); break;
  }
}
