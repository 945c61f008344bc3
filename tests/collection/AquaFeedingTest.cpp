#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaFeeding.h"
#include "collection/aquarium/AquaGrowth.h"
#include "data/DataManager.h"
#include "engine/services/Log.h"

namespace {

using Level = eng::Log::Level;
using Offer = AquaFeeding::Offer;

class AquaFeedingTest : public GrowthFixture {
 protected:
  ~AquaFeedingTest() override { DataManager::isAdShopFeed = false; }
  // The feed seconds of the first fish as the next run reads them.
  std::uint32_t StoredFeed() {
    Restart();
    return aqua->_slotList.at(0).m_GetFeed;
  }
};

// One feeding adds the tank's feed step until the fish has taken five.
TEST_F(AquaFeedingTest, AFishTakesAtMostFiveFeedings) {
  struct Case {
    std::uint32_t before, after;
  };
  for (Case c : {Case{0, 1800}, Case{3 * 1800, 4 * 1800}, Case{4 * 1800, 5 * 1800}, Case{5 * 1800, 5 * 1800},
                 Case{5 * 1800 + 7, 5 * 1800 + 7}}) {
    aqua->_slotList.clear();
    Keep(1, 60, c.before);
    AquaFeeding::FishFeed(*aqua, Row(1));
    EXPECT_EQ(aqua->_slotList[0].m_GetFeed, c.after) << c.before;
  }
}

TEST_F(AquaFeedingTest, FeedingFeedsOnlyTheSelectedTankAndCanEndTheGrowth) {
  Keep(5, 5400 - 1000);  // 1000 s to go in the 5400-second tank
  Keep(6, 0);
  aqua->m_SelectAquaID = 5;
  Frame();
  AquaFeeding::FishFeed(*aqua, Row(5));
  EXPECT_EQ(aqua->_slotList[0].m_GrowTime, 0u);  // the feed outran the growth
  EXPECT_FALSE(aqua->_slotList[0].m_MaxMark);    // the mark follows on the next frame
  EXPECT_EQ(aqua->_slotList[1].m_GetFeed, 0u);
  Frame();
  EXPECT_TRUE(aqua->_slotList[0].m_MaxMark);
  EXPECT_FALSE(aqua->_slotList[1].m_MaxMark);
}

TEST_F(AquaFeedingTest, ARowWithoutAFeedStepAddsNothing) {
  tbl_aquarium row = Row(0);
  row.fFeed_time = 0;
  AquaSlot& fish = Keep(0, 60);
  AquaFeeding::FishFeed(*aqua, row);
  EXPECT_EQ(fish.m_GetFeed, 0u);
  fish.m_GetFeed = 3600;
  EXPECT_EQ(fish.m_ExtFeedMoney(row), 0);
  EXPECT_EQ(fish.m_ExtFeedMoney(), 52);  // its tank's shipped row: two feedings at 0.2 x 130
}

// The feed button's choice, as the page asks it.
TEST_F(AquaFeedingTest, TheFeedButtonOffersFreeThenStockThenNothing) {
  aqua->m_SelectAquaID = 0;
  EXPECT_EQ(AquaFeeding::OfferFor(*aqua, Now(), Row(0)), Offer::NothingToFeed);  // empty tank
  Keep(0, 60);
  EXPECT_EQ(AquaFeeding::OfferFor(*aqua, Now(), Row(0)), Offer::Free);
  EXPECT_TRUE(AquaFeeding::FeedFree(*aqua, Now(), Row(0)));
  EXPECT_EQ(aqua->FeedBtnCoolTime(), 3600u);
  EXPECT_FALSE(AquaFeeding::FeedFree(*aqua, Now(), Row(0)));  // cooling down
  EXPECT_EQ(AquaFeeding::OfferFor(*aqua, Now(), Row(0)), Offer::FromStock);
  aqua->m_FishFood = 0;
  EXPECT_EQ(AquaFeeding::OfferFor(*aqua, Now(), Row(0)), Offer::NoFeed);
  EXPECT_FALSE(AquaFeeding::FeedFromStock(*aqua, Row(0)));
  Advance(3600);
  EXPECT_EQ(AquaFeeding::OfferFor(*aqua, Now(), Row(0)), Offer::Free);
  aqua->_slotList[0].m_MaxMark = true;
  EXPECT_EQ(AquaFeeding::OfferFor(*aqua, Now(), Row(0)), Offer::NothingToFeed);
  EXPECT_FALSE(AquaFeeding::FeedFree(*aqua, Now(), Row(0)));
}

TEST_F(AquaFeedingTest, TheFreeFeedingIsStoredWithItsCoolDown) {
  Keep(2, 60);
  aqua->m_SelectAquaID = 2;
  const std::string fedAt = AquaDateText::Now();
  ASSERT_TRUE(AquaFeeding::FeedFree(*aqua, Now(), Row(2)));
  EXPECT_EQ(aqua->m_FishFood, 3);  // free: the stock stays
  EXPECT_EQ(StoredFeed(), 1800u);
  EXPECT_EQ(aqua->m_FeedBtnCoolTimeDate[2], fedAt);
  aqua->m_SelectAquaID = 2;
  Advance(1);
  AquaGrowth::UpdateFeedBtnTime(*aqua, Now(), Row(2));
  EXPECT_EQ(aqua->FeedBtnCoolTime(), 3599u);
}

TEST_F(AquaFeedingTest, ThePaidFeedingTakesOneUnitAndIsStored) {
  Keep(0, 60);
  aqua->m_FishFood = 2;
  ASSERT_TRUE(AquaFeeding::FeedFromStock(*aqua, Row(0)));
  EXPECT_EQ(StoredFeed(), 1800u);
  EXPECT_EQ(aqua->m_FishFood, 1);
  EXPECT_EQ(aqua->m_FeedBtnCoolTimeDate[0], AquaDateText::Minimum());  // the free feeding is untouched
}

// The feed video is the ad front's to play; it pays through AddFishFood.
TEST_F(AquaFeedingTest, TheFeedVideoRaisesItsFlagAndItsRewardReachesTheStock) {
  eng::Log::ScopedCapture log;
  EXPECT_FALSE(AquaFeeding::RequestFeedVideo(*aqua));
  EXPECT_FALSE(DataManager::isAdShopFeed);
  EXPECT_TRUE(log.Contains(Level::Warning, {"feed video"}));

  int videos = 0;
  aqua->showFeedVideo = [&] { ++videos; };
  EXPECT_TRUE(AquaFeeding::RequestFeedVideo(*aqua));
  EXPECT_TRUE(DataManager::isAdShopFeed);
  EXPECT_EQ(videos, 1);
  aqua->AddFishFood(5);
  EXPECT_EQ(aqua->m_FishFood, 8);
  EXPECT_EQ(Stored().substr(0, 4), "0;8;");
  aqua->AddFishFood(-2);
  EXPECT_EQ(aqua->m_FishFood, 8);
  EXPECT_TRUE(log.Contains(Level::Warning, {"-2 units"}));
  aqua->showFeedVideo = nullptr;
}

// A feed count in a save that does not read: the log says where, the fish and the rest stay,
// and the text as it was is kept aside.
TEST_F(AquaFeedingTest, AFeedCountThatDoesNotReadLosesNothing) {
  struct Case {
    const char* name;
    std::string text;
    const char* logged;
    int stock;
    std::uint32_t feed;
  };
  std::string badFeed = Save(7, {Fish(0, 1), Fish(0, 2)});
  badFeed.replace(badFeed.rfind(";1800;"), 6, ";lots;");
  std::string negativeFeed = Save(7, {Fish(0, 1)});
  negativeFeed.replace(negativeFeed.rfind(";1800;"), 6, ";-1800;");
  std::string badStock = Save(7, {Fish(0, 1)});
  badStock.replace(badStock.find(";5;"), 3, ";five;");
  const Case cases[] = {
      {"feed seconds not a number", badFeed, "fish record 1's feed count (field 60)", 5, 0},
      {"feed seconds negative", negativeFeed, "fish record 0's feed count (field 48)", 5, 0},
      {"feed stock not a number", badStock, "feed stock (field 1) does not read; it stays at 3", 3, 1800},
  };
  for (const Case& c : cases) {
    eng::Log::ScopedCapture log;
    Restart(c.text);
    EXPECT_TRUE(aqua->m_flagDataLoad) << c.name;
    EXPECT_TRUE(log.Contains(Level::Warning, {c.logged, "AquaSlotDataBackup"})) << c.name;
    EXPECT_EQ(Stored("AquaSlotDataBackup"), c.text) << c.name;
    EXPECT_EQ(aqua->m_FishFood, c.stock) << c.name;
    ASSERT_FALSE(aqua->_slotList.empty()) << c.name;
    EXPECT_EQ(aqua->_slotList.back().m_GetFeed, c.feed) << c.name;
    EXPECT_EQ(aqua->_slotList.back().m_GrowTime, 9000u) << c.name;
  }
}

}  // namespace
