/*
 * Exercises buying treasure copies from the book: prices, the limit of five copies, refusals, and
 * the chapter buff that a purchase can raise. Buy and PriceOf take treasure ids from 1, while the
 * player's counts and the chapter buffs are indexed from 0, so treasure 7 is count 6. Tests
 * usually set up copies directly, make the deciding purchase through Buy, and compare coins,
 * counts and buff levels, often on a restarted player too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BookFixture.h"
#include "collection/book/TreasureBookPurchase.h"
#include "model/TreasureChapter.h"

namespace {

using Result = TreasureBookPurchase::Result;

class TreasureBookPurchaseTest : public BookFixture {
 protected:
  void Rich() { player->AddCoin(10'000'000); }
  // Takes indexes from 0 with both ends included, and sets the copies instead of adding to them.
  void Own(int firstIndex, int lastIndex, std::uint16_t copies) {
    for (int i = firstIndex; i <= lastIndex; ++i) player->SetTreasureCount(i, copies);
  }
  std::uint16_t Level(const PlayerViewModel& model, int chapter) const {
    return model.PlayerBundle->TreasureBookGroup.m_wTreasureBuff[chapter];
  }
};

TEST_F(TreasureBookPurchaseTest, PricesFollowTheCopiesOwned) {
  // Both first-copy prices in this test fit id * id * 100: 7 gives 4900 and 48 gives 230400. Later
  // copies of treasure 7 cost 2000, 5000, 10000 and 20000.
  EXPECT_EQ(TreasureBookPurchase::PriceOf(7, 0), 4900);
  EXPECT_EQ(TreasureBookPurchase::PriceOf(7, 1), 2000);
  EXPECT_EQ(TreasureBookPurchase::PriceOf(7, 2), 5000);
  EXPECT_EQ(TreasureBookPurchase::PriceOf(7, 3), 10000);
  EXPECT_EQ(TreasureBookPurchase::PriceOf(7, 4), 20000);
  EXPECT_EQ(TreasureBookPurchase::PriceOf(48, 0), 230400);
}

TEST_F(TreasureBookPurchaseTest, FiveCopiesAreTheLimitAndEachIsPaidAndStored) {
  Rich();
  const int start = player->GetCoin();
  for (int copy = 0; copy < 5; ++copy) EXPECT_EQ(TreasureBookPurchase::Buy(*player, 7), Result::Bought);
  EXPECT_EQ(TreasureBookPurchase::Buy(*player, 7), Result::AtLimit);
  EXPECT_EQ(player->GetTreasureCount(6), 5);
  // The five copies cost 41900 together; the refused sixth must add nothing to that.
  EXPECT_EQ(player->GetCoin(), start - (4900 + 2000 + 5000 + 10000 + 20000));
  const auto next = Restart();
  EXPECT_EQ(next->GetTreasureCount(6), 5);
  EXPECT_EQ(next->GetCoin(), player->GetCoin());
}

TEST_F(TreasureBookPurchaseTest, TooFewCoinsBuyNothing) {
  // Leaves exactly 4899 coins, one short of the first copy's 4900, whatever the player started
  // with.
  player->AddCoin(4899 - player->GetCoin());
  EXPECT_EQ(TreasureBookPurchase::Buy(*player, 7), Result::NoMoney);
  EXPECT_EQ(player->GetTreasureCount(6), 0);
  EXPECT_EQ(player->GetCoin(), 4899);
}

TEST_F(TreasureBookPurchaseTest, ATreasureOutsideTheBookIsRefused) {
  Rich();
  const int coins = player->GetCoin();
  // Ids 0 and 49 lie just outside the valid 1 to 48.
  for (int id : {0, 49, -3}) EXPECT_EQ(TreasureBookPurchase::Buy(*player, id), Result::UnknownTreasure);
  EXPECT_EQ(player->GetCoin(), coins);
}

struct ChapterCase {
  std::uint16_t eachCopies;  // every treasure of chapter 2 but its last
  std::uint16_t lastBefore;  // the last one's copies before the purchase
  std::uint16_t level;       // after buying one more of the last
};

TEST_F(TreasureBookPurchaseTest, TheLastMissingCopyOfAChapterRaisesItsBuff) {
  // The level follows the least-owned treasure of the chapter: 1 or 2 copies give 2, 3 or 4 give
  // 5, and 5 give 10. In {3, 1, 2} the last treasure reaches 2 copies while the others have 3, so
  // the level is still 2.
  const std::vector<ChapterCase> cases = {{1, 0, 2}, {3, 1, 2}, {3, 2, 5}, {5, 3, 5}, {5, 4, 10}};
  for (const ChapterCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.eachCopies) + " each, the last at " + std::to_string(c.lastBefore));
    player = Restart();
    player->PlayerBundle->TreasureBookGroup.m_wTreasureBuff[1] = 0;  // the case before stored its level
    player->SaveTreasureBuff(1);
    Rich();
    Own(12, 22, c.eachCopies);
    player->SetTreasureCount(23, c.lastBefore);
    // Setting counts directly leaves the buff alone; only the purchase below raises it.
    EXPECT_EQ(Level(*player, 1), 0);
    ASSERT_EQ(TreasureBookPurchase::Buy(*player, 24), Result::Bought);
    EXPECT_EQ(Level(*player, 1), c.level);
    EXPECT_EQ(Level(*Restart(), 1), c.level);
  }
}

TEST_F(TreasureBookPurchaseTest, ElevenOfTwelveLeaveTheBuffOffAndTheTwelfthSwitchesItOn) {
  Rich();
  Own(0, 9, 1);
  ASSERT_EQ(TreasureBookPurchase::Buy(*player, 11), Result::Bought);
  EXPECT_FALSE(TreasureChapter::Read(*player, 0).allOwned);
  EXPECT_EQ(Level(*player, 0), 0);
  ASSERT_EQ(TreasureBookPurchase::Buy(*player, 12), Result::Bought);
  EXPECT_TRUE(TreasureChapter::Read(*player, 0).allOwned);
  EXPECT_EQ(Level(*player, 0), 2);
}

TEST_F(TreasureBookPurchaseTest, ACompletedChapterShowsOnTheStats) {
  Rich();
  // Read before any chapter is complete, so the checks below measure just the gain: 2 * 100 for
  // attack and 10 * 50 for line.
  const float attack = player->GetAttackBuffValue();
  const float line = player->GetLineBuffValue();
  Own(0, 10, 1);
  Own(36, 46, 5);
  ASSERT_EQ(TreasureBookPurchase::Buy(*player, 12), Result::Bought);  // chapter 1 complete: level 2
  player->SetTreasureCount(47, 4);
  ASSERT_EQ(TreasureBookPurchase::Buy(*player, 48), Result::Bought);  // chapter 4 all five: level 10
  EXPECT_FLOAT_EQ(player->GetAttackBuffValue(), attack + 2 * 100);
  EXPECT_FLOAT_EQ(player->GetLineBuffValue(), line + 10 * 50);
  const auto next = Restart();
  EXPECT_FLOAT_EQ(next->GetAttackBuffValue(), attack + 2 * 100);
}

}  // namespace
