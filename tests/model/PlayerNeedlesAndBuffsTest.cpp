/*
 * Covers needles and their recharge period, the timed special buff, capsules, effect switches and
 * fish feed. Much of it pins down which calls write to the store: a test changes one model, then
 * builds another with Start() and sees what came back. Time moves on the fixture's fake clock, so
 * periods can be compared exactly. Feed is not kept by the player model but passed to a hook.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelTest.h"
#include "model/PlayerModelHooks.h"
#include "model/UnbiasedDateTime.h"

namespace {

class PlayerNeedlesAndBuffsTest : public ModelTest {
 protected:
  void SetUp() override { player = Start(); }
  std::shared_ptr<PlayerViewModel> player;
};

TEST_F(PlayerNeedlesAndBuffsTest, NeedleChangesAreSavedAtOnceWithoutABound) {
  const int maximum = player->GetMaxNeedle();
  EXPECT_EQ(maximum, Tables().GetTblUser(1).nMax_Niddle_Amount);
  // A new player starts at the maximum, so taking three more than that ends at -3. Neither zero
  // nor the maximum limits a change.
  player->SubNeedle(maximum + 3);
  EXPECT_EQ(Start()->GetNeedle(), -3);
  player->AddNeedle(10);
  player->SetNeedle(maximum + 40);
  EXPECT_EQ(Start()->GetNeedle(), maximum + 40);
  player->SetNeedle(7);
  EXPECT_EQ(player->GetNeedleText(), "7 / " + std::to_string(maximum));
}

// A new period starts when the count leaves the maximum, with 600 seconds on the timer, and its
// start is stored. The second needle is spent below the maximum 30 seconds later, so the start
// stays where it was, now 30 seconds back.
TEST_F(PlayerNeedlesAndBuffsTest, LeavingTheMaximumStartsAFreshRechargePeriod) {
  // Idle at the maximum for two hours: the stale period start must not refund the needle spent.
  player->SetNeedleTimeStamp(UnbiasedDateTime::Now());
  player->SaveNeedleTime();
  Wait(7200);
  player->SubNeedle(1);
  EXPECT_EQ(player->GetNeedleTimeStamp(), UnbiasedDateTime::Now());
  EXPECT_EQ(player->GetNeedleTime(), 600);
  EXPECT_EQ(player->LoadNeedleChargeTimeStamp(), UnbiasedDateTime::Now());
  // Spending below the maximum keeps the running period.
  Wait(30);
  player->SubNeedle(1);
  EXPECT_EQ(player->GetNeedleTimeStamp(), UnbiasedDateTime::Now().AddSeconds(-30));
}

struct ItemCase {
  SpecialBuff type;
  std::vector<std::uint16_t> items;
};

// The four entries are free needle, rod, reel and line. Choosing a type clears the other entries,
// and Max clears all four.
TEST_F(PlayerNeedlesAndBuffsTest, ASpecialBuffTypeGivesOnlyItsOwnItem) {
  const std::vector<ItemCase> cases = {{SpecialBuff::FreeNeedle, {1, 0, 0, 0}},
                                       {SpecialBuff::Line, {0, 0, 0, 30}},
                                       {SpecialBuff::Rod, {0, 200, 0, 0}},  // the line value is gone
                                       {SpecialBuff::Reel, {0, 0, 10, 0}},
                                       {SpecialBuff::Max, {0, 0, 0, 0}}};
  for (const ItemCase& c : cases) {
    player->SetSpecialBuffItem(c.type);
    EXPECT_EQ(player->GetSpecialBuffType(), c.type);
    EXPECT_EQ(player->PlayerBundle->PlayerGroup.m_SpecialBuffItem, c.items) << static_cast<int>(c.type);
  }
  EXPECT_THROW(player->GetSpecialBuffItem(4), std::out_of_range);
}

// The switch, type, time, appearance count and date come back after LoadSpecialBuffAll. The item
// values do not: the type is Reel again, yet the reel entry at index 2 is still 0.
TEST_F(PlayerNeedlesAndBuffsTest, TheSpecialBuffSavesFiveValuesButNotItsItems) {
  player->SetOnSpecialBuff(true);
  player->SetSpecialBuffItem(SpecialBuff::Reel);
  player->SetSpecialBuffTime(123);
  player->SetSpecialFishAppearanceCount(2);
  player->PlayerBundle->SaveDataGroup.m_szSpecialBuffNowDate = "01/02/2027 03:04:05";
  player->SaveSpecialBuffAll();
  auto again = Start();
  EXPECT_FALSE(again->GetOnSpecialBuff());  // the special buff is not read at construction
  again->LoadSpecialBuffAll();
  EXPECT_TRUE(again->GetOnSpecialBuff());
  EXPECT_EQ(again->GetSpecialBuffType(), SpecialBuff::Reel);
  EXPECT_EQ(again->GetSpecialBuffTime(), 123);
  EXPECT_EQ(again->GetSpecialFishAppearanceCount(), 2);
  EXPECT_EQ(again->PlayerBundle->SaveDataGroup.m_szSpecialBuffNowDate, "01/02/2027 03:04:05");
  EXPECT_EQ(again->GetSpecialBuffItem(2), 0);
}

// The 20 is added to the text while the capsule is switched on: 5 shows as 25%, and 2.5 as 22.5%.
// The coin capsule is off and has no bonus, so it shows 0%.
TEST_F(PlayerNeedlesAndBuffsTest, CapsuleTextsAddTwentyWhileSwitchedOn) {
  player->SetXpBonus(5);
  player->SetShowXpCapsule(true);
  EXPECT_EQ(player->GetCapsuleXPText(), "25%");
  player->SetShowXpCapsule(false);
  EXPECT_EQ(player->GetCapsuleXPText(), "5%");
  player->SetStkTime(2.5f);
  player->SetShowStkTimeCapsule(true);
  EXPECT_EQ(player->GetCapsuleSTimeText(), "22.5%");
  EXPECT_EQ(player->GetCapsuleCoinText(), "0%");
}

// Adding capsules and switching one on change memory alone; a second model sees nothing until
// SaveCapsuleItemCoin stores both the count and the switch.
TEST_F(PlayerNeedlesAndBuffsTest, CapsulesAreKeptOnlyByTheirSavers) {
  player->AddCapsuleItemCoin(3);
  player->SetShowCoinCapsule(true);
  EXPECT_EQ(Start()->GetCoinCapsuleCount(), 0u);
  player->SaveCapsuleItemCoin();
  auto again = Start();
  EXPECT_EQ(again->GetCoinCapsuleCount(), 3u);
  EXPECT_TRUE(again->GetShowCoinCapsule());
}

TEST_F(PlayerNeedlesAndBuffsTest, SettersThatSaveAtOnceAndSettersThatDoNot) {
  player->SetFlagAdBoat(true);
  player->SetAdBoatTime(300);
  player->SetFlagOpenSecret(true);
  player->SetLureEffect(true);
  player->SetTurtleEffect(true);
  auto again = Start();
  EXPECT_TRUE(again->GetFlagAdBoat());
  // SetAdBoatTime does not save, so the 300 is lost while the flag set just before it is kept.
  EXPECT_EQ(again->GetAdBoatTime(), 0);
  EXPECT_TRUE(again->GetFlagOpenSecret());
  EXPECT_TRUE(again->GetLureEffect());
  EXPECT_TRUE(again->GetTurtleEffect());
  const DateTime end = UnbiasedDateTime::Now().AddSeconds(600);
  player->SetSecretOpenEndTimestamp(end);
  EXPECT_EQ(Start()->GetSecretOpenTime(), end);
}

TEST_F(PlayerNeedlesAndBuffsTest, FeedGoesToTheAquarium) {
  int feed = 10;
  // Both calls reach this one hook. SubFishFood passes a negative gain, so 10 + 5 - 2 leaves 13.
  PlayerModelHooks::Installed().addFishFood = [&](int gain) { feed += gain; };
  player->AddFishFood(5);
  player->SubFishFood(2);
  EXPECT_EQ(feed, 13);
}

}  // namespace
