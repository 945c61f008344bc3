#pragma once

struct tbl_item;

// The coin price of an equipment item as the shop charges it: during the big sale a fifth of its
// table price, truncated. The confirmation shows this price, the purchase tests the player's
// coins against it and takes it.
class ItemSalePrice {
 public:
  static constexpr float kSaleFactor = 0.2f;
  static int Of(const tbl_item& item, bool bigSale);
};
