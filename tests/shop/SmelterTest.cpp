/*
 * Checks the rules for re-rolling gear options: the draw of a grade, the coin prices, the locks,
 * the range of the rolled values and the texts shown for them. The fixture equips one item of each
 * kind, and the tests call Smelter with the player, a kind number (1 rod, 2 reel, 3 lure, 4 line)
 * and, for locks, a slot counted from 1. Results are read through SmeltingKind, a view of the
 * player's smelting data, and in places through Load calls that read what was stored. The tests
 * that loop over many draws seed the generator first, so their draws repeat.
 */
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "GearFixture.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Random.h"
#include "model/NumberText.h"
#include "model/PlayerViewModel.h"
#include "shop/Smelter.h"
#include "shop/SmeltingKind.h"
#include "shop/SmeltingTexts.h"

namespace {

class SmelterTest : public GearFixture {
 protected:
  SmelterTest() {
    Player().SetEquipRod(1007);
    Player().SetEquipReel(2012);
    Player().SetEquipLure(3001);
    Player().SetEquipLine(4032);
  }
  // The view shares the player's arrays: a test can set up a case by writing to rod.types, and a
  // view taken before a re-roll shows the new options after it.
  SmeltingKind Rod() { return SmeltingKind::Of(Player().PlayerBundle->SmeltingGroup, 1); }
  // AddCoin takes a difference, which is negative when the purse must shrink, as from 3,000 to
  // 2,999.
  void SetCoins(int coins) { Player().AddCoin(coins - Player().GetCoin()); }
  static const BF_Table& Tables() { return BF_Table::Instance(); }
};

TEST_F(SmelterTest, GradesFollowTheTablesWeights) {
  // The four bands of the first section carry the weights of grades 0 to 3.
  std::array<double, Smelter::kGrades> weights{};
  double total = 0;
  for (int grade = 0; grade < Smelter::kGrades; ++grade) {
    weights[grade] = Tables().GetTemplate(1, static_cast<std::uint16_t>(grade)).wProbability;
    total += weights[grade];
  }
  ASSERT_DOUBLE_EQ(total, 100);
  eng::Random::InitState(20261231);
  constexpr int kDraws = 200000;
  std::array<int, Smelter::kGrades> seen{};
  for (int i = 0; i < kDraws; ++i) ++seen[Smelter::Probability()];
  double chiSquare = 0;
  for (int grade = 0; grade < Smelter::kGrades; ++grade) {
    // A weight of 10 in 100 would expect 20,000 of the 200,000 draws. The squared deviation is
    // divided by this number, so a grade's weight must be above zero.
    const double expected = kDraws * weights[grade] / total;
    chiSquare += (seen[grade] - expected) * (seen[grade] - expected) / expected;
  }
  EXPECT_LT(chiSquare, 16.27);  // three degrees of freedom, p = 0.001
}

TEST_F(SmelterTest, LockedOptionsNeverChangeAndTypesStayDistinct) {
  // One lock at 10,000 and 2,000 re-rolls at 2,000 each come to 4,010,000 coins, so the loop
  // cannot run out of money.
  SetCoins(100000000);
  SmeltingKind rod = Rod();
  rod.types = {3, 0, 0};
  rod.values = {4.5f, 0, 0};
  ASSERT_EQ(Smelter::ToggleLock(Player(), 1, 1), Smelter::Result::Done);
  eng::Random::InitState(7);
  for (int run = 0; run < 2000; ++run) {
    // This has to be a copy, because the re-roll changes rod.types in place.
    const std::vector<int> before = rod.types;
    const int coins = Player().GetCoin();
    ASSERT_EQ(Smelter::Reroll(Player(), 1, Tables()), Smelter::Result::Done);
    EXPECT_EQ(Player().GetCoin(), coins - 2000);
    ASSERT_EQ(rod.types[0], 3);
    ASSERT_EQ(rod.values[0], 4.5f);
    const std::set<int> distinct(rod.types.begin(), rod.types.end());
    ASSERT_EQ(distinct.size(), 3u) << run;
    ASSERT_NE(rod.types[1], before[1]) << run;
    ASSERT_NE(rod.types[2], before[2]) << run;
    // The second option's new type must be absent from all three old ones, not just from its own
    // slot. The third is only held to differ from its own old type.
    ASSERT_NE(std::count(before.begin(), before.end(), rod.types[1]), 1) << run;
    for (int i = 1; i < 3; ++i) ASSERT_TRUE(rod.types[i] >= 1 && rod.types[i] <= 8);
  }
}

TEST_F(SmelterTest, TwoLocksCostThreeThousandAndLeaveOnlyTheThirdOption) {
  SetCoins(23000);
  SmeltingKind rod = Rod();
  rod.types = {1, 2, 3};
  rod.values = {10, 2, 3};
  Smelter::ToggleLock(Player(), 1, 1);
  Smelter::ToggleLock(Player(), 1, 2);
  EXPECT_EQ(Player().GetCoin(), 3000);
  // The 3,000 coins left would not pay for a lock, yet the answer is Done and not NoMoney: the
  // last open option is left open whatever the purse holds.
  EXPECT_EQ(Smelter::ToggleLock(Player(), 1, 3), Smelter::Result::Done);
  EXPECT_FALSE(rod.locks[2]);  // one option always stays open
  // The base price of 1,000 plus 1,000 for each of two locks makes 3,000, so this is one coin
  // short.
  SetCoins(2999);
  EXPECT_EQ(Smelter::Reroll(Player(), 1, Tables()), Smelter::Result::NoMoney);
  EXPECT_EQ(rod.types[2], 3);
  SetCoins(3000);
  EXPECT_EQ(Smelter::Reroll(Player(), 1, Tables()), Smelter::Result::Done);
  EXPECT_EQ(Player().GetCoin(), 0);
  EXPECT_EQ((std::vector<int>{rod.types[0], rod.types[1]}), (std::vector<int>{1, 2}));
  EXPECT_NE(rod.types[2], 3);
  // Unlocking is free and makes the next re-roll 1,000 cheaper.
  EXPECT_EQ(Smelter::ToggleLock(Player(), 1, 2), Smelter::Result::Done);
  EXPECT_EQ(Player().GetCoin(), 0);
  EXPECT_EQ(Smelter::RerollCost(Rod().LockCount()), 2000);
  // LoadRodLock counts slots from 0 and ToggleLock from 1, so the slot 2 just unlocked is index 1
  // here.
  EXPECT_FALSE(Player().LoadRodLock(1));  // stored
  EXPECT_TRUE(Player().LoadRodLock(0));
}

TEST_F(SmelterTest, ALockCostsTenThousandCoins) {
  SetCoins(9999);
  EXPECT_EQ(Smelter::ToggleLock(Player(), 2, 1), Smelter::Result::NoMoney);
  EXPECT_EQ(SmeltingKind::Of(Player().PlayerBundle->SmeltingGroup, 2).LockCount(), 0);
  EXPECT_EQ(Player().GetCoin(), 9999);
  SetCoins(10000);
  EXPECT_EQ(Smelter::ToggleLock(Player(), 2, 1), Smelter::Result::Done);
  EXPECT_EQ(Player().GetCoin(), 0);
}

TEST_F(SmelterTest, SectionsStepEveryFiveLevels) {
  // From level 1 up the cases fit level / 5 * 4 + 1 in whole numbers: level 7 gives 5 and level 32
  // gives 25. Level 0 gives 0, and an id below the rod's 1000 gives 25.
  const std::vector<std::pair<int, int>> cases = {{1000, 0},  {1001, 1},  {1004, 1},  {1005, 5},  {1007, 5},
                                                  {1009, 5},  {1010, 9},  {1015, 13}, {1020, 17}, {1025, 21},
                                                  {1029, 21}, {1030, 25}, {1032, 25}, {999, 25}};
  for (const auto& [id, section] : cases) EXPECT_EQ(Smelter::Section(id, 1), section) << id;
  EXPECT_EQ(Smelter::Section(4012, 4), 9);
}

TEST_F(SmelterTest, ALevelSevenItemRollsInBandsFiveToEight) {
  SetCoins(100000000);
  const float low = Tables().GetTemplate(1, 5).m_wMin;
  const float high = Tables().GetTemplate(1, 8).m_wMax;
  eng::Random::InitState(99);
  for (int run = 0; run < 500; ++run) {
    Smelter::Reroll(Player(), 1, Tables());
    SmeltingKind rod = Rod();
    for (int i = 0; i < 3; ++i) {
      const int type = rod.types[i];
      const float min = Tables().GetTemplate(static_cast<std::uint16_t>(type), 5).m_wMin;
      const float max = Tables().GetTemplate(static_cast<std::uint16_t>(type), 8).m_wMax;
      // Rounding to hundredths can carry a value up to 0.005 past the end of its band.
      ASSERT_GE(rod.values[i], min - 0.005f) << type;
      ASSERT_LE(rod.values[i], max + 0.005f) << type;
      ASSERT_EQ(rod.values[i], Smelter::Hundredths(rod.values[i]));
    }
  }
  const auto text = SmeltingTexts::OptionText(1, 21.5f, 5, Tables());
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "Common_Title_Attack_M +21.5\nSmelt_Min" + NumberText::General(low) + " ~ " +
                       NumberText::General(high) + "Smelt_Max");
}

TEST_F(SmelterTest, ARerollAddsTheOptionsToTheStatsAndClearsTheUpgradeMark) {
  SetCoins(1000);
  auto& smelting = Player().PlayerBundle->SmeltingGroup;
  smelting.m_wLineAbility = {1, 4, 0};
  smelting.m_wLineAbilityValue = {7.25f, 30, 0};
  // The line's two locks must not raise the price of the rod's re-roll: 1,000 coins are enough,
  // and none are left.
  smelting.m_wLineLock = {true, true, false};
  smelting.m_flagUpgradeRod = true;
  Player().PlayerBundle->SmeltingGroup.m_wLineLock = {true, true, false};
  eng::Random::InitState(3);
  // The rod re-roll: its new attack options join the line's locked one.
  ASSERT_EQ(Smelter::Reroll(Player(), 1, Tables()), Smelter::Result::Done);
  // The expected totals start from the line's options, 7.25 attack (type 1) and 30 line (type 4),
  // and gain whatever the rod rolls of the same types.
  float attack = 7.25f;
  float line = 30;
  SmeltingKind rod = Rod();
  for (int i = 0; i < 3; ++i) {
    if (rod.types[i] == 1) attack += rod.values[i];
    if (rod.types[i] == 4) line += rod.values[i];
  }
  EXPECT_FLOAT_EQ(smelting.m_wUAtk, attack);
  EXPECT_FLOAT_EQ(smelting.m_wULine, line);
  EXPECT_FLOAT_EQ(Player().LoadUAtk(), attack);
  EXPECT_FALSE(smelting.m_flagUpgradeRod);
  EXPECT_FALSE(Player().LoadUpgradeRod());
  EXPECT_EQ(Player().LoadRodAbility(0), rod.types[0]);
  EXPECT_EQ(Player().GetCoin(), 0);
}

TEST_F(SmelterTest, ValuesRoundToHundredthsWithHalvesToEven) {
  // 0.125 and 0.375 are exact in binary, so these are true halves: 12.5 goes down to 12 and 37.5
  // up to 38.
  EXPECT_FLOAT_EQ(Smelter::Hundredths(0.125f), 0.12f);
  EXPECT_FLOAT_EQ(Smelter::Hundredths(0.375f), 0.38f);
  EXPECT_FLOAT_EQ(Smelter::Hundredths(12.3456f), 12.35f);
}

TEST_F(SmelterTest, SlotLabelsByType) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "Smelt_Smelting_Possible"},
      {1, "Common_Title_Attack_M +12.5"},
      {4, "Common_Title_Fishing_Line_M +12.5m"},
      {5, "Common_Title_Block_Escaping_Fish_M +12.5%"},
      {7, "Xp +12.5%"},
      {8, "Coin +12.5%"},
  };
  // A missing label becomes "-", so it shows up as an ordinary mismatch in the test's output.
  for (const auto& [type, text] : cases) EXPECT_EQ(SmeltingTexts::SlotLabel(type, 12.5f).value_or("-"), text);
  EXPECT_FALSE(SmeltingTexts::SlotLabel(9, 1).has_value());
}

TEST_F(SmelterTest, AShortArrayFromASaveIsMadeThreeLong) {
  Player().PlayerBundle->SmeltingGroup.m_wLureAbility = {2};
  Player().PlayerBundle->SmeltingGroup.m_wLureLock = {};
  const SmeltingKind lure = SmeltingKind::Of(Player().PlayerBundle->SmeltingGroup, 3);
  EXPECT_EQ(lure.types, (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(lure.LockCount(), 0);
}

}  // namespace
