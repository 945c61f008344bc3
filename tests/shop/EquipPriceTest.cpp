/*
 * Checks the price rule on bare item rows, without grid or player: the sale charges a fifth, cut
 * to whole coins, so 4 becomes 0.
 */
#include <gtest/gtest.h>

#include "data/tables/tbl_item.h"
#include "shop/EquipPurchase.h"

namespace {

TEST(EquipPrice, TheSaleTakesAFifthTruncatedAndOtherwiseTheTablePrice) {
  struct Case {
    int price;
    bool sale;
    int charged;
  };
  for (const Case& c : {Case{12345, true, 2469}, Case{12345, false, 12345}, Case{4, true, 0}, Case{0, true, 0}}) {
    tbl_item item;
    item.nPrice_Cost = c.price;
    EXPECT_EQ(EquipPurchase::PriceOf(item, c.sale), c.charged) << c.price << (c.sale ? " in the sale" : "");
  }
}

}  // namespace
