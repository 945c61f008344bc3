/*
 * Checks how equipped items, aquarium and treasure buffs, upgrade counters, smelting options and
 * the special buff combine into tackle stats. LoadStats turns items, aquarium buffs and smelting
 * slots into base stats and per-kind sums; the buff getters then add up counters, treasures, sums
 * and the special buff when asked. Tests therefore set inputs first and call LoadStats before
 * reading a base stat. The remaining tests cover display texts, item names and the slot loaders.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelTest.h"
#include "data/bundle/eAbility.h"
#include "frame/localization/BF_Localization.h"

namespace {

class PlayerEquipmentTest : public ModelTest {
 protected:
  void SetUp() override { player = Start(); }
  std::vector<std::uint16_t>& Aquarium() { return player->PlayerBundle->AquaGroup.m_AquariumBuff; }
  std::vector<std::uint16_t>& Treasure() { return player->PlayerBundle->TreasureBookGroup.m_wTreasureBuff; }
  SmeltingGroupBundle& Smelting() { return player->PlayerBundle->SmeltingGroup; }
  float Data(int item, float tbl_item::*data) const { return static_cast<float>(Tables().GetTblItem(item).*data); }

  std::shared_ptr<PlayerViewModel> player;
};

// One set of equipped items and aquarium buffs with the five stats expected from it. The aquarium
// entries belong to rod, reel, lure and line, in that order.
struct StatCase {
  const char* name;
  int rod, reel, lure, line, boat;
  std::vector<std::uint16_t> aquarium;
  float rodDamage, reelSpeed, strikingDamage, lineLength, fishBlock;
};

TEST_F(PlayerEquipmentTest, StatsComeFromTheEquippedItemsAndTheAquariumIn16Bits) {
  // Items 1001 (rod 25), 2001 (reel 14.5), 3001 (lure 11), 4001 (line 146), 5001 (boat 5).
  const std::vector<StatCase> cases = {
      {"base items", 1000, 2000, 3000, 4000, 5000, {0, 0, 0, 0}, 10, 0, 5, 100, 0},
      {"better items", 1001, 2001, 3001, 4001, 5001, {0, 0, 0, 0}, 25, 14, 11, 146, 5},
      {"aquarium buffs add, the boat has none", 1001, 2001, 3001, 4001, 5001, {5, 3, 2, 10}, 30, 17, 13, 156, 5},
      {"a sum past 65535 wraps", 1001, 2000, 3000, 4001, 5000, {65535, 0, 0, 65530}, 24, 0, 5, 140, 0},
      {"an item without a row gives nothing", 1099, 2099, 3099, 4099, 5099, {1, 2, 3, 4}, 1, 2, 3, 4, 0},
  };
  for (const StatCase& c : cases) {
    SCOPED_TRACE(c.name);
    player->SetEquipRod(c.rod);
    player->SetEquipReel(c.reel);
    player->SetEquipLure(c.lure);
    player->SetEquipLine(c.line);
    player->SetEquipBoat(c.boat);
    Aquarium() = c.aquarium;
    // Must follow the setters and the aquarium change, as it computes the stats from both.
    player->LoadStats();
    EXPECT_FLOAT_EQ(player->GetRodDamage(), c.rodDamage);
    EXPECT_FLOAT_EQ(player->GetRollingRealSpeed(), c.reelSpeed);
    EXPECT_FLOAT_EQ(player->GetStrkingDamage(), c.strikingDamage);
    EXPECT_FLOAT_EQ(player->GetLineLength(), c.lineLength);
    EXPECT_FLOAT_EQ(player->GetFishBlock(), c.fishBlock);
  }
}

// Names one smelting slot through member pointers, so a single loop can fill the rod, reel, lure
// and line arrays. Kind, value and lock share the same slot index.
struct Option {
  std::vector<int> SmeltingGroupBundle::*kinds;
  std::vector<float> SmeltingGroupBundle::*values;
  std::vector<bool> SmeltingGroupBundle::*locks;
  int slot;
  eAbility kind;
  float value;
  bool locked;
};

// Options of one kind add up across different tackle. NoEscape is 2 on the rod plus 3 on the reel,
// giving 5, and Coin is 4 on the lure plus 6 on the line, giving 10. One slot in each pair is
// locked, which shows that a lock does not remove its value from the sum.
TEST_F(PlayerEquipmentTest, SmeltingSlotsSumPerKindWhateverTheLocks) {
  const Option rod{&SmeltingGroupBundle::m_wRodAbility, &SmeltingGroupBundle::m_wRodAbilityValue,
                   &SmeltingGroupBundle::m_wRodLock, 0, eAbility::NoEscape, 2, false};
  const std::vector<Option> options = {
      rod,
      {&SmeltingGroupBundle::m_wRealAbility, &SmeltingGroupBundle::m_wRealAbilityValue, &SmeltingGroupBundle::m_wRealLock,
       2, eAbility::NoEscape, 3, true},
      {&SmeltingGroupBundle::m_wLureAbility, &SmeltingGroupBundle::m_wLureAbilityValue, &SmeltingGroupBundle::m_wLureLock,
       1, eAbility::Coin, 4, true},
      {&SmeltingGroupBundle::m_wLineAbility, &SmeltingGroupBundle::m_wLineAbilityValue, &SmeltingGroupBundle::m_wLineLock,
       1, eAbility::Coin, 6, false},
      {&SmeltingGroupBundle::m_wLineAbility, &SmeltingGroupBundle::m_wLineAbilityValue, &SmeltingGroupBundle::m_wLineLock,
       0, eAbility::Atk, 7.5f, false},
      {&SmeltingGroupBundle::m_wRodAbility, &SmeltingGroupBundle::m_wRodAbilityValue, &SmeltingGroupBundle::m_wRodLock,
       2, eAbility::Xp, 1.25f, false},
      {&SmeltingGroupBundle::m_wLureAbility, &SmeltingGroupBundle::m_wLureAbilityValue, &SmeltingGroupBundle::m_wLureLock,
       2, eAbility::StkTime, 9, false},
      {&SmeltingGroupBundle::m_wRealAbility, &SmeltingGroupBundle::m_wRealAbilityValue, &SmeltingGroupBundle::m_wRealLock,
       0, eAbility::RealSpeed, 0.5f, false},
  };
  for (const Option& o : options) {
    (Smelting().*o.kinds)[o.slot] = static_cast<int>(o.kind);
    (Smelting().*o.values)[o.slot] = o.value;
    (Smelting().*o.locks)[o.slot] = o.locked;
  }
  player->LoadStats();
  EXPECT_FLOAT_EQ(Smelting().m_wUEscape, 5);
  EXPECT_FLOAT_EQ(player->GetCoinBonus(), 10);
  EXPECT_FLOAT_EQ(Smelting().m_wUAtk, 7.5f);
  EXPECT_FLOAT_EQ(player->GetXpBonus(), 1.25f);
  EXPECT_FLOAT_EQ(player->GetStkTime(), 9);
  EXPECT_FLOAT_EQ(Smelting().m_wURealSpeed, 0.5f);
  // No slot holds a line option, so this sum stays zero although two line slots are filled with
  // other kinds.
  EXPECT_FLOAT_EQ(Smelting().m_wULine, 0);
  // Sums and bonuses are stored as they are computed.
  auto again = Start();
  EXPECT_FLOAT_EQ(again->PlayerBundle->SmeltingGroup.m_wUEscape, 5);
  EXPECT_FLOAT_EQ(again->GetCoinBonus(), 10);
}

// Attack gets 100 per first treasure buff and 2 per counter step: 100 + 8, plus 1 from smelting.
// Reel speed gets 0.1 per step and 10 per buff: 1.5 + 20 + 2. Line gets 1 per step and 50 per
// buff: 3 + 100 + 4.
TEST_F(PlayerEquipmentTest, BonusPartsOfTheFourTackleStats) {
  Treasure() = {1, 2, 3, 2};
  player->SetPowerUpCounter(4);
  player->SetRealSpeedUpCounter(15);
  player->SetStrkingDamageCounter(5);
  player->SetLineUpCounter(3);
  // The sums are written directly and LoadStats is not called, because it would recompute them
  // from the empty slots.
  Smelting().m_wUAtk = 1;
  Smelting().m_wURealSpeed = 2;
  Smelting().m_wUStkDmg = 3;
  Smelting().m_wULine = 4;
  EXPECT_FLOAT_EQ(player->GetAttackBuffValue(), 100 + 8 + 1);
  EXPECT_FLOAT_EQ(player->GetReelSpeedBuffValue(), 1.5f + 20 + 2);
  EXPECT_FLOAT_EQ(player->GetStrikingDamageBuffValue(), 3 + 1 + 45);
  EXPECT_FLOAT_EQ(player->GetLineBuffValue(), 100 + 3 + 4);
  // The lure effect adds a flat 50 to striking damage on top of the other parts.
  player->SetLureEffect(true);
  EXPECT_FLOAT_EQ(player->GetStrikingDamageBuffValue(), 50 + 3 + 1 + 45);
}

struct BuffCase {
  const char* name;
  SpecialBuff type;
  bool on, secret;
  float attack, reel, line;
};

TEST_F(PlayerEquipmentTest, TheSpecialBuffAddsToItsOwnStatOnly) {
  // Attack and reel test only the type; the line also wants the buff on and no secret mode.
  const std::vector<BuffCase> cases = {
      {"rod", SpecialBuff::Rod, true, false, 200, 0, 0},
      {"reel", SpecialBuff::Reel, true, false, 0, 10, 0},
      {"line", SpecialBuff::Line, true, false, 0, 0, 30},
      {"line while off", SpecialBuff::Line, false, false, 0, 0, 0},
      {"line in secret mode", SpecialBuff::Line, true, true, 0, 0, 0},
      {"free needle", SpecialBuff::FreeNeedle, true, false, 0, 0, 0},
  };
  // Type, switch and secret mode are all set on each pass, so no case depends on the one before
  // it.
  for (const BuffCase& c : cases) {
    SCOPED_TRACE(c.name);
    player->SetSpecialBuffItem(c.type);
    player->SetOnSpecialBuff(c.on);
    player->IsSecretMode(c.secret);
    EXPECT_FLOAT_EQ(player->GetAttackBuffValue(), c.attack);
    EXPECT_FLOAT_EQ(player->GetReelSpeedBuffValue(), c.reel);
    EXPECT_FLOAT_EQ(player->GetLineBuffValue(), c.line);
  }
}

// Attack looks at the buff's type and not at the switch, so switching the buff off would not be
// enough. EndSpecialBuff also clears the item, sets the type to Max and puts the time back to 300.
TEST_F(PlayerEquipmentTest, AnExpiredRodBuffAddsNoAttack) {
  player->SetSpecialBuffItem(SpecialBuff::Rod);
  player->SetOnSpecialBuff(true);
  ASSERT_FLOAT_EQ(player->GetAttackBuffValue(), 200);
  player->EndSpecialBuff();
  EXPECT_FLOAT_EQ(player->GetAttackBuffValue(), 0);
  EXPECT_EQ(player->GetSpecialBuffItem(1), 0);  // the fight reads the items themselves
  EXPECT_EQ(player->GetSpecialBuffType(), SpecialBuff::Max);
  EXPECT_FALSE(player->GetOnSpecialBuff());
  EXPECT_EQ(player->GetSpecialBuffTime(), 300);
}

// The interval is 1000 minus the reel parts, divided by 1000. Outside, reel 14 + aquarium 20 = 34,
// plus 1 from the counter and 10 from the treasure, gives 955 / 1000 = 0.955. In secret mode the
// 20 is left out, giving 975 / 1000 = 0.975.
TEST_F(PlayerEquipmentTest, AttackIntervalLeavesTheAquariumReelBuffOutInSecretMode) {
  player->SetEquipReel(2001);
  Aquarium() = {0, 20, 0, 0};
  player->LoadStats();
  player->SetRealSpeedUpCounter(10);
  Treasure() = {0, 1, 0, 0};
  const float outside = player->GetAttackSpeed();
  EXPECT_FLOAT_EQ(outside, (1000 - (34 + 1.0f + 10)) / 1000);
  player->IsSecretMode(true);
  EXPECT_FLOAT_EQ(player->GetAttackSpeed(), (1000 - (14 + 1.0f + 10)) / 1000);
  // Getting the interval also leaves the result in the bundle.
  EXPECT_FLOAT_EQ(player->PlayerBundle->PlayerGroup.m_attackSpeed, player->GetAttackSpeed());
}

// Rod, reel, lure and line must all be above their base items. The boat does not count, so its
// base item 5000 leaves smelting open.
TEST_F(PlayerEquipmentTest, SmeltingOpensOnceNoBaseTackleIsEquipped) {
  EXPECT_FALSE(player->GetSmeltingOpen());
  player->SetEquipRod(1001);
  EXPECT_FALSE(player->GetSmeltingOpen());
  player->SetEquipReel(2001);
  player->SetEquipLure(3001);
  player->SetEquipLine(4001);
  EXPECT_TRUE(player->GetSmeltingOpen());
  player->SetEquipBoat(5000);
  EXPECT_TRUE(player->GetSmeltingOpen());
}

TEST_F(PlayerEquipmentTest, LabelsInMetresOrYards) {
  Treasure() = {0, 0, 0, 2};
  player->SetLineUpCounter(3);
  player->SetLineLength(50);
  player->SetUSAUnit(false);
  // Length 50 plus a buff of 103, of which 100 comes from two treasure buffs and 3 from the
  // counter.
  EXPECT_EQ(player->GetLineValueText(), "153.00m");
  EXPECT_EQ(player->GetLineBuffValueText(), "(+103.00m)");
  player->SetUSAUnit(true);
  // The same 153 metres at about 1.0936 yards each; the unit changes the text and not the stored
  // length.
  EXPECT_EQ(player->GetLineValueText(), "167.32yd");
  player->SetRodDamage(25);
  player->SetPowerUpCounter(1);
  // Damage 25 plus 2 for one counter step, written without decimals.
  EXPECT_EQ(player->GetAttackValueText(), "27");
  EXPECT_EQ(player->GetAttackBuffValueText(), "(+2)");
  player->SetRealSpeedUpCounter(12345);
  EXPECT_EQ(player->GetReelSpeedBuffValueText(), "(+1,234.50%)");
  player->PlayerBundle->SmeltingGroup.m_wUEscape = 2.5f;
  player->SetFishBlock(5);
  // The boat's 5 and the smelting sum of 2.5 are added just for the text.
  EXPECT_EQ(player->GetFishBlockText(), "7.5%");
}

TEST_F(PlayerEquipmentTest, ItemNamesComeFromTheTableTextsInThePlayersLanguage) {
  BaseFrame::BF_Localization& texts = BaseFrame::BF_Localization::Instance();
  texts.Init();
  texts.SetCurrentLanguage("English");
  EXPECT_EQ(player->GetRodName(), "Rod Lv.0");
  // The name is looked up when asked for, so a language change shows without building a new model.
  texts.SetCurrentLanguage("Korean");
  EXPECT_EQ(player->GetRodName(), "낚싯대 Lv.0");
  player->SetEquipRod(1099);  // no row: the name of row 0 is no term, so its key shows
  EXPECT_EQ(player->GetRodName(), "tbl_item_0");
}

TEST_F(PlayerEquipmentTest, SlotLoadersTakeSlotsZeroToTwo) {
  Smelting().m_wRodAbility[1] = 3;
  player->SaveRodAbility();
  // Cleared in memory after saving, so the 3 read next can only come from the store. The loader
  // returns it and also writes it back into the array.
  Smelting().m_wRodAbility[1] = 0;
  EXPECT_EQ(player->LoadRodAbility(1), 3);
  EXPECT_EQ(Smelting().m_wRodAbility[1], 3);
  EXPECT_THROW(player->LoadRodAbility(3), std::out_of_range);
  EXPECT_THROW(player->LoadLineLock(-1), std::out_of_range);
}

}  // namespace
