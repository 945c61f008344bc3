/*
 * Turns a product id into goods on the player. Grant tries the pack table first and then the four
 * special kinds until one recognises the id; the matching method changes the player's bundle and
 * counters, saves them through the small Add helpers or the player's own save calls, and calls the
 * hooks that update other screens. No record of transactions is kept here, so a second call for
 * the same purchase grants again; the caller must check for that beforehand and group the writes.
 */
#include "platform/StoreGrant.h"

#include <array>

#include "model/PlayerModelHooks.h"
#include "model/PlayerViewModel.h"
#include "platform/StorePurchaseHooks.h"

// A pack's later-purchase goods; its first purchase doubles them.
struct StoreGrant::Pack {
  const char* productId;
  const char* purchaseName;
  int coins;
  int needles;
  int feed;
  int mcoin;
  // This and the next field must name the same pack's flag: GrantPack sets the one and saves with
  // the other, and a mismatch would leave the set flag unsaved.
  bool InAppGroupBundle::*firstFlag;
  void (PlayerCounters::*saveFirstFlag)();
  bool coinOrFeedPack;
  bool setsCheck;
};

namespace {

using G = InAppGroupBundle;
using C = PlayerCounters;

constexpr int kTankCoins = 20000;
constexpr int kTankMCoin = 1000;
constexpr int kFishTanks = 6;
constexpr int kLevelUpPacks = 3;

}  // namespace

StoreGrant::Result StoreGrant::Grant(const std::string& productId) {
  Result result;
  // The || chain stops at the first method that knows the id, so at most one grants; an unknown id
  // runs through all five, changes nothing and leaves granted false.
  result.granted = GrantPack(productId, result) || GrantSpecialPackage(productId) || GrantFishTank(productId) ||
                   GrantLevelUpPack(productId) || GrantStartPack(productId);
  return result;
}

// The number in a product id is not the amount granted: coin_10000 gives 12000 coins, and 24000 on
// its first purchase.
const std::array<StoreGrant::Pack, 12>& StoreGrant::Packs() {
  static const std::array<Pack, 12> kPacks = {{
      {"coin_10000", "InApp_Coin_10000", 12000, 0, 0, 0, &G::InAppEventCoin1, &C::SaveInAppEventCoin1, true, false},
      {"coin_25000", "InApp_Coin_25000", 36000, 0, 0, 0, &G::InAppEventCoin2, &C::SaveInAppEventCoin2, true, false},
      {"coin_50000", "InApp_Coin_50000", 84000, 0, 0, 0, &G::InAppEventCoin3, &C::SaveInAppEventCoin3, true, false},
      {"coin_100000", "InApp_Coin_100000", 180000, 0, 0, 0, &G::InAppEventCoin4, &C::SaveInAppEventCoin4, true, false},
      {"coin_250000", "InApp_Coin_250000", 540000, 0, 0, 0, &G::InAppEventCoin5, &C::SaveInAppEventCoin5, true, false},
      {"coin_500000", "InApp_Coin_500000", 1200000, 0, 0, 0, &G::InAppEventCoin6, &C::SaveInAppEventCoin6, true, false},
      {"feed_100", "InApp_feed_100", 0, 10, 100, 0, &G::InAppEventFeed1, &C::SaveInAppEventFeed1, true, false},
      {"feed_200", "InApp_feed_200", 0, 20, 200, 0, &G::InAppEventFeed2, &C::SaveInAppEventFeed2, true, false},
      {"pack_30000", "InApp_Special_Package_2", 420000, 100, 100, 0, &G::InAppEventShopPackage,
       &C::SaveInAppEventShopPackage, false, true},
      {"coinmhook_1", "InApp_PackageShop_1_buy", 19500, 20, 0, 100, &G::InAppEventPackage1, &C::SaveInAppEventPackage1,
       false, false},
      {"coinmhook_2", "InApp_PackageShop_2_buy", 78000, 100, 0, 500, &G::InAppEventPackage2, &C::SaveInAppEventPackage2,
       false, false},
      {"coinmhook_3", "InApp_PackageShop_3_buy", 325000, 300, 0, 1500, &G::InAppEventPackage3,
       &C::SaveInAppEventPackage3, false, false},
  }};
  return kPacks;
}

// Reads the same table as GrantPack, so the amounts asked for here match those granted.
StoreGrant::Goods StoreGrant::PackGoods(const std::string& productId) {
  for (const Pack& pack : Packs())
    if (productId == pack.productId) return {pack.coins, pack.needles, pack.feed, pack.mcoin};
  return {};
}

bool StoreGrant::GrantPack(const std::string& productId, Result& result) {
  for (const Pack& pack : Packs()) {
    if (productId != pack.productId) continue;
    Report(pack.purchaseName);
    bool& flag = player_.PlayerBundle->InAppGroup.*pack.firstFlag;
    // Taken before the flag is set, since the multiplier and the result both depend on the old
    // value. For coinmhook_1 a first purchase gives 39000 coins, 40 needles and 200 mcoin; later
    // ones give 19500, 20 and 100.
    const bool first = !flag;
    const int times = first ? 2 : 1;
    if (pack.coins) AddCoin(pack.coins * times);
    if (pack.needles) AddNeedle(pack.needles * times);
    if (pack.feed) AddFeed(pack.feed * times);
    if (pack.mcoin) AddMCoin(pack.mcoin * times);
    if (first) {
      flag = true;
      (player_.*pack.saveFirstFlag)();
    }
    if (pack.setsCheck) player_.PlayerBundle->GameInfo.m_check = true;
    result.firstCoinOrFeedPack = first && pack.coinOrFeedPack;
    return true;
  }
  return false;
}

// No first-purchase flag applies here: each purchase gives the same 150000 coins, 500 mcoin and 30
// of each of the three capsule items.
bool StoreGrant::GrantSpecialPackage(const std::string& productId) {
  if (productId != "pack_20000") return false;
  constexpr int kCapsules = 30;
  Report("InApp_Special_Package");
  AddCoin(150000);
  AddMCoin(500);
  player_.AddCapsuleItemSTime(kCapsules);
  player_.SaveCapsuleItemSTime();
  player_.AddCapsuleItemCoin(kCapsules);
  player_.SaveCapsuleItemCoin();
  player_.AddCapsuleItemXP(kCapsules);
  player_.SaveCapsuleItemXP();
  ++player_.PlayerBundle->GameInfo.m_dwHotItemPurchaseAmount;
  player_.SaveHotItemAmount();
  player_.PlayerBundle->GameInfo.m_check = true;
  return true;
}

bool StoreGrant::GrantFishTank(const std::string& productId) {
  for (int tank = 1; tank <= kFishTanks; ++tank) {
    if (productId != "fishtank_" + std::to_string(tank)) continue;
    Report(("InApp_fishtank_" + std::to_string(tank)).c_str());
    // Odd tanks come with coins and even ones with mcoin: fishtank_3 adds 20000 coins, fishtank_4
    // adds 1000 mcoin.
    if (tank % 2 == 1) {
      AddCoin(kTankCoins);
    } else {
      AddMCoin(kTankMCoin);
    }
    if (hooks_.openAquariumTank) hooks_.openAquariumTank(tank);
    return true;
  }
  return false;
}

bool StoreGrant::GrantLevelUpPack(const std::string& productId) {
  // Entries stand in pack order, because pack n reads index n - 1.
  static const std::array<std::pair<bool G::*, void (C::*)()>, kLevelUpPacks> kFlags = {{
      {&G::InAppLevelUpPack1, &C::SaveInAppLevelUpPack1},
      {&G::InAppLevelUpPack2, &C::SaveInAppLevelUpPack2},
      {&G::InAppLevelUpPack3, &C::SaveInAppLevelUpPack3},
  }};
  for (int pack = 1; pack <= kLevelUpPacks; ++pack) {
    if (productId != "levelup_pack_" + std::to_string(pack)) continue;
    const auto& [flag, save] = kFlags[pack - 1];
    // Set and saved before the hook runs, so the lobby's handler already finds the flag.
    player_.PlayerBundle->InAppGroup.*flag = true;
    (player_.*save)();
    // The lobby hands the package out; nothing else is granted at purchase.
    if (hooks_.levelUpPackageInit) hooks_.levelUpPackageInit();
    return true;
  }
  return false;
}

bool StoreGrant::GrantStartPack(const std::string& productId) {
  if (productId != "start_pack_2020") return false;
  player_.PlayerBundle->InAppGroup.InAppStartPack = true;
  player_.SaveInAppStartPack();
  AddCoin(202020);
  player_.AddCapsuleItemXP(100);
  player_.SaveCapsuleItemXP();
  AddNeedle(100);
  // Called last, so the lobby's handler sees the flag and the goods already in place.
  if (hooks_.startPackBought) hooks_.startPackBought();
  return true;
}

void StoreGrant::AddCoin(int gain) {
  player_.AddCoin(gain);
  player_.SaveCoin();
}

void StoreGrant::AddNeedle(int gain) {
  player_.AddNeedle(gain);
  player_.SaveNeedle();
}

void StoreGrant::AddMCoin(int gain) {
  player_.AddMCoin(gain);
  player_.SaveMCoin();
}

void StoreGrant::AddFeed(int gain) {
  // Feed is kept by the aquarium and not by player_, so it is added and saved through the
  // installed hooks; an empty entry is skipped.
  const PlayerModelHooks& aquarium = PlayerModelHooks::Installed();
  if (aquarium.addFishFood) aquarium.addFishFood(gain);
  if (aquarium.saveAquarium) aquarium.saveAquarium();
}

void StoreGrant::Report(const char* purchaseName) {
  if (hooks_.reportPurchase) hooks_.reportPurchase(purchaseName);
}
