/*
 * Feeds small text tables through BF_Table and checks the parsed rows, their keys and the failures
 * that stop loading. Each test puts data lines into a TableFixture, makes a BF_Table from it, then
 * loads single tables by path or all of them with Init. One parameterised suite covers how rows
 * are keyed and where a table ends; another covers broken data, which Init logs and throws as a
 * TableDataError. The remaining tests cover cell types, missing keys, copies, the table counter
 * and the list helpers.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "data/tables/BF_Table.h"
#include "data/tables/TableDataError.h"
#include "engine/services/Log.h"

namespace {

template <class Row>
std::vector<int> KeysOf(const TableMap<Row>& map) {
  // Keys keep the map's iteration order, and the expected lists are compared in that order.
  std::vector<int> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

struct LoaderCase {
  const char* name;
  const char* table;
  std::string dataLines;
  // Passed to the fixture apart from dataLines, which use plain line feeds even in the CR LF
  // cases.
  std::string lineEnd;
  std::vector<int> keys;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const LoaderCase& c, std::ostream* os) { *os << c.name; }

// Any name other than tbl_map and tbl_time ends up loading tbl_smelting, so a case for another
// table needs its own branch here.
std::vector<int> LoadedKeys(BF_Table& table, const std::string& name) {
  if (name == "tbl_map") {
    table.InitTblMap("TableData/tbl_map.txt");
    return KeysOf(table.GetTblMap());
  }
  if (name == "tbl_time") {
    table.InitTblTime("TableData/tbl_time.txt");
    return KeysOf(table.GetTblTime());
  }
  table.InitTblSmelting("TableData/tbl_smelting.txt");
  return KeysOf(table.GetTblSmelting());
}

class TableTextFormat : public testing::TestWithParam<LoaderCase> {};

TEST_P(TableTextFormat, KeysTheRowsItReads) {
  const LoaderCase& c = GetParam();
  test::TableFixture fixture;
  fixture.Set(c.table, c.dataLines, c.lineEnd);
  BF_Table table = fixture.MakeTable();
  EXPECT_EQ(LoadedKeys(table, c.table), c.keys);
}

// tbl_map is keyed by its first cell, tbl_time by line position from 1 and tbl_smelting by
// position from 0. An empty LF line is skipped but uses up a number, so the next tbl_time row gets
// key 3; with CR LF the same line holds a lone CR and ends the table. An empty first cell skips
// its row, but text such as 2x, or 2147483648, one above the largest 32-bit int, ends the table,
// and later rows are not read.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, TableTextFormat,
    testing::Values(
        LoaderCase{"LfKeyedByFirstCell", "tbl_map", "1\tBay\t1\t100\n3\tReef\t5\t300\n", "\n", {1, 3}},
        LoaderCase{"CrLfKeyedByFirstCell", "tbl_map", "1\tBay\t1\t100\n3\tReef\t5\t300\n", "\r\n", {1, 3}},
        LoaderCase{"NoFinalLineEnd", "tbl_map", "1\tBay\t1\t100\n3\tReef\t5\t300", "\n", {1, 3}},
        LoaderCase{"EmptyLfLineUsesUpItsNumber", "tbl_time", "1\t1\tneedle\t600\n\n2\t2\tfeed\t60\n", "\n", {1, 3}},
        LoaderCase{"LoneCrLineEndsTheTable", "tbl_time", "1\t1\tneedle\t600\n\n2\t2\tfeed\t60\n", "\r\n", {1}},
        LoaderCase{"EmptyFirstCellIsSkipped", "tbl_map", "\tnote\n2\tBay\t1\t100\n", "\n", {2}},
        LoaderCase{"DigitsThenLettersEndTheTable", "tbl_map", "1\tBay\t1\t100\n2x\tReef\t5\t300\n3\tSea\t9\t1\n", "\n", {1}},
        LoaderCase{"TextEndsTheTableAndNotesFollow", "tbl_map", "1\tBay\t1\t100\nNotes\n3\tSea\t9\t1\n", "\n", {1}},
        LoaderCase{"WhiteSpaceAndSignAroundTheFirstCell", "tbl_map", " 4 \tBay\t1\t100\n+5\tReef\t1\t1\n", "\n", {4, 5}},
        LoaderCase{"FirstCellBeyond32BitsEndsTheTable", "tbl_map", "1\tBay\t1\t1\n2147483648\tReef\t1\t1\n", "\n", {1}},
        LoaderCase{"SmeltingKeysStartAtZero", "tbl_smelting", "1\t0\t1.5\t2.5\t10\n1\t1\t2\t3\t5\n", "\n", {0, 1}}),
    [](const testing::TestParamInfo<LoaderCase>& info) { return std::string(info.param.name); });

TEST(TableLoader, ReadsEachCellByItsColumnType) {
  test::TableFixture fixture;
  // The same list is given with braces and a space, then without either, and the empty cell after
  // them must read as an empty list.
  fixture.Set("tbl_package", "7\t2\tStarter\t990\t{1, 2,3}\t1,2,3\t\t5\t86400\n");
  fixture.Set("tbl_pool", "1\tUi\tPrefabs/UI/\tShop_Ui\t1\t0\t2\t1\tPool_Ui\n2\tUi\tp/\tMenu_Popup\t0\t-3\t0\t0\tPool_Ui\n",
              "\r\n");
  fixture.Set("tbl_smelting", "2\t5\t1.25\t-0.5\t33.3\n");
  BF_Table table = fixture.MakeTable();
  table.InitTblPackage("TableData/tbl_package.txt");
  table.InitTblPool("TableData/tbl_pool.txt");
  table.InitTblSmelting("TableData/tbl_smelting.txt");

  const tbl_package package = table.GetTblPackage(7);
  EXPECT_TRUE(package.hasValue);
  EXPECT_EQ(package.nName, "Starter");
  EXPECT_EQ(package.nItem_Type, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(package.nItem_List, package.nItem_Type);
  EXPECT_TRUE(package.nItem_Counts.empty());
  EXPECT_EQ(package.nMax_Buy_Counts_Reset_Time_Length, 86400);

  EXPECT_FALSE(table.GetTblPool(1).limitInstances);
  EXPECT_TRUE(table.GetTblPool(1).limitFIFO);
  // The cell holds -3, so a flag is not limited to 0 and 1.
  EXPECT_TRUE(table.GetTblPool(2).limitInstances);
  EXPECT_EQ(table.GetTblPool(1).parentName, "Pool_Ui");  // no CR left in the last column

  // Key 0 is the row's position; its first cell, 2, plays no part in the key.
  const tbl_smelting band = table.GetTblSmelting(0);
  EXPECT_FLOAT_EQ(band.m_wMin, 1.25f);
  // A maximum below the minimum loads as it stands: the loader does not compare the two.
  EXPECT_FLOAT_EQ(band.m_wMax, -0.5f);
  EXPECT_FLOAT_EQ(band.wProbability, 33.3f);
}

TEST(TableLoader, KeepsCarriageReturnsOnlyOutsideTheLastCell) {
  test::TableFixture fixture;
  // The last cell of the first row ends in two CRs, and both must be gone from the text.
  fixture.Set("Tutorial", "1\t0\t1\tline one\r\r\n2\t1\t0\ttwo\n");
  BF_Table table = fixture.MakeTable();
  table.InitTutorial("TableData/Tutorial.txt");
  EXPECT_EQ(table.GetTutorial(1).korean, "line one");
  EXPECT_EQ(table.GetTutorial(2).npc, 0);
}

TEST(TableLoader, MissingKeyGivesTheAllZeroRow) {
  test::TableFixture fixture;
  fixture.Set("tbl_time", "1\t1\tneedle\t600\n");
  fixture.Set("tbl_fishInfo", "5\t3\tCarp\t1\t2\tf005\told\t10\t2500\t5\t7\t1\t1\t1\t0\t0\t1\t0\t0\t1\t0\n");
  BF_Table table = fixture.MakeTable();
  table.InitTblTime("TableData/tbl_time.txt");
  table.InitTblFishInfo("TableData/tbl_fishInfo.txt");

  EXPECT_FALSE(table.GetTblTime(0).hasValue);
  EXPECT_FLOAT_EQ(table.GetTblTime(1).fCool_Time, 600.0f);
  const tbl_fishInfo missing = table.GetTblFishInfo(6);
  // hasValue is what tells a missing row from a real row full of zeros.
  EXPECT_FALSE(missing.hasValue);
  EXPECT_EQ(missing.fishID, 0);
  EXPECT_TRUE(missing.name.empty());
  EXPECT_EQ(table.GetTblFishInfo(5).flength, 2500);
}

TEST(TableLoader, LookupsHandOutCopies) {
  test::TableFixture fixture;
  fixture.Set("tbl_map", "1\tBay\t1\t100\n");
  BF_Table table = fixture.MakeTable();
  table.InitTblMap("TableData/tbl_map.txt");
  tbl_map copy = table.GetTblMap(1);
  // Lookups return by value, so this edit stays in the copy and the table still answers 100.
  copy.reward = 5;
  EXPECT_EQ(table.GetTblMap(1).reward, 100);
}

TEST(TableLoader, InitLoadsAllTablesOnceAndCountsDown) {
  test::TableFixture fixture;
  fixture.Set("tbl_item", "6000\tnone\t21\t0\t0\t0\t0\t0\t0\t0\t0\tt\ti\t0\t0\t0\n");
  BF_Table table = fixture.MakeTable();
  // The counter starts at 999 and reaches -1 only when every table is in, which is when the table
  // set counts as complete.
  EXPECT_EQ(table.tableCount, 999);
  EXPECT_FALSE(table.IsTableComplete());
  table.Init();
  EXPECT_EQ(table.tableCount, -1);
  EXPECT_TRUE(table.IsTableComplete());
  EXPECT_EQ(table.m_treasureAmount, 0);

  table.Init();  // a second Init changes nothing
  EXPECT_EQ(table.tableCount, -1);
  EXPECT_EQ(table.GetTblItem().size(), 1u);
}

TEST(TableLoader, NoTreasureRowsGiveTreasureAmountMinusOne) {
  test::TableFixture fixture;
  BF_Table table = fixture.MakeTable();
  table.Init();
  // The amount is one less than the number of treasure rows: the single row 6000 in the test above
  // gives 0, and no rows give -1.
  EXPECT_EQ(table.m_treasureAmount, -1);
}

TEST(TableLoader, ArrayHelpersDropBracesAndSplitAtCommas) {
  // The empty piece between two commas is kept as an empty string.
  EXPECT_EQ(BF_Table::ArrayValue("{1,,2}"), (std::vector<std::string>{"1", "", "2"}));
  EXPECT_EQ(BF_Table::ParseToIntArray(""), std::vector<int>{});
  EXPECT_EQ(BF_Table::ParseToIntArray("{ -4 }"), std::vector<int>{-4});
  // No value here means a parse failure, unlike the valid empty list that empty text gives. In a
  // table file the same braces make Init throw, as the BracesOnly case shows.
  EXPECT_FALSE(BF_Table::ParseToIntArray("{}"));
  EXPECT_FALSE(BF_Table::ParseToIntArray("1,x"));
}

struct BrokenCase {
  const char* name;
  const char* table;
  std::string dataLines;
  // Each part must occur somewhere in the error text; their order is not checked.
  std::vector<std::string> messageParts;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenTable : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTable, StopsInitWithFileLineAndColumn) {
  const BrokenCase& c = GetParam();
  test::TableFixture fixture;
  fixture.Set(c.table, c.dataLines);
  BF_Table table = fixture.MakeTable();
  eng::Log::ScopedCapture log;
  try {
    table.Init();
    // Reached only when Init returns normally, which would otherwise let the test pass without
    // checking a message.
    FAIL() << "Init accepted a broken table";
  } catch (const TableDataError& error) {
    for (const std::string& part : c.messageParts) {
      EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
    }
    EXPECT_TRUE(log.Contains(eng::Log::Level::Error, {"start-up stops", c.table}));
  }
  // A failed Init must not leave the tables looking complete.
  EXPECT_FALSE(table.IsTableComplete());
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenTable,
    testing::Values(
        BrokenCase{"TooFewCells", "tbl_map", "1\tBay\t1\t100\n2\tReef\t5\n", {"TableData/tbl_map", "line 4", "3 cells"}},
        BrokenCase{"NotAnInt", "tbl_map", "1\tBay\tone\t100\n", {"TableData/tbl_map", "line 3", "column 2 (level)", "'one'"}},
        BrokenCase{"NotADecimal", "tbl_smelting", "1\t0\t1,5\t2\t1\n", {"tbl_smelting", "column 2 (m_wMin)"}},
        BrokenCase{"NegativeUInt", "tbl_adShop", "1\tcoin\t0\t0\t900\t-1\t10\n", {"tbl_adShop", "nAd_View_Max_Counts"}},
        BrokenCase{"FishIdBeyondUShort", "tbl_fishInfo",
                   "70000\t3\tCarp\t1\t2\tf\to\t10\t2500\t5\t7\t1\t1\t1\t0\t0\t1\t0\t0\t1\t0\n",
                   {"tbl_fishInfo", "line 3", "column 0 (fishID)"}},
        BrokenCase{"FishWithoutHitPoints", "tbl_fishInfo",
                   "5\t3\tCarp\t1\t2\tf005\told\t0\t2500\t5\t7\t1\t1\t1\t0\t0\t1\t0\t0\t1\t0\n",
                   {"tbl_fishInfo", "line 3", "column 7 (nHp)", "above 0"}},
        BrokenCase{"ReelWithoutAttackInterval", "tbl_item",
                   "2001\tReel\t2\t0\t0\t1\t0\t1000\t0\t0\t0\tt\ti\t0\t0\t0\n",
                   {"tbl_item", "line 3", "column 7 (wData2)", "attack interval"}},
        BrokenCase{"BracesOnly", "tbl_treasure", "1\tSet\t6001\t6012\t5\t{}\t\t\t\n", {"tbl_treasure", "nAdd_Treasure_Cost"}},
        BrokenCase{"DuplicateKey", "tbl_user", "1\t10\t10\t1\t10\t0\t30\n1\t20\t30\t2\t12\t100\t31\n",
                   {"tbl_user", "line 4", "used twice"}}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(TableLoader, MissingTableFileStopsInit) {
  test::TableFixture fixture;
  fixture.Remove("tbl_quest");
  BF_Table table = fixture.MakeTable();
  eng::Log::ScopedCapture log;
  EXPECT_THROW(
      {
        try {
          table.Init();
        } catch (const TableDataError& error) {
          EXPECT_NE(std::string(error.what()).find("TableData/tbl_quest"), std::string::npos);
          // Thrown again so that EXPECT_THROW still sees the exception after its text has been
          // checked.
          throw;
        }
      },
      TableDataError);
}

}  // namespace
