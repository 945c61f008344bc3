/*
 * Checks what secret mode gives: treasures with their chapter buffs, plain coin rewards, and the
 * rule that opens the mode. Random outcomes are made predictable by seeding the generator right
 * before the call, and NextTreasure tells beforehand which treasure a seed will pick. GetTreasure,
 * GetNormalItem and SecretDrop change the player's bundle, and ReadBack loads a second view model
 * to see what was really saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "data/DataManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "engine/services/Random.h"
#include "fishing/FightingViewModel.h"
#include "fishing/SecretDrop.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "FightingViewModelPopupTest.h"

namespace {

class FightingViewModelSecretTest : public FightingViewModelPopupTest {
 protected:
  PlayerViewModel& Player() { return *player; }
  FightingViewModel& Fight() { return *fight; }
  std::vector<std::uint16_t>& Counts() { return *Player().PlayerBundle->TreasureBookGroup.m_wTreasureCount; }
  std::vector<std::uint16_t>& Buffs() { return Player().PlayerBundle->TreasureBookGroup.m_wTreasureBuff; }
  // The treasure the next draw of this seed picks.
  static int NextTreasure(unsigned seed) {
    // Range leaves out its upper end, so the result is 0 to 47. The draw uses up the generator's
    // state: a case has to seed again with the same number before the call it checks, and that
    // call must draw its treasure first.
    eng::Random::InitState(seed);
    return eng::Random::Range(0, 48);
  }

};

// Treasure numbers start at 0 and index the book directly, unlike fish numbers. The count and the
// first-find mark are read from the saved data too, so both must be written at once.
TEST_F(FightingViewModelSecretTest, ATreasureCountsUpSavesAndMarksItsFirstFind) {
  const int id = NextTreasure(7);
  player->QuestGroupBundle().m_QuestID = 25;  // find a treasure
  eng::Random::InitState(7);
  Fight().GetTreasure();
  EXPECT_EQ(Player().GetTreasureCount(id), 1);
  EXPECT_TRUE((*Player().PlayerBundle->TreasureBookGroup.m_wTreasureFirstGet)[id]);
  EXPECT_TRUE(Player().GetFlagTreasureNew());
  EXPECT_EQ(player->QuestGroupBundle().m_QuestCount, 1);
  auto restarted = ReadBack();
  EXPECT_EQ(restarted->GetTreasureCount(id), 1);
  EXPECT_TRUE(restarted->LoadTreasureFirstGet(id));
}

// Five finds are the most the book counts. A sixth leaves the count at 5 and pays 1000 coins,
// saved like the treasure would be, and quest 25 still moves on by one.
TEST_F(FightingViewModelSecretTest, ATreasureAlreadyFiveTimesFoundGivesCoinsAndStillCountsForTheQuest) {
  const int id = NextTreasure(11);
  Player().SetTreasureCount(id, 5);
  player->QuestGroupBundle().m_QuestID = 25;
  const int coins = Player().Coin.value();
  eng::Random::InitState(11);
  Fight().GetTreasure();
  EXPECT_EQ(Player().GetTreasureCount(id), 5);
  EXPECT_EQ(Player().Coin.value(), coins + 1000);
  EXPECT_EQ(ReadBack()->Coin.value(), coins + 1000);
  EXPECT_EQ(player->QuestGroupBundle().m_QuestCount, 1);
}

// An upper bound that is one off would lose treasure 47 or bring up a 48. With 600 seeds for 48
// numbers, all of them turn up.
TEST_F(FightingViewModelSecretTest, TreasureDrawsCoverBothEndsOfTheBook) {
  std::set<int> seen;
  for (unsigned seed = 1; seed <= 600; ++seed) seen.insert(NextTreasure(seed));
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 47);
  EXPECT_EQ(seen.size(), 48u);
}

// One row for the chapter buff: the last treasure is set apart from the other eleven, so that a
// single one lagging behind can hold the buff down.
struct BuffCase {
  std::uint16_t eachCount;  // every treasure of chapter 1
  std::uint16_t lastCount;  // but its last one
  std::uint16_t buff;
};

class FightingViewModelTreasureBuffTest : public FightingViewModelSecretTest,
                                          public testing::WithParamInterface<BuffCase> {};

TEST_P(FightingViewModelTreasureBuffTest, AChapterBuffNeedsEveryOneOfItsTwelveTreasures) {
  const BuffCase c = GetParam();
  // Treasures 12 to 23 make up chapter 1, counting chapters from 0. The loop fills treasure 23 as
  // well, and the next line then gives it its own count, so the order matters.
  for (int id = 12; id < 24; ++id) Player().SetTreasureCount(id, c.eachCount);
  Player().SetTreasureCount(23, c.lastCount);
  // Takes a treasure number and finds the chapter from it: 23 / 12 = 1. Chapter 0 must stay
  // untouched.
  Fight().SetTreasureBuff(23);
  EXPECT_EQ(Buffs()[1], c.buff);
  EXPECT_EQ(Buffs()[0], 0);
  EXPECT_EQ(ReadBack()->LoadTreasureBuff(1), c.buff);
}

// The lowest count in the chapter decides: at least 1 gives 2, at least 3 gives 5, and 5 gives 10.
// With counts 5 and 4 the lowest is 4, so the buff is still 5.
INSTANTIATE_TEST_SUITE_P(Counts, FightingViewModelTreasureBuffTest,
                         testing::Values(BuffCase{1, 0, 0}, BuffCase{1, 1, 2}, BuffCase{3, 2, 2}, BuffCase{3, 3, 5},
                                         BuffCase{5, 4, 5}, BuffCase{5, 5, 10}));

// A reward number that is not in the list gives no treasure, and an empty list must be handled
// without reading its first entry.
TEST_F(FightingViewModelSecretTest, TheDropGivesATreasureForTheFirstRewardNumberAlways) {
  EXPECT_TRUE(SecretDrop::GivesTreasure(3, {3, 8}));
  EXPECT_FALSE(SecretDrop::GivesTreasure(5, {3, 8}));
  EXPECT_FALSE(SecretDrop::GivesTreasure(5, {}));
}

// About 1600 / 16 = 100 treasures are expected, with a standard deviation near 10, so the bounds
// lie some four deviations away. The seeds are fixed, which makes the count the same on each run.
TEST_F(FightingViewModelSecretTest, TheSecondRewardNumberGivesATreasureOneTimeInSixteen) {
  int treasures = 0;
  for (unsigned seed = 1; seed <= 1600; ++seed) {
    eng::Random::InitState(seed);
    treasures += SecretDrop::GivesTreasure(8, {3, 8});
  }
  EXPECT_GT(treasures, 60);
  EXPECT_LT(treasures, 140);
}

// The number 4 is the first of the two reward numbers, so the treasure is certain. The case relies
// on the treasure being the first draw after the seed; a draw added before it would pick another
// one.
TEST_F(FightingViewModelSecretTest, ATouchedTreasureDropReturnsToReadyWhenItsPopupCloses) {
  Player().PlayerBundle->TreasureBookGroup.m_wRewardTreasureNum = {4, 9};
  Player().PlayerBundle->GameSystemGroup.m_rewardGetNum = 4;
  const int id = NextTreasure(3);
  eng::Random::InitState(3);
  SecretDrop::Touch(Fight());
  EXPECT_TRUE(Fight()._flagGoReady);
  EXPECT_EQ(Player().GetTreasureCount(id), 1);
}

TEST_F(FightingViewModelSecretTest, APlainRewardOffersTheCatchCoinsOrAFewMCoinsTimesAMultiple) {
  // With 100 the smallest coin offer lies above the largest M-coin offer, 21, so each value in the
  // set can belong to one currency only.
  Fight().m_nFishMoney = 100;
  std::set<int> offers;
  for (unsigned seed = 1; seed <= 300; ++seed) {
    eng::Random::InitState(seed);
    Fight().GetNormalItem();
    offers.insert(DataManager::g_SecretRewardCoin);
  }
  // Coins 100 x 1..3, or M-coins 5..7 x 1..3.
  const std::set<int> possible{100, 200, 300, 5, 6, 7, 10, 12, 14, 15, 18, 21};
  for (int offer : offers) EXPECT_TRUE(possible.count(offer)) << offer;
  // 300 is the largest coin offer and 5 the smallest M-coin offer. Finding both shows that both
  // currencies are drawn and that the multiples 1 and 3 occur.
  EXPECT_TRUE(offers.count(300));
  EXPECT_TRUE(offers.count(5));
}

TEST_F(FightingViewModelSecretTest, APlainRewardIsPaidFromTheSecretRewardPanel) {
  Fight().m_nFishMoney = 100;
  const int coins = Player().GetCoin();
  const int mcoins = Player().GetMCoin();
  eng::Random::InitState(11);
  Fight().GetNormalItem();
  PopupUiViewController* panel = FrontPopup();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->_itemCard.secretShown);
  // The stored offer is a bare number for either currency, so the icon on the card has to tell
  // which one is paid. Both are read before the button is pressed.
  const int offer = DataManager::g_SecretRewardCoin;
  const bool inCoins = panel->_itemCard.secretIcon == "IC_coin";
  EXPECT_EQ(panel->_itemCard.secretReward, NumberText::N0(offer));
  panel->SecretRewardBtn();
  // Both balances are checked, so that paying the wrong currency or both at once would show.
  EXPECT_EQ(Player().GetCoin(), coins + (inCoins ? offer : 0));
  EXPECT_EQ(Player().GetMCoin(), mcoins + (inCoins ? 0 : offer));
}

struct OpenCase {
  int level;
  int secretCount;
  bool alreadyOpen;
  bool opens;
};

class FightingViewModelOpenSecretTest : public FightingViewModelSecretTest,
                                        public testing::WithParamInterface<OpenCase> {};

// Opening uses up the catches, clears the reward clicks, counts for quest 24 and starts a time of
// 600 seconds. When it is refused, the catches stay as they were: the row that is already open
// keeps its 5.
TEST_P(FightingViewModelOpenSecretTest, SecretModeOpensFromLevelTenAfterThreeCatches) {
  const OpenCase c = GetParam();
  Player().PlayerBundle->PlayerGroup.m_level = c.level;
  Player().PlayerBundle->GameInfo.SecretOpenCount = static_cast<std::uint16_t>(c.secretCount);
  Player().PlayerBundle->GameSystemGroup.m_flagOpenSecret = c.alreadyOpen;
  Player().SetRewardClickNum(4);
  player->QuestGroupBundle().m_QuestID = 24;  // open the secret spot
  EXPECT_EQ(Fight().OpenSecretCheck(), c.opens);
  EXPECT_EQ(Player().GetSecretopenCount(), c.opens ? 0 : c.secretCount);
  EXPECT_EQ(player->QuestGroupBundle().m_QuestCount, c.opens ? 1 : 0);
  if (!c.opens) return;
  EXPECT_EQ(Player().GetRewardClickNum(), 0);
  auto restarted = ReadBack();
  EXPECT_TRUE(restarted->LoadFlagOpenSecret());
  EXPECT_EQ(restarted->LoadSecretOpenCount(), 0);
  // The remaining time is measured against the clock, which may move on between the opening and
  // this line, so one second of difference is allowed.
  EXPECT_NEAR(restarted->CalculateRemainingTimeStamp(Player().GetSecretOpenTime()), 600, 1);
}

// Each refused row fails one condition only: too few catches, too low a level, or a mode that is
// already open.
INSTANTIATE_TEST_SUITE_P(Rules, FightingViewModelOpenSecretTest,
                         testing::Values(OpenCase{10, 3, false, true}, OpenCase{10, 2, false, false},
                                         OpenCase{9, 3, false, false}, OpenCase{12, 5, true, false}));

}  // namespace
