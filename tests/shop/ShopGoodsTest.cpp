/*
 * Checks the shop's price, cap, percentage and lookup rules by calling ShopGoods directly, without
 * a game scene. The tests share no state of their own, so each reads on its own.
 */
#include <gtest/gtest.h>

#include "shop/ShopGoods.h"

namespace {

TEST(ShopGoods, ABoostCostsTenMoreForEachStepAndAtMostAHundred) {
  // Ten times counter + 1, held at 100: counter 8 gives 90, counter 9 gives 100, and 11 still
  // gives 100.
  const int prices[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100, 100};
  for (std::uint32_t counter = 0; counter < 12; ++counter) EXPECT_EQ(ShopGoods::BoostPrice(counter), prices[counter]) << counter;
  EXPECT_EQ(ShopGoods::BoostPrice(4'000'000'000u), 100);  // no overflow from a damaged save
}

TEST(ShopGoods, ABoostShowsMaxOnlyAtTheHighestLevelReached) {
  EXPECT_TRUE(ShopGoods::BoostShowsMax(70, 70));
  EXPECT_FALSE(ShopGoods::BoostShowsMax(70, 75));  // bought on up to 75
  EXPECT_FALSE(ShopGoods::BoostShowsMax(10, 10));  // refused at the level, but priced
}

TEST(ShopGoods, AStockIsRefusedWhenThePackWouldReachTheCap) {
  EXPECT_FALSE(ShopGoods::ReachesCap(995, 1));
  EXPECT_TRUE(ShopGoods::ReachesCap(995, 5));
  EXPECT_TRUE(ShopGoods::ReachesCap(990, 10));
}

TEST(ShopGoods, EachBoatAfterTheFirstBlocksFiveMorePercent) {
  // Five percent per step above 5000: 5006 is six steps, so 30.
  EXPECT_EQ(ShopGoods::BoatBlockPercent(5001), 5);
  EXPECT_EQ(ShopGoods::BoatBlockPercent(5006), 30);
}

TEST(ShopGoods, OnlyTheShopsChoicesAreSold) {
  EXPECT_FALSE(ShopGoods::NeedlePack(0).known);
  EXPECT_FALSE(ShopGoods::NeedlePack(6).known);
  EXPECT_FALSE(ShopGoods::FeedPack(2).known);
  EXPECT_FALSE(ShopGoods::IsMCoinItem(9));
  EXPECT_EQ(ShopGoods::MCoinEventText(9), "");
}

}  // namespace
