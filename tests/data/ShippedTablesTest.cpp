/*
 * Holds the shipped data tables to the assumptions of the game code, so that a bad edit to a table
 * fails here with the table and row named. The suite loads the tables once through Resources, and
 * the tests only read them, through a const reference, so their order does not matter. Most tests
 * walk one table for gaps, ranges and rising values; others follow links between tables, such as
 * fish to maps, fish book to fish and quest to quest. Lookups of an absent row are recognised by
 * hasValue being false.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "data/define/Define.h"
#include "data/tables/BF_Table.h"
#include "engine/services/Resources.h"

namespace {

// Loads the tables the game ships and checks what the game code relies on; every
// failure names the table and the row.
class ShippedTables : public testing::Test {
 protected:
  // Runs once for the whole suite, not per test, which spares loading the tables again each time.
  // The loader turns a table name into its text, and Init must follow before anything is looked
  // up.
  static void SetUpTestSuite() {
    tables = new BF_Table([](const std::string& name) { return eng::Resources::LoadText(name); });
    tables->Init();
  }
  static void TearDownTestSuite() {
    delete tables;
    tables = nullptr;
  }
  // Valid only between SetUpTestSuite and TearDownTestSuite; outside them the pointer is null.
  static const BF_Table& T() { return *tables; }
  static std::string Row(const char* table, int key) { return std::string(table) + " row " + std::to_string(key); }

  static inline BF_Table* tables = nullptr;
};

// Whether a fish is wild is read from its resource path alone, so renaming a resource can change
// the answer.
bool IsWild(const tbl_fishInfo& fish) { return fish.szResourcePath.find("2s9") != std::string::npos; }

TEST_F(ShippedTables, LoadWholeAndComplete) {
  EXPECT_EQ(T().tableCount, -1);
  EXPECT_TRUE(T().IsTableComplete());
  // The amount is one less than the treasure rows, so 48 stands for 49 rows, the least that
  // BoatsAndTreasures accepts.
  EXPECT_EQ(T().m_treasureAmount, 48);
  for (std::size_t size : {T().GetTbl5FishingReward().size(), T().GetTblBuff().size(), T().GetTblPackage().size(),
                           T().GetTblQuestReward().size(), T().GetTblTreasure().size()}) {
    EXPECT_GT(size, 0u) << "a table nobody reads still ships with rows";
  }
}

TEST_F(ShippedTables, UserLevelsRunFromOneTo110WithRisingTotals) {
  ASSERT_EQ(T().GetTblUser().size(), 110u);
  int level = 0;
  // A default row stands in for level 0, so level 1 goes through the same comparisons as the rest.
  tbl_user previous;
  for (const auto& [key, row] : T().GetTblUser()) {
    ++level;
    EXPECT_EQ(key, level) << Row("tbl_user", key) << ": levels out of order";
    EXPECT_EQ(row.level, key) << Row("tbl_user", key);
    EXPECT_GT(row.exp_total, previous.exp_total) << Row("tbl_user", key) << ": exp_total must rise";
    // The span must agree with the totals: if level 1 ends at 10 and level 2 at 30, level 2's own
    // exp has to be 20.
    EXPECT_EQ(row.exp, row.exp_total - previous.exp_total) << Row("tbl_user", key) << ": exp is the level's span";
    EXPECT_GE(row.strength, previous.strength) << Row("tbl_user", key);
    EXPECT_GE(row.attack, previous.attack) << Row("tbl_user", key);
    EXPECT_GE(row.nMax_Niddle_Amount, previous.nMax_Niddle_Amount) << Row("tbl_user", key);
    EXPECT_GE(row.nReward_Money_Amounts, 0) << Row("tbl_user", key);
    previous = row;
  }
  // Ties the table to the constants in Define: changing the highest level or its experience in one
  // place only fails here.
  EXPECT_EQ(T().GetTblUser(Define::PLAYER_MAX_LEVEL).exp_total, Define::PLAYER_MAX_EXP);
  EXPECT_GT(T().GetTblUser(1).nMax_Niddle_Amount, 0) << "a new player's needles";
  EXPECT_EQ(T().GetTblUser(1).attack, 1);
  EXPECT_EQ(T().GetTblUser(1).strength, 10);
}

TEST_F(ShippedTables, ThirteenMapsWithRisingRecommendedLevels) {
  ASSERT_EQ(static_cast<int>(T().GetTblMap().size()), Define::MAXMAP);
  int expected = 0, previousLevel = 0;
  for (const auto& [key, map] : T().GetTblMap()) {
    // With the size fixed above, counting along shows the ids to be 1 up to MAXMAP without gaps,
    // which loops over map ids rely on.
    EXPECT_EQ(key, ++expected) << Row("tbl_map", key);
    EXPECT_GT(map.level, previousLevel) << Row("tbl_map", key) << ": recommended levels must rise";
    EXPECT_LE(map.level, Define::PLAYER_MAX_LEVEL) << Row("tbl_map", key);
    EXPECT_GT(map.reward, 0) << Row("tbl_map", key);
    EXPECT_FALSE(map.name.empty()) << Row("tbl_map", key);
    previousLevel = map.level;
  }
  EXPECT_EQ(T().GetTblMap(1).level, 1);
}

TEST_F(ShippedTables, SinglePlayerFishFillEveryMapsDraws) {
  int expectedId = 0;
  for (const auto& [key, fish] : T().GetTblFishInfo()) {
    // Ids from 1000 up belong to multiplayer fish, which have a test of their own.
    if (fish.fishID >= 1000) continue;
    EXPECT_EQ(fish.fishID, ++expectedId) << Row("tbl_fishInfo", key) << ": single-player ids run from 1 without gaps";
    EXPECT_TRUE(T().GetTblMap(fish.nMap_ID).hasValue) << Row("tbl_fishInfo", key) << ": no such map";
    EXPECT_GE(fish.nRarity, 1) << Row("tbl_fishInfo", key);
    EXPECT_LE(fish.nRarity, 5) << Row("tbl_fishInfo", key);
    EXPECT_GT(fish.flength, 0) << Row("tbl_fishInfo", key);
    // ScaleForLength returns no value for a length outside its bands, so such a fish would have no
    // scale.
    EXPECT_TRUE(BF_Table::ScaleForLength(fish.flength).has_value()) << Row("tbl_fishInfo", key) << ": flength beyond the scale bands";
    EXPECT_GT(fish.nHp, 0) << Row("tbl_fishInfo", key);
    EXPECT_GT(fish.wReward_Exp, 0) << Row("tbl_fishInfo", key);
    EXPECT_GT(fish.wReward_Coin, 0) << Row("tbl_fishInfo", key);
    EXPECT_GE(fish.wDexterity, 1) << Row("tbl_fishInfo", key);
    EXPECT_GE(fish.level, 1) << Row("tbl_fishInfo", key);
    EXPECT_FALSE(fish.szResourcePath.empty()) << Row("tbl_fishInfo", key);
  }
  // Single-player ids lie below 1000 and multiplayer ids are 1000 plus a map id, so they begin at
  // 1001 and leave 1000 in between.
  EXPECT_FALSE(T().GetTblFishInfo(1000).hasValue) << "fish 1000 would be in no list";
  for (int map = 1; map <= Define::MAXMAP; ++map) {
    for (std::uint8_t rarity = 1; rarity <= 5; ++rarity) {
      bool ordinary = false;
      // Wild fish may be in this list, but they must not be the only ones: one ordinary fish per
      // map and rarity is enough to set the flag.
      for (const tbl_fishInfo& fish : T().GetListRareWild(rarity, map)) ordinary = ordinary || !IsWild(fish);
      EXPECT_TRUE(ordinary) << "tbl_map row " << map << " has no fish of rarity " << int(rarity) << " that is not wild";
      EXPECT_FALSE(T().GetListRare(rarity, map).empty()) << "map " << map << ", rarity " << int(rarity);
    }
    const std::vector<tbl_fishInfo> challenge = T().GetChallenge(map);
    // Has to be an ASSERT, since front() on an empty vector is undefined. It ends the test at the
    // first map that fails.
    ASSERT_FALSE(challenge.empty()) << "map " << map << " has no challenge fish";
    EXPECT_FALSE(IsWild(challenge.front())) << "map " << map << ": the challenge fish is the first rarity-4 fish";
  }
}

TEST_F(ShippedTables, FishMatchTheirMapsLevelAndStrength) {
  for (const auto& [key, fish] : T().GetTblFishInfo()) {
    if (fish.fishID >= 1000) continue;
    const tbl_map map = T().GetTblMap(fish.nMap_ID);
    const tbl_map next = T().GetTblMap(fish.nMap_ID + 1);
    EXPECT_GE(fish.level, map.level) << Row("tbl_fishInfo", key) << ": below its map's level";
    // The next map's level is the upper bound, inclusive. With maps at levels 1 and 5, fish of the
    // first may be level 1 to 5. The last map has no next one, so its own level plus 10 is used.
    EXPECT_LE(fish.level, next.hasValue ? next.level : map.level + 10) << Row("tbl_fishInfo", key) << ": above its map's band";
    // The line pull grows with the strength gap times the map id: a fish much stronger
    // than a player of the map's level would always run the line out.
    EXPECT_LE(fish.wStrength, T().GetTblUser(map.level).strength + 4) << Row("tbl_fishInfo", key);
  }
}

TEST_F(ShippedTables, FishTheCodeNamesExist) {
  EXPECT_TRUE(T().GetTblFishInfo(24).hasValue) << "fish 24 stands in for a missing fish";
  // The ids go in pairs 11 apart, from 10 and 11 up to 87 and 88.
  for (int id : {10, 11, 21, 22, 32, 33, 43, 44, 54, 55, 65, 66, 76, 77, 87, 88}) {
    EXPECT_TRUE(T().GetTblFishInfo(id).hasValue) << "first-catch achievement fish " << id;
  }
  // Again steps of 11, here from 10 to 109. A boss must be of rarity 5 and must not be wild, so
  // reordering the fish rows can break this even when no row is lost.
  for (int id : {10, 21, 32, 43, 54, 65, 76, 87, 98, 109}) {
    const tbl_fishInfo boss = T().GetTblFishInfo(id);
    EXPECT_EQ(boss.nRarity, 5) << Row("tbl_fishInfo", id) << ": the full-screen-ad boss fish";
    EXPECT_FALSE(IsWild(boss)) << Row("tbl_fishInfo", id);
  }
}

TEST_F(ShippedTables, MultiplayerFishNameARealMapAndSkipTheSecretRarity) {
  const std::vector<tbl_fishInfo> multi = T().GetListMulti();
  ASSERT_FALSE(multi.empty());
  for (const tbl_fishInfo& fish : multi) {
    // The map is worked out from the id: fish 1004 belongs to map 4. The check further down makes
    // the row's own map column agree with that.
    EXPECT_TRUE(T().GetTblMap(fish.fishID - 1000).hasValue) << Row("tbl_fishInfo", fish.fishID) << ": id less 1000 is no map";
    EXPECT_NE(fish.nRarity, 3) << Row("tbl_fishInfo", fish.fishID) << ": the secret draw takes every rarity-3 fish";
    EXPECT_EQ(fish.nMap_ID, fish.fishID - 1000) << Row("tbl_fishInfo", fish.fishID);
  }
  // Looks at the same rule from the other side: the secret draw selects by rarity without regard
  // to the id, so a multiplayer fish of rarity 3 would turn up in it.
  for (const tbl_fishInfo& fish : T().GetSecretList(3)) {
    EXPECT_LT(fish.fishID, 1000) << Row("tbl_fishInfo", fish.fishID);
  }
}

TEST_F(ShippedTables, FishBookHasOneEntryPerSinglePlayerFish) {
  std::map<int, int> perMap;
  std::set<int> listed;
  for (const auto& [key, entry] : T().GetTblFishBook()) {
    const tbl_fishInfo fish = T().GetTblFishInfo(entry.fishID);
    EXPECT_TRUE(fish.hasValue && fish.fishID < 1000) << Row("tbl_fishBook", key) << ": not a single-player fish";
    EXPECT_EQ(entry.nMap_ID, fish.nMap_ID) << Row("tbl_fishBook", key);
    // insert reports false in second when the id is already there, which is how a duplicate is
    // caught.
    EXPECT_TRUE(listed.insert(entry.fishID).second) << Row("tbl_fishBook", key) << ": fish listed twice";
    // A map's counter starts at 0 when first touched, so the increment comes before the comparison
    // and the twelfth entry of a map fails.
    EXPECT_LE(++perMap[entry.nMap_ID], 11) << Row("tbl_fishBook", key) << ": more than 11 entries on its map";
    EXPECT_GT(entry.nReward_Value_1, 0) << Row("tbl_fishBook", key);
    EXPECT_LT(entry.nReward_Value_1, entry.nReward_Value_2) << Row("tbl_fishBook", key);
    EXPECT_LT(entry.nReward_Value_2, entry.nReward_Value_3) << Row("tbl_fishBook", key);
  }
  // The first loop shows that each entry has a fish; this one shows that each single-player fish
  // has an entry. Only together do they make the match one to one.
  for (const auto& [key, fish] : T().GetTblFishInfo()) {
    if (fish.fishID < 1000) {
      EXPECT_TRUE(listed.count(fish.fishID)) << Row("tbl_fishInfo", key) << ": not in the fish book";
    }
  }
}

TEST_F(ShippedTables, TackleChainsAreWholeWithRisingPricesAndStats) {
  // regex_match needs the whole name to fit, so a path separator, a dot or a leading digit is
  // refused.
  const std::regex spriteName("[A-Za-z][A-Za-z0-9_]*");
  for (int kind = 1; kind <= 4; ++kind) {
    const std::vector<tbl_item> chain = T().GetItemListByType(kind);
    ASSERT_EQ(chain.size(), 33u) << "kind " << kind << " has levels 0 to 32";
    for (std::size_t level = 0; level < chain.size(); ++level) {
      const tbl_item& item = chain[level];
      // The id is the kind times 1000 plus the level: level 5 of kind 3 is 3005. A missing or
      // misplaced row shifts the rest and shows here.
      EXPECT_EQ(item.index, kind * 1000 + static_cast<int>(level)) << Row("tbl_item", item.index);
      EXPECT_TRUE(std::regex_match(item.szItemIconPath, spriteName)) << Row("tbl_item", item.index) << ": icon";
      // Level 0 has nothing below it to compare with.
      if (level == 0) continue;
      const tbl_item& below = chain[level - 1];
      EXPECT_GT(item.nPrice_Cost, below.nPrice_Cost) << Row("tbl_item", item.index) << ": price must rise";
      // Each kind keeps its stat in its own column, so only that column has to rise; the others
      // are not looked at.
      const bool stronger = kind == 1 ? item.wData1 > below.wData1
                            : kind == 2 ? item.wData2 > below.wData2
                            : kind == 3 ? item.wData3 > below.wData3
                                        : item.wData4 > below.wData4;
      EXPECT_TRUE(stronger) << Row("tbl_item", item.index) << ": its stat must rise";
    }
  }
  EXPECT_EQ(T().GetItemListByType(1).back().index, Define::MAX_ROD_INDEX);
  // At a speed of 1000 the interval would be zero, and beyond that negative. Reel speeds rise
  // along the chain, as checked above, so the limit on the last reel covers those before it.
  EXPECT_LT(T().GetTblItem(2000).wData2, 1000.0f) << "the reel speed sets the attack interval (1000 - speed) / 1000";
  EXPECT_LT(T().GetItemListByType(2).back().wData2, 1000.0f);
}

TEST_F(ShippedTables, BoatsAndTreasures) {
  const std::vector<tbl_item> boats = T().GetItemListByType(5);
  ASSERT_EQ(boats.size(), 7u);
  for (std::size_t n = 0; n < boats.size(); ++n) {
    EXPECT_EQ(boats[n].index, 5000 + static_cast<int>(n)) << Row("tbl_item", boats[n].index);
    // The stat follows from the position: the first boat has 0, the fourth 15 and the seventh 30.
    EXPECT_EQ(boats[n].wData5, 5 * static_cast<int>(n)) << Row("tbl_item", boats[n].index) << ": the shop shows 5 per boat";
    if (n > 0) {
      EXPECT_GT(boats[n].nPrice_Cost, boats[n - 1].nPrice_Cost) << Row("tbl_item", boats[n].index);
    }
  }
  const std::vector<tbl_item> treasures = T().GetItemListByType(BF_Table::kTreasureItemType);
  ASSERT_GE(treasures.size(), 49u);
  for (std::size_t n = 0; n < treasures.size(); ++n) {
    EXPECT_EQ(treasures[n].index, 6000 + static_cast<int>(n)) << Row("tbl_item", treasures[n].index) << ": treasures in order";
    // The first treasure row may have "null" as its icon; it is also the row left out of the
    // treasure amount.
    if (n > 0) {
      EXPECT_NE(treasures[n].szItemIconPath, "null") << Row("tbl_item", treasures[n].index);
    }
  }
}

TEST_F(ShippedTables, AdShopTimeAndNeedlePacks) {
  // Names and amounts are in row order, and rows count from 1, hence the index - 1. The names
  // serve only the failure messages.
  const char* const names[] = {"coin", "needle", "strike-time capsule", "XP capsule", "coin capsule", "M-coin", "feed"};
  const int amounts[] = {900, 3, 2, 2, 2, 2, 2};
  ASSERT_EQ(T().GetTblAdshop().size(), 7u);
  for (int index = 1; index <= 7; ++index) {
    const tbl_adShop row = T().GetTblAdshop(index);
    EXPECT_TRUE(row.hasValue) << Row("tbl_adShop", index) << " (" << names[index - 1] << ")";
    EXPECT_EQ(row.nItem_Amounts, amounts[index - 1]) << Row("tbl_adShop", index) << ": the shop's label says so";
    EXPECT_GE(row.nAd_View_Max_Counts, 1u) << Row("tbl_adShop", index);
  }
  EXPECT_EQ(T().GetTblTime(1).type, 1);
  EXPECT_FLOAT_EQ(T().GetTblTime(1).fCool_Time, 600.0f) << "tbl_time row 1: the needle recharge";
  EXPECT_EQ(T().GetTblTime(2).type, 2) << "tbl_time row 2: the free feed";
  // Prices and needle counts belong together by position. The price per needle falls with the size
  // of the pack, from 300 for one to 7000 / 40 = 175 in the largest.
  const int prices[] = {300, 1000, 1900, 3600, 7000};
  const int needles[] = {1, 5, 10, 20, 40};
  for (int pack = 1; pack <= 5; ++pack) {
    // Needle packs 1 to 5 are in shop rows 11 to 15.
    const tbl_shop row = T().GetTblShop(pack + 10);
    EXPECT_EQ(row.nPrice_Cost, prices[pack - 1]) << Row("tbl_shop", pack + 10) << ": the price the shop charges";
    EXPECT_EQ(row.nItem_Amounts, needles[pack - 1]) << Row("tbl_shop", pack + 10);
  }
}

TEST_F(ShippedTables, AquariumHasARowPerTank) {
  ASSERT_EQ(T().GetTblAquarium().size(), 7u);
  for (int tank = 0; tank < 7; ++tank) {
    // Tanks count from 0 and table rows from 1.
    const tbl_aquarium row = T().GetTblAquarium(tank + 1);
    ASSERT_TRUE(row.hasValue) << Row("tbl_aquarium", tank + 1);
    EXPECT_GT(row.fGrowth_Time, 0) << Row("tbl_aquarium", tank + 1);
    EXPECT_GT(row.fFeed_time, 0) << Row("tbl_aquarium", tank + 1);
    EXPECT_GE(row.fFeed_Cooltime, 1) << Row("tbl_aquarium", tank + 1);
    EXPECT_LT(row.fTouch_Count_Min, row.fTouch_Count_Max) << Row("tbl_aquarium", tank + 1);
    EXPECT_GT(row.nAdd_Slot_Price_Cost, 0) << Row("tbl_aquarium", tank + 1);
    EXPECT_GT(row.fGrowth_Complete_Coin, 0.0f) << Row("tbl_aquarium", tank + 1);
  }
}

TEST_F(ShippedTables, SmeltingHasEveryBandSmeltingDraws) {
  for (std::uint16_t kind = 1; kind <= 8; ++kind) {
    // Starts below zero so that a first minimum of 0 passes, and afresh for each kind, because the
    // bands of one kind say nothing about the next.
    float previousMin = -1;
    for (std::uint16_t section = 0; section <= 28; ++section) {
      const tbl_smelting band = T().GetTemplate(kind, section);
      ASSERT_TRUE(band.hasValue) << "tbl_smelting has no band for kind " << kind << ", section " << section;
      EXPECT_LE(band.m_wMin, band.m_wMax) << "tbl_smelting kind " << kind << ", section " << section;
      // Only the minimums must rise strictly from section to section. A band may still reach into
      // the next one, as its maximum is not compared with it.
      EXPECT_GT(band.m_wMin, previousMin) << "tbl_smelting kind " << kind << ", section " << section;
      previousMin = band.m_wMin;
    }
  }
}

TEST_F(ShippedTables, QuestChainRunsFromOneToADeliberateLoop) {
  // No two of these ids are neighbours, so a single step forward never lands on another skipped
  // quest.
  const std::set<int> skipped = {1, 10, 12, 14, 19, 28, 40, 42, 50, 60};  // the lobby label steps over them
  const std::set<int> sentKinds = {0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 14, 15};
  for (const auto& [key, quest] : T().GetTblQuest()) {
    // A quest of a kind that no code reports could not make progress, and the chain would stop at
    // it.
    EXPECT_TRUE(sentKinds.count(quest.type)) << Row("tbl_quest", key) << ": no sender uses kind " << quest.type;
    EXPECT_GE(quest.nRequired_Counts, 1) << Row("tbl_quest", key);
    EXPECT_GE(quest.nReward_Type, 0) << Row("tbl_quest", key);
    EXPECT_LE(quest.nReward_Type, 6) << Row("tbl_quest", key);
    EXPECT_GT(quest.nReward_Amount_1, 0) << Row("tbl_quest", key);
    if (quest.type == 0) {
      EXPECT_TRUE(quest.rairity == 345 || (quest.rairity >= 0 && quest.rairity <= 6)) << Row("tbl_quest", key);
    }
  }
  std::set<int> visited;
  int id = 1;
  // Follows the links until an id comes up a second time. This ends for any table: the rows are
  // finite, and a link to a missing quest stops the test at the ASSERT.
  while (visited.insert(id).second) {
    if (skipped.count(id)) {
      ASSERT_TRUE(T().GetTblQuest(id + 1).hasValue) << Row("tbl_quest", id) << ": skipped to a missing quest";
    }
    const tbl_quest quest = T().GetTblQuest(id);
    ASSERT_TRUE(quest.hasValue) << "tbl_quest: the chain reaches the missing quest " << id;
    id = quest.nOpen_Quest_Index;
  }
  // On leaving the loop, id is the quest where the chain closes on itself, so it must not be 1.
  EXPECT_GT(id, 1) << "the chain's loop leaves the first quests behind";
  // visited holds only quests that exist, so equal sizes mean no row is cut off from the chain.
  EXPECT_EQ(visited.size(), T().GetTblQuest().size()) << "every quest is on the chain";
}

TEST_F(ShippedTables, PoolHasARowForEveryTemplateSpawnedByName) {
  std::set<std::pair<std::string, std::string>> templates;
  for (const auto& [key, row] : T().GetTblPool()) {
    EXPECT_TRUE(row.category == "Fish" || row.category == "Ui" || row.category == "Object" || row.category == "Effect")
        << Row("tbl_pool", key);
    // Category and name together form the key, so the same name may appear under two categories
    // but not twice under one.
    EXPECT_TRUE(templates.insert({row.category, row.template_Name}).second) << Row("tbl_pool", key) << ": twice";
    EXPECT_FALSE(row.parentName.empty()) << Row("tbl_pool", key);
  }
  for (const char* screen :
       {"Aqua_Ui", "AquaSelect_Ui", "Base_Ui", "FishBook_Ui", "InGame_Ui", "Language_Ui", "MapSelect_Ui", "Multi_Ui",
        "MultiReady_Ui", "MultiResult_Ui", "Shop_Ui", "Smelting_Ui", "TreasureBook_Ui", "MyInfo_Popup", "Popup_Ui",
        "Menu_Popup", "Setting_Popup"}) {
    EXPECT_TRUE(templates.count({"Ui", screen})) << "tbl_pool has no Ui row for " << screen;
  }
  EXPECT_TRUE(templates.count({"Effect", "DamageText"})) << "tbl_pool has no Effect row for the damage text";
}

TEST_F(ShippedTables, TutorialHasEveryGuideText) {
  // Asks for each index by itself, so a gap in the middle is reported with its number, which a
  // comparison of sizes would not show.
  for (int index = 1; index <= 23; ++index) {
    EXPECT_TRUE(T().GetTutorial(index).hasValue) << Row("Tutorial", index);
  }
}

}  // namespace
