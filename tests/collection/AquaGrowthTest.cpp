#include <gtest/gtest.h>

#include "GrowthFixture.h"
#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaGrowth.h"
#include "engine/services/Log.h"
#include "platform/ZRTimeServer.h"

namespace {

using Level = eng::Log::Level;
using AquaGrowthTest = GrowthFixture;

// Growth and value of a fish of 130 coins landed at 200, over each shipped tank's row. A frame
// is two passes, so feed that ends the growth has shown in the mark.
TEST_F(AquaGrowthTest, GrowthAndSaleValuesOverTheShippedTable) {
  struct Case {
    int tank;
    double elapsed;
    std::uint32_t feedings;
    std::uint32_t remaining;
    bool grown;
    int extFeed, maxSell, current;
  };
  const Case cases[] = {
      {0, 0, 0, 14400, false, 0, 330, 200},      // just landed: the catch value
      {0, 7200, 0, 7200, false, 0, 330, 265},    // half grown: half the bonus
      {0, 14399, 0, 1, false, 0, 330, 329},      // a second to go
      {0, 14400, 0, 0, true, 0, 330, 330},       // one whole growth period
      {0, 3600, 3, 5400, false, 78, 330, 359},   // three feedings: 0.2 x 3 x 130
      {1, 6300, 0, 6300, false, 0, 356, 278},
      {2, 0, 5, 1800, false, 195, 382, 546},     // five feedings, the most a fish takes
      {3, 4500, 2, 900, false, 91, 408, 478},
      {4, 7199, 0, 1, false, 0, 434, 433},
      {5, 5400, 0, 0, true, 0, 460, 460},
      {6, 1800, 1, 0, true, 65, 525, 590},       // the feed ends the growth
      {6, 0, 4, 0, true, 260, 525, 785},         // grown: the full value and the feed part
      {0, 3600, 40, 0, true, 130, 330, 460},     // a save's feed beyond five feedings pays five
  };
  for (const Case& c : cases) {
    aqua->_slotList.clear();
    AquaSlot& fish = Keep(c.tank, c.elapsed, c.feedings * kFeedStep);
    Frame();
    Frame();
    EXPECT_EQ(fish.GrowTime(), c.remaining) << c.tank << " after " << c.elapsed;
    EXPECT_EQ(fish.m_MaxMark, c.grown) << c.tank << " after " << c.elapsed;
    EXPECT_EQ(fish.m_ExtFeedMoney(), c.extFeed) << c.tank << " after " << c.elapsed;
    EXPECT_EQ(fish.m_MaxSellMoney(), c.maxSell) << c.tank << " after " << c.elapsed;
    EXPECT_EQ(fish.m_CurrentSellMoney(), c.current) << c.tank << " after " << c.elapsed;
  }
}

TEST_F(AquaGrowthTest, AFishGrowsFullyOneSecondAfterItsLastOne) {
  AquaSlot& fish = Keep(0, Row(0).fGrowth_Time - 1);
  Frame();
  EXPECT_EQ(fish.GrowTime(), 1u);
  EXPECT_FALSE(fish.m_MaxMark);
  Advance(1);
  Frame();
  EXPECT_EQ(fish.GrowTime(), 0u);
  EXPECT_TRUE(fish.m_MaxMark);
  EXPECT_EQ(fish.m_CurrentSellMoney(), fish.m_MaxSellMoney());
}

// Across a day with the game closed, every tank's fish catch up on the next frame.
TEST_F(AquaGrowthTest, APauseOfADayGrowsEveryFishFully) {
  for (int tank = 0; tank < 7; ++tank) Keep(tank, 60);
  Frame();
  Advance(kDay);
  Frame();
  for (AquaSlot& fish : aqua->_slotList) {
    EXPECT_TRUE(fish.m_MaxMark) << "tank " << fish.m_AquaID;
    EXPECT_EQ(fish.GrowTime(), 0u) << "tank " << fish.m_AquaID;
    EXPECT_EQ(fish.m_CurrentSellMoney(), fish.m_MaxSellMoney()) << "tank " << fish.m_AquaID;
  }
  EXPECT_EQ(aqua->GetMaximumGrowthTime(), 0u);
}

// A clock set back to before the landing counts as no time passed since it: the fish reads as
// just landed, never above its tank's growth time or below its catch value; the growth is back
// once the clock is.
TEST_F(AquaGrowthTest, AClockSetBackCountsAsNoTimePassed) {
  struct Case {
    double setBack;
    std::uint32_t remaining;
    int current;
  };
  const Case cases[] = {
      {1800, 9000, 248},  // still after the landing: measured from it, as always
      {7200, 14400, 200},  // to the landing itself
      {7201, 14400, 200},  // a second before it
      {kDay, 14400, 200},
      {400 * kDay, 14400, 200},
  };
  for (const Case& c : cases) {
    aqua->_slotList.clear();
    AquaSlot& fish = Keep(0, 7200);
    Frame();
    SetBack(c.setBack);
    Frame();
    EXPECT_EQ(fish.GrowTime(), c.remaining) << c.setBack;
    EXPECT_EQ(fish.m_CurrentSellMoney(), c.current) << c.setBack;
    EXPECT_FALSE(fish.m_MaxMark) << c.setBack;
    SetBack(-c.setBack);
    Frame();
    EXPECT_EQ(fish.GrowTime(), 7200u) << c.setBack;
    EXPECT_EQ(fish.m_CurrentSellMoney(), 265) << c.setBack;
  }
}

TEST_F(AquaGrowthTest, AGrownFishStaysGrownWhenTheClockGoesBack) {
  AquaSlot& fish = Keep(3, kDay);
  Frame();
  ASSERT_TRUE(fish.m_MaxMark);
  SetBack(2 * kDay);
  Frame();
  EXPECT_TRUE(fish.m_MaxMark);
  EXPECT_EQ(fish.GrowTime(), 0u);
  EXPECT_EQ(fish.m_CurrentSellMoney(), fish.m_MaxSellMoney());
}

// The opening pass measures against the page's row and waits for the clock to have been read.
TEST_F(AquaGrowthTest, TheOpeningPassMeasuresOnceTheClockHasBeenRead) {
  AquaSlot& fish = Keep(0, 1000);
  fish.m_GrowTime = 12345;
  EXPECT_EQ(AquaGrowth::InitGrowTime(fish, Now(), Row(0)), 12345u);
  ZRTimeServer::GetTimeServer();
  EXPECT_EQ(AquaGrowth::InitGrowTime(fish, Now(), Row(0)), 13400u);
  EXPECT_EQ(AquaGrowth::InitGrowTime(fish, Now(), Row(6)), 2600u);
  EXPECT_EQ(AquaGrowth::InitGrowTime(fish, Now().AddSeconds(kDay), Row(0)), 0u);
  EXPECT_TRUE(fish.m_MaxMark);
}

// A catch time that does not read grows from midnight, and keeps that midnight, so the fish does
// not start over every day; the log says so once, without the text.
TEST_F(AquaGrowthTest, AnUnreadableCatchTimeGrowsFromMidnightOnce) {
  h.clock().SetUtc(eng::TimePoint(std::chrono::seconds(1798675200 - 9 * 3600 + 1800)));  // 00:30 local
  ZRTimeServer::GetTimeServer();
  AquaSlot& fish = Keep(0);
  fish.m_CatchTime = "teatime";
  eng::Log::ScopedCapture log;
  EXPECT_EQ(AquaGrowth::InitGrowTime(fish, Now(), Row(0)), 14400u - 1800u);
  EXPECT_EQ(fish.m_CatchTime, "12/31/2026 00:00:00");
  Advance(kDay / 2);
  Frame();
  EXPECT_EQ(fish.GrowTime(), 0u);
  EXPECT_TRUE(fish.m_MaxMark);
  EXPECT_EQ(log.Count(Level::Warning), 1u);
  EXPECT_TRUE(log.Contains(Level::Warning, {"catch time", "7 characters", "midnight"}));
}

TEST_F(AquaGrowthTest, TheLongestGrowthLeftOverEveryFish) {
  Keep(0, 100);
  Keep(1, 12600 - 50, 0).m_GrowTime = 50;
  Keep(2, 0, 20000);
  EXPECT_EQ(aqua->GetMaximumGrowthTime(), 14400u);  // kept while tank 0's row set the time
  EXPECT_EQ(aqua->_slotList[2].m_GrowTime, 0u);     // its feed outran its growth
  Frame();
  EXPECT_EQ(aqua->GetMaximumGrowthTime(), 14300u);
  aqua->_slotList.clear();
  EXPECT_EQ(aqua->GetMaximumGrowthTime(), 0u);
}

// The free feeding's cool-down on the fake clock.
TEST_F(AquaGrowthTest, TheFreeFeedingCoolsDownOnTheClock) {
  const tbl_aquarium row = Row(0);
  aqua->m_SelectAquaID = 0;
  AquaGrowth::UpdateFeedBtnTime(*aqua, Now(), row);
  EXPECT_EQ(aqua->FeedBtnCoolTime(), 0u);  // a fresh tank is ready
  struct Case {
    double after;
    std::uint32_t left;
  };
  for (Case c : {Case{0, 3600}, Case{1, 3599}, Case{3599, 1}, Case{3600, 0}, Case{kDay, 0}}) {
    aqua->FeedBtnCoolTimeDate(AquaDateText::Write(Now().AddSeconds(-c.after)));
    AquaGrowth::UpdateFeedBtnTime(*aqua, Now(), row);
    EXPECT_EQ(aqua->FeedBtnCoolTime(), c.left) << c.after;
  }
}

TEST_F(AquaGrowthTest, ACoolDownNeverReadsMoreThanItsLengthWhenTheClockGoesBack) {
  const tbl_aquarium row = Row(2);
  aqua->m_SelectAquaID = 2;
  aqua->FeedBtnCoolTimeDate(AquaDateText::Write(Now().AddSeconds(-600)));
  AquaGrowth::UpdateFeedBtnTime(*aqua, Now(), row);
  ASSERT_EQ(aqua->FeedBtnCoolTime(), 3000u);
  for (double back : {60.0, 601.0, kDay, 400 * kDay}) {
    SetBack(back);
    AquaGrowth::UpdateFeedBtnTime(*aqua, Now(), row);
    EXPECT_LE(aqua->FeedBtnCoolTime(), static_cast<std::uint32_t>(kCoolDown)) << back;
    EXPECT_EQ(aqua->FeedBtnCoolTime(), back <= 600 ? static_cast<std::uint32_t>(3000 + back) : 3600u) << back;
    SetBack(-back);
  }
  Advance(3000);
  AquaGrowth::UpdateFeedBtnTime(*aqua, Now(), row);
  EXPECT_EQ(aqua->FeedBtnCoolTime(), 0u);
}

TEST_F(AquaGrowthTest, ARowWithoutACoolDownLetsEveryFeedingBeFree) {
  tbl_aquarium row = Row(0);
  aqua->FeedBtnCoolTimeDate(AquaDateText::Now());
  for (int coolDown : {0, -5}) {
    row.fFeed_Cooltime = coolDown;
    aqua->FeedBtnCoolTime(77);
    AquaGrowth::UpdateFeedBtnTime(*aqua, Now(), row);
    EXPECT_EQ(aqua->FeedBtnCoolTime(), 0u) << coolDown;
  }
}

TEST_F(AquaGrowthTest, ElapsedIsWholeSecondsAndNeverNegative) {
  const DateTime start = Now();
  EXPECT_EQ(AquaGrowth::Elapsed(start, start.AddSeconds(59.9)), 59);
  EXPECT_EQ(AquaGrowth::Elapsed(start, start.AddSeconds(-59.9)), 0);
  EXPECT_EQ(AquaGrowth::Elapsed(DateTime(), start), start.Ticks() / DateTime::TicksPerSecond);
}

}  // namespace
