/*
 * Prices the next copy of a treasure and carries out the purchase. Buy checks id, limit and coins
 * in that order before it changes anything, then takes the coins, adds the copy and re-evaluates
 * the chapter inside one grouped write.
 */
#include "collection/book/TreasureBookPurchase.h"

#include <string>

#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "model/PlayerViewModel.h"
#include "model/TreasureChapter.h"

namespace {
constexpr int kLaterCopyPrices[] = {2000, 5000, 10000, 20000};  // second to fifth copy
constexpr int kFirstCopyFactor = 100;                           // the first costs id x id x 100
}  // namespace

int TreasureBookPurchase::PriceOf(int treasureId, std::uint16_t copies) {
  // Treasure 3 costs 900 for its first copy; its second costs 2000, found at index 0.
  if (copies == 0) return treasureId * treasureId * kFirstCopyFactor;
  return copies < TreasureChapter::kMaxCopies ? kLaterCopyPrices[copies - 1] : 0;
}

TreasureBookPurchase::Result TreasureBookPurchase::Buy(PlayerViewModel& player, int treasureId) {
  if (treasureId < 1 || treasureId > kTreasureCount) {
    eng::Log::Error(eng::LogCategory::Contents,
                    "Treasure " + std::to_string(treasureId) + " is not in the book (1 to 48); nothing is bought");
    return Result::UnknownTreasure;
  }
  const int index = treasureId - 1;
  const std::uint16_t copies = player.GetTreasureCount(index);
  // Must come before the coin check: at five copies the price is 0, which any purse could pay.
  if (copies >= TreasureChapter::kMaxCopies) return Result::AtLimit;
  const int price = PriceOf(treasureId, copies);
  if (player.GetCoin() < price) return Result::NoMoney;
  const bool stored = eng::PlayerPrefs::WriteTogether([&] {
    player.SubCoin(price);
    player.SaveCoin();
    player.AddTreasureCount(index, 1);
    player.SaveTreasureBookCount(index);
    // Runs after the copy is added, so that the new copy counts towards the chapter's level.
    TreasureChapter::Evaluate(player, TreasureChapter::Of(index));
  });
  if (!stored) {
    eng::Log::Error(eng::LogCategory::Contents, "The purchase of treasure " + std::to_string(treasureId) +
                                                    " could not be stored; the store keeps the coins and copies from"
                                                    " before it until the next save");
  }
  return Result::Bought;
}
