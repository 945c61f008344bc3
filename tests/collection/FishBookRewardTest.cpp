/*
 * Checks how catches of one fish turn into staged fish-book rewards: when a reward falls due, what
 * paying it adds to the player, and what a restarted player reads back. The tests write catches
 * and stages through the player's save calls, read them as a FishBookRecord and pay through
 * FishBookReward::PayDue. Too few catches, a stage beyond the table and an unknown fish id cover
 * the cases that pay nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BookFixture.h"
#include "collection/book/FishBookRecord.h"
#include "collection/book/FishBookReward.h"
#include "collection/book/FishBookStage.h"
#include "engine/services/Log.h"

namespace {

class FishBookRewardTest : public BookFixture {
 protected:
  void Catch(int fishId, int times) {
    for (int i = 0; i < times; ++i) player->SaveFishCount(fishId, true);
  }
  // The stage array holds a fish at its id minus one, while the save call takes the id itself.
  void SetStage(int fishId, std::uint16_t stage) {
    (*player->PlayerBundle->FishBookGroup.m_wFishBookCount)[fishId - 1] = stage;
    player->SaveFishBookCount(fishId);
  }
  // value() throws when there is no record, so this helper is only for ids that the tables and the
  // player both know.
  FishBookRecord Record(const PlayerViewModel& model, int fishId) const {
    return FishBookRecord::Of(model, Tables(), fishId).value();
  }

  // Must stay above fish, since members are initialised in declaration order and fish reads row.
  const tbl_fishBook row = FirstRowOfMap(1);
  const int fish = row.fishID;
};

struct StageCase {
  std::uint16_t stage;
  int catches;
  bool due;
  // Picks the expected reward column; null where nothing is due, so it may be called only when due
  // is set.
  int (*value)(const tbl_fishBook&);
  std::uint16_t stageAfter;
  std::string labelAfter;
};

TEST_F(FishBookRewardTest, EachStagePaysItsRewardOnceItsCatchesAreIn) {
  // Stage 0 needs 5 catches, stage 1 needs 7 and stage 2 needs 10. Paying moves the first two up a
  // stage, while stage 2 stays at 2 with its count back at 0.
  const std::vector<StageCase> cases = {
      {0, 4, false, nullptr, 0, "4/5"},
      {0, 5, true, [](const tbl_fishBook& r) { return r.nReward_Value_1; }, 1, "0/7"},
      {1, 6, false, nullptr, 1, "6/7"},
      {1, 7, true, [](const tbl_fishBook& r) { return r.nReward_Value_2; }, 2, "0/10"},
      {2, 10, true, [](const tbl_fishBook& r) { return r.nReward_Value_3; }, 2, "0/10"},
  };
  for (const StageCase& c : cases) {
    SCOPED_TRACE("stage " + std::to_string(c.stage) + ", " + std::to_string(c.catches) + " catches");
    player = Restart();
    SetStage(fish, c.stage);
    (*player->PlayerBundle->FishBookGroup.m_wFishCount)[fish - 1] = 0;
    Catch(fish, c.catches);
    EXPECT_EQ(Record(*player, fish).RewardDue(), c.due);
    const int coins = player->GetCoin();
    const auto paid = FishBookReward::PayDue(*player, Tables(), fish);
    ASSERT_EQ(paid.has_value(), c.due);
    const FishBookRecord after = Record(*player, fish);
    if (c.due) {
      EXPECT_EQ(paid->value, c.value(row));
      EXPECT_EQ(player->GetCoin(), coins + c.value(row));
    }
    EXPECT_EQ(after.stage, c.stageAfter);
    EXPECT_EQ(FishBookStage::CountLabel(after.stage, after.catches), c.labelAfter);
    EXPECT_TRUE(after.Discovered());
  }
}

TEST_F(FishBookRewardTest, ARewardIsPaidOnceAndReadsBackAfterARestart) {
  Catch(fish, 5);
  Catch(fish, 3);  // the reward waits: these catches do not count
  const int coins = player->GetCoin();
  const auto exp = player->PlayerBundle->PlayerGroup.m_exp;
  ASSERT_TRUE(FishBookReward::PayDue(*player, Tables(), fish));
  EXPECT_FALSE(FishBookReward::PayDue(*player, Tables(), fish));
  EXPECT_EQ(player->GetCoin(), coins + row.nReward_Value_1);

  const auto next = Restart();
  EXPECT_EQ(next->GetCoin(), coins + row.nReward_Value_1);
  EXPECT_EQ(next->PlayerBundle->PlayerGroup.m_exp, exp + row.nReward_Value_1);
  const FishBookRecord stored = Record(*next, fish);
  EXPECT_EQ(stored.stage, 1);
  // Eight catches were made, but the three beyond the fifth are dropped, not carried into stage 1.
  EXPECT_EQ(stored.catches, 0);
  EXPECT_FALSE(FishBookReward::PayDue(*next, Tables(), fish));
}

TEST_F(FishBookRewardTest, AStageOutsideTheTablePaysNothing) {
  SetStage(fish, 3);
  // Twelve catches exceed even the 10 of stage 2, so only the stage can be what stops the payment.
  Catch(fish, 12);
  EXPECT_FALSE(FishBookReward::PayDue(*player, Tables(), fish));
  EXPECT_EQ(Record(*player, fish).stage, 3);
}

TEST_F(FishBookRewardTest, AnUnknownFishIdIsLoggedAndPaysNothing) {
  eng::Log::ScopedCapture log;
  const int coins = player->GetCoin();
  tbl_fishBook stray = row;
  stray.fishID = 999;
  EXPECT_FALSE(FishBookRecord::Of(*player, Tables(), stray));
  EXPECT_FALSE(FishBookReward::PayDue(*player, Tables(), 999));
  EXPECT_EQ(player->GetCoin(), coins);
  EXPECT_TRUE(log.Contains(eng::Log::Level::Error, {"fish id 999", "no fish row or player record"}));
  EXPECT_TRUE(log.Contains(eng::Log::Level::Error, {"no row for fish id 999", "pays nothing"}));
}

}  // namespace
