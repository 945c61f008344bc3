/*
 * Exercises the quest chain: counting events for the current quest, finishing it at its required
 * count, and the payout that moves on to the next one. A test writes the quest state straight into
 * the player's bundle, calls QuestManager, then compares the live bundle with the player from
 * ReadBack to see what was saved. Payouts also depend on the fight model's questpopup flag. The
 * parameterised suites take their quests from the shipped table, so a change to those rows can
 * break them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/bundle/PlayerBundleV1.h"
#include "data/tables/BF_Table.h"
#include "model/PlayerModelHooks.h"
#include "model/PlayerViewModel.h"
#include "model/QuestManager.h"
#include "FightingViewModelPopupTest.h"

namespace {

// Except for the last test, all tests work on the one shared QuestManager, so a hook set on it
// outlives the test unless the test clears it.
class QuestManagerTest : public FightingViewModelPopupTest {
 protected:
  QuestManager& quests = QuestManager::Instance();
  QuestGroupBundle& Quest() { return player->QuestGroupBundle(); }
  // Bypasses QuestManager, so nothing is checked or saved here. The id is cut to 16 bits: 9999
  // fits, but 70000 would become 4464.
  void SetQuest(int id, int count = 0, bool finished = false) {
    Quest().m_QuestID = static_cast<std::uint16_t>(id);
    Quest().m_QuestCount = static_cast<std::uint16_t>(count);
    Quest().m_finishQuest = finished;
  }
  // The returned reference points at the row member, so the next call overwrites what an earlier
  // reference shows.
  const tbl_quest& Row(int id) {
    row = BF_Table::Instance().GetTblQuest(id);
    return row;
  }

  tbl_quest row;
};

// One event and whether it should count. The type and rarity are arguments of QuestCountUp, while
// specialFish reaches it through the player's bundle.
struct CountCase {
  int questId;      // a row of the shipped quest table
  int type;
  int rarity;
  bool specialFish;
  bool counts;
};

class QuestCountUpTest : public QuestManagerTest, public testing::WithParamInterface<CountCase> {};

TEST_P(QuestCountUpTest, AnEventCountsOnlyForItsKindAndFishFilter) {
  const CountCase c = GetParam();
  SetQuest(c.questId);
  // Must be set before the event, because the filter reads it during QuestCountUp.
  player->PlayerBundle->PlayerInfoGroup.m_isSpecialFish = c.specialFish;
  quests.QuestCountUp(c.type, c.rarity);
  EXPECT_EQ(Quest().m_QuestCount, c.counts ? 1 : 0);
  EXPECT_EQ(ReadBack()->QuestCurrentCount(), c.counts ? 1 : 0);  // saved either way
  EXPECT_EQ(ReadBack()->QuestID(), c.questId);
}

// Quest 15 wants rare fish (filter 345), 34 a special fish (6), 5 rarity 2, 1 any fish,
// 3 perfect casts (kind 10).
INSTANTIATE_TEST_SUITE_P(
    Filters, QuestCountUpTest,
    testing::Values(CountCase{15, 0, 3, false, true}, CountCase{15, 0, 4, false, true}, CountCase{15, 0, 5, false, true},
                    CountCase{15, 0, 2, false, false}, CountCase{15, 0, 6, false, false},
                    CountCase{34, 0, 1, true, true}, CountCase{34, 0, 6, false, false},
                    CountCase{5, 0, 2, false, true}, CountCase{5, 0, 3, false, false},
                    CountCase{1, 0, 5, false, true}, CountCase{1, 2, 0, false, false},
                    CountCase{3, 10, 0, false, true}, CountCase{3, 10, 7, false, true},
                    CountCase{3, 0, 0, false, false}));

TEST_F(QuestManagerTest, TheQuestFinishesAtItsRequiredCountAndStopsThere) {
  // The loops below are written for three events; if the table changes, the test stops here
  // instead of failing on puzzling counts.
  ASSERT_EQ(Row(1).nRequired_Counts, 3);
  SetQuest(1);
  for (int i = 0; i < 2; ++i) quests.QuestCountUp(0, 1);
  EXPECT_FALSE(Quest().m_finishQuest);
  quests.QuestCountUp(0, 1);
  EXPECT_TRUE(Quest().m_finishQuest);
  // A fourth event after the finish must leave the count at 3.
  quests.QuestCountUp(0, 1);
  EXPECT_EQ(Quest().m_QuestCount, 3);
  EXPECT_TRUE(ReadBack()->FinishQuest());
  EXPECT_EQ(quests.QuestMaxCount(), 3);
}

TEST_F(QuestManagerTest, AQuestWithoutARowNeverCounts) {
  SetQuest(9999);
  quests.QuestCountUp(0, 1);
  EXPECT_EQ(Quest().m_QuestCount, 0);
  // A required count taken as 0 for the missing row would already be met, so the flag is checked
  // along with the count.
  EXPECT_FALSE(Quest().m_finishQuest);
}

// The amount is a function so that one test body can read any balance, from the live player and
// from the saved one alike.
struct RewardCase {
  int questId;
  std::function<long(const PlayerViewModel&)> amount;  // what the reward adds to
};

class QuestRewardTest : public QuestManagerTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(QuestRewardTest, APaidQuestGivesItsRewardAndExperienceAndMovesOnAlongTheChain) {
  const RewardCase c = GetParam();
  const tbl_quest& quest = Row(c.questId);
  SetQuest(c.questId, quest.nRequired_Counts, true);
  // Without the open popup a finished quest is not paid.
  fight->questpopup = true;
  // Only differences are compared, so the player's starting balance does not matter.
  const long before = c.amount(*player);
  const std::int64_t expBefore = player->Exp.value();
  quests.QuestReward();

  EXPECT_EQ(c.amount(*player) - before, quest.nReward_Amount_1);
  EXPECT_EQ(player->Exp.value() - expBefore, 50);  // level 1 x 50
  EXPECT_EQ(Quest().m_QuestID, quest.nOpen_Quest_Index);
  EXPECT_EQ(Quest().m_QuestCount, 0);
  EXPECT_FALSE(Quest().m_finishQuest);
  EXPECT_TRUE(Quest().m_QuestNewCheck);
  EXPECT_FALSE(fight->questpopup);
  auto restarted = ReadBack();
  EXPECT_EQ(restarted->QuestID(), quest.nOpen_Quest_Index);
  EXPECT_FALSE(restarted->FinishQuest());
  // Measured against the live player's old balance, so this also fails if the reward was saved
  // twice or not at all.
  EXPECT_EQ(c.amount(*restarted) - before, quest.nReward_Amount_1);
}

// The shipped rows: 1 coins, 14 M-coins, 3 needles, 5 XP capsules, 22 coin capsules, 8 strike-time capsules
// (none leads to a quest the label skips).
INSTANTIATE_TEST_SUITE_P(
    Kinds, QuestRewardTest,
    testing::Values(RewardCase{1, [](const PlayerViewModel& p) { return long{p.Coin.value()}; }},
                    RewardCase{14, [](const PlayerViewModel& p) { return long{p.MCoin.value()}; }},
                    RewardCase{3, [](const PlayerViewModel& p) { return long{p.Needle.value()}; }},
                    RewardCase{5, [](const PlayerViewModel& p) { return long{p.GetXpCapsuleCount()}; }},
                    RewardCase{22, [](const PlayerViewModel& p) { return long{p.GetCoinCapsuleCount()}; }},
                    RewardCase{8, [](const PlayerViewModel& p) { return long{p.GetStkTimeCapsuleCount()}; }}));

TEST_F(QuestManagerTest, FishFoodGoesToTheAquariumWhichIsSaved) {
  int food = 0;
  int saves = 0;
  PlayerModelHooks::Installed().addFishFood = [&](int gain) { food += gain; };
  PlayerModelHooks::Installed().saveAquarium = [&] { ++saves; };
  SetQuest(6, Row(6).nRequired_Counts, true);
  fight->questpopup = true;
  quests.QuestReward();
  // The hooks hold references to this test's locals, so they are replaced before those go out of
  // scope.
  PlayerModelHooks::Installed() = PlayerModelHooks();
  EXPECT_EQ(food, Row(6).nReward_Amount_1);
  EXPECT_EQ(saves, 1);
}

TEST_F(QuestManagerTest, ClosingThePopupOfAnUnfinishedQuestPaysNothing) {
  // Two of the three required events: the popup closes, but the quest stays where it is.
  SetQuest(1, 2, false);
  fight->questpopup = true;
  const int coins = player->Coin.value();
  quests.QuestReward();
  EXPECT_EQ(player->Coin.value(), coins);
  EXPECT_EQ(Quest().m_QuestID, 1);
  EXPECT_FALSE(fight->questpopup);
}

TEST_F(QuestManagerTest, AFinishedQuestIsPaidOnlyFromItsPopup) {
  SetQuest(1, 3, true);
  quests.QuestReward();
  EXPECT_EQ(Quest().m_QuestID, 1);
  EXPECT_TRUE(Quest().m_finishQuest);
}

TEST_F(QuestManagerTest, APayoutDuringALevelUpOpensTheLevelUpGuideAndHoldsTheFullScreenAd) {
  int ads = 0;
  quests.showFullScreenAd = [&] { ++ads; };
  SetQuest(1, 3, true);
  fight->questpopup = true;
  fight->m_flagOnFullBanner = true;
  player->PlayerBundle->GameSystemGroup.m_flagLevelUp = true;
  quests.QuestReward();
  // Cleared before the ASSERT below, which returns early on failure and would leave the shared
  // manager with a reference to the dead counter.
  quests.showFullScreenAd = nullptr;
  EXPECT_EQ(fight->m_wTutorialPhase, 12);
  EXPECT_FALSE(player->PlayerBundle->GameSystemGroup.m_flagLevelUp);
  ASSERT_NE(FrontPopup(), nullptr);
  EXPECT_FALSE(FrontPopup()->_npcInfoTxt.empty());
  EXPECT_EQ(ads, 1);  // the payout's own; the pending one waits for the guide
  EXPECT_TRUE(fight->m_flagOnFullBanner);
}

TEST_F(QuestManagerTest, APendingFullScreenAdShowsWhenThePopupCloses) {
  int ads = 0;
  quests.showFullScreenAd = [&] { ++ads; };
  // The quest is unfinished, so no payout ad can occur and the single ad counted is the pending
  // one.
  SetQuest(1, 1, false);
  fight->m_flagOnFullBanner = true;
  quests.QuestReward();
  quests.showFullScreenAd = nullptr;
  EXPECT_EQ(ads, 1);
  EXPECT_FALSE(fight->m_flagOnFullBanner);
}

TEST_F(QuestManagerTest, BeforeItsInitTheChainHasNoQuestAndIgnoresEvents) {
  // A separate instance, since the shared one already works on the fixture's player.
  QuestManager fresh;
  EXPECT_EQ(fresh.QuestID(), 0);
  EXPECT_EQ(fresh.QuestMaxCount(), 0);
  EXPECT_FALSE(fresh.FinishQuest());
  fresh.QuestCountUp(0, 1);
  fresh.QuestReward();
  // The setter too must cope without an init; only the count is checked afterwards.
  fresh.QuestID(7);
  EXPECT_EQ(fresh.QuestCurrentCount(), 0);
}

}  // namespace
