#pragma once
#include <string>

#include "data/tables/tbl_item.h"

class PlayerViewModel;

// Buying the item after the equipped one of its kind: it is equipped at once, the items below it
// count as sold. The one price rule of the shop's equipment lives here, so the price a cell and
// the confirmation show, the price the coins are tested against and the price taken are the same.
class EquipPurchase {
 public:
  static constexpr float kBigSaleFactor = 0.2f;
  static constexpr int kLastRod = 1032;  // buying it ends the rod red dots for good

  enum class Result { Bought, NoMoney, NotNext, UnknownItem };

  // 1 rod, 2 reel, 3 lure, 4 line by the id's range; 0 for any other id.
  static int KindOf(int itemId);
  // The kind's base item (1000, 2000, 3000, 4000).
  static int BaseOf(int kind) { return kind * 1000; }
  static int EquippedOf(const PlayerViewModel& player, int kind);
  // The item's price: a fifth (truncated) of the full price while the big sale lasts.
  static int PriceOf(const tbl_item& item, bool bigSale);
  static int PriceOf(const PlayerViewModel& player, const tbl_item& item);
  // Coins and equipment are stored in one write; the stats follow the new item at once.
  static Result Buy(PlayerViewModel& player, const tbl_item& item);

 private:
  static void Equip(PlayerViewModel& player, int kind, int itemId);
  static void MarkUpgrade(PlayerViewModel& player, int kind);
  static void ReportPurchase(int kind, int level);
};
