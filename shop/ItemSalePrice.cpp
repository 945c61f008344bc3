/*
 * Scales the table price and truncates it, so 99 becomes 19.
 */
#include "shop/ItemSalePrice.h"

#include "data/tables/tbl_item.h"

int ItemSalePrice::Of(const tbl_item& item, bool bigSale) {
  if (!bigSale) return item.nPrice_Cost;
  return static_cast<int>(static_cast<float>(item.nPrice_Cost) * kSaleFactor);
}
