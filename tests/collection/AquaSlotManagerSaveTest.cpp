/*
 * Checks how the aquarium model turns itself into one semicolon-separated text and back. A text
 * starts with three fields (fish count, feed stock and a flag), goes on with five fields per tank
 * and ends with twelve per fish. The tests put a text in the store, load it, and compare the
 * model, the save key, the backup key and the captured log. Three outcomes matter: a text read
 * whole, a text read with repairs and a copy under the backup key, and a text refused with the
 * model untouched.
 */
#include <gtest/gtest.h>

#include "AquariumFixture.h"
#include "collection/aquarium/AquaDateText.h"
#include "engine/services/Log.h"

namespace {

using Level = eng::Log::Level;

// Empty fields are kept, so the result has one more entry than the text has semicolons: "a;;b"
// gives three fields and "a;" gives two, the last one empty. The field counts checked below rely
// on that.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t at = text.find(';'); at != std::string::npos; at = text.find(';', from)) {
    fields.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  fields.push_back(text.substr(from));
  return fields;
}

// Looks for the fragment inside single log lines, so a text spread over two lines would not be
// found. An empty fragment matches as soon as one line was logged.
bool AnyLineHas(const eng::Log::ScopedCapture& log, const std::string& fragment) {
  for (const auto& line : log.Lines()) {
    if (line.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

using AquaSaveTest = AquariumFixture;

// With no fish the length is 3 + 5 * 7 = 38 fields. Tank n starts at field 3 + 5n, so tank 6 takes
// fields 33 to 37, and only tank 0 starts out owned.
TEST_F(AquaSaveTest, AFreshAquariumSavesThirtyEightFields) {
  const auto fields = Split(aqua->OnDataSave());
  ASSERT_EQ(fields.size(), 38u);
  EXPECT_EQ(fields[0], "0");
  EXPECT_EQ(fields[1], "3");
  EXPECT_EQ(fields[2], "False");
  for (std::size_t tank = 0; tank < 7; ++tank) {
    const std::size_t at = 3 + 5 * tank;
    EXPECT_EQ(fields[at], tank == 0 ? "True" : "False") << tank;
    EXPECT_EQ(fields[at + 1], "False");
    EXPECT_EQ(fields[at + 2], "10");
    EXPECT_EQ(fields[at + 3], "01/01/0001 00:00:00");
    EXPECT_EQ(fields[at + 4], "0");
  }
  // The text returned by the save is also the one stored, and turning the model into text again
  // gives the same characters.
  EXPECT_EQ(Stored(), aqua->ToText());
}

// The values are chosen to differ from the defaults (17 feed instead of 3, 14 slots instead of
// 10), so a field that was skipped or read from the wrong place shows up.
TEST_F(AquaSaveTest, ASavedAquariumReadsBackWholeAfterARestart) {
  aqua->m_FishFood = 17;
  aqua->m_ActiveAqua[1] = true;
  aqua->m_MaxSlotNum[1] = 14;
  aqua->m_FeedBtnCoolTimeDate[1] = AquaDateText::Now();
  aqua->m_FeedBtnCoolTime[1] = 321;
  AquaSlot fish;
  fish.SetUp(1, true, 2, 4, 3, "2026/12/31", AquaDateText::Now(), 41.25f, 999);
  fish.m_GetFeed = 3600;
  aqua->AddTemplate(fish);
  // AddTemplate has already written the store, so this text holds the fish and the tank fields set
  // before it without a separate save call.
  const std::string saved = Stored();

  // The flag is lowered by hand so that finding it raised further down proves the second load did
  // it.
  AquaSlotManager::Instance().m_flagDataLoad = false;
  aqua->_slotList.clear();
  aqua->Init();
  aqua->OnDataLoad();
  EXPECT_TRUE(aqua->m_flagDataLoad);
  EXPECT_EQ(aqua->ToText(), saved);
  ASSERT_EQ(aqua->_slotList.size(), 1u);
  const AquaSlot& read = aqua->_slotList[0];
  EXPECT_EQ(read.m_AquaID, 1);
  EXPECT_TRUE(read.m_isSpecialFish);
  EXPECT_EQ(read.m_FishID, 2);
  EXPECT_FLOAT_EQ(read.m_FishLength, 41.25f);
  EXPECT_EQ(read.m_CatchTime, fish.m_CatchTime);
  EXPECT_EQ(read.m_GetFeed, 3600u);
  EXPECT_EQ(aqua->m_FishFood, 17);
  EXPECT_EQ(aqua->m_MaxSlotNum[1], 14);
  EXPECT_EQ(aqua->m_FeedBtnCoolTime[1], 321u);
}

// Saves of this and older versions, each read whole.
TEST_F(AquaSaveTest, CurrentAndOlderSavesRead) {
  // The expected catch time is the month/day/year, 24-hour form, whatever culture wrote the save.
  struct Case {
    const char* name;
    std::string text;
    std::size_t fish;
    const char* firstCatchTime;  // as the model keeps it
    float firstLength;
  };
  // A save of T tanks and N fish has 3 + 5T + 12N fields, so the fish count settles the number of
  // tanks: 50 fields with one fish leave 35, which is seven tanks, while 52 fields with two fish
  // leave 25, which is five. The culture rows cover a 12-hour clock (1 PM becomes 13), the Korean
  // morning mark, day before month, and a comma in the length.
  const Case cases[] = {
      {"seven tanks", Save(7, {Fish(0, 1), Fish(0, 2)}), 2, "12/30/2026 10:00:00", 23.5f},
      {"six tanks", Save(6, {Fish(0, 1)}), 1, "12/30/2026 10:00:00", 23.5f},
      {"five tanks, two fish", Save(5, {Fish(0, 1), Fish(0, 2)}), 2, "12/30/2026 10:00:00", 23.5f},
      {"five tanks, no fish", Save(5, {}), 0, "", 0},
      {"en-US culture", Save(7, {Fish(0, 1, "12/30/2026 1:02:03 PM")}), 1, "12/30/2026 13:02:03", 23.5f},
      {"ko culture", Save(5, {Fish(0, 1, "2026-12-30 오전 9:02:03")}), 1, "12/30/2026 09:02:03", 23.5f},
      {"de culture, decimal comma", Save(7, {Fish(0, 1, "30.12.2026 21:02:03", "23,5")}), 1, "12/30/2026 21:02:03",
       23.5f},
  };
  // The cases share one model, so the fish list and the defaults are put back before each load;
  // otherwise a short save would show the previous case's tanks.
  for (const Case& c : cases) {
    aqua->_slotList.clear();
    aqua->Init();
    Store(c.text);
    eng::Log::ScopedCapture log;
    aqua->OnDataLoad();
    EXPECT_TRUE(aqua->m_flagDataLoad) << c.name;
    EXPECT_EQ(log.Count(Level::Error) + log.Count(Level::Warning), 0u) << c.name;
    ASSERT_EQ(aqua->_slotList.size(), c.fish) << c.name;
    if (c.fish > 0) {
      EXPECT_EQ(aqua->_slotList[0].m_CatchTime, c.firstCatchTime) << c.name;
      EXPECT_FLOAT_EQ(aqua->_slotList[0].m_FishLength, c.firstLength) << c.name;
      // The grow time is the last field of a record. Finding it right in the last fish shows that
      // no earlier field shifted the reading.
      EXPECT_EQ(aqua->_slotList.back().m_GrowTime, 9000u) << c.name;
    }
    // The save builder writes 5 as the feed stock while the default is 3, so this value can only
    // come from the text.
    EXPECT_EQ(aqua->m_FishFood, 5) << c.name;
    // Tanks the save does not have keep the defaults.
    EXPECT_FALSE(aqua->m_ActiveAqua[6]) << c.name;
    EXPECT_EQ(aqua->m_MaxSlotNum[6], 10) << c.name;
    EXPECT_EQ(aqua->m_FeedBtnCoolTimeDate[6], AquaDateText::Minimum()) << c.name;
    // A text that needed no repair leaves nothing under the backup key, older layouts included.
    EXPECT_EQ(Stored("AquaSlotDataBackup"), "") << c.name;
  }
}

// The first ";True;" in the text is tank 0's owned field, because the flag before it is False.
// Loading forces the tank open again, and the save still counts as read.
TEST_F(AquaSaveTest, TankZeroIsOwnedWhateverTheSaveSays) {
  std::string text = Save(7, {});
  text.replace(text.find(";True;"), 6, ";False;");
  Store(text);
  aqua->OnDataLoad();
  EXPECT_TRUE(aqua->m_flagDataLoad);
  EXPECT_TRUE(aqua->m_ActiveAqua[0]);
}

// The store holds no save yet. Loading then resets the feed stock from 40 to 3 by itself, and the
// flag stays down so that a caller can tell defaults from a loaded save.
TEST_F(AquaSaveTest, AnEmptySaveGivesTheDefaultsAndStaysUnloaded) {
  aqua->m_FishFood = 40;
  aqua->OnDataLoad();
  EXPECT_FALSE(aqua->m_flagDataLoad);
  EXPECT_EQ(aqua->m_FishFood, 3);
}

// Damaged texts are refused whole: the model stays as it was, the text is kept under the backup
// key, the save itself is not overwritten, and the log names the fault but not the contents.
TEST_F(AquaSaveTest, DamagedSavesAndWrongCountsAreRefusedWhole) {
  // The last member is a piece of the error line, which ties each kind of damage to the check that
  // has to catch it.
  struct Case {
    const char* name;
    std::string text;
    const char* logged;
  };
  std::string badTank = Save(7, {Fish(0, 1)});
  // The first ";10;" is the slot count of tank 0, since the tanks come before the fish and the
  // catch time has a colon after its 10.
  badTank.replace(badTank.find(";10;"), 4, ";ten;");
  std::string badFish = Save(7, {Fish(0, 1)});
  badFish.replace(badFish.find(";23.5;"), 6, ";long;");
  // The counts are off by little on purpose. Forty characters end inside tank 0's date, so the
  // three leading fields are fine and the tanks are not. Dropping five characters removes exactly
  // ";9000", leaving 49 fields instead of 50, and the extra semicolon makes 51. The huge count
  // times twelve fields does not fit in 32 bits, so a check done in plain int could wrap around.
  const Case cases[] = {
      {"not a save", "the quick brown fox", "first three fields"},
      {"first part cut short", Save(7, {}).substr(0, 40), "does not read"},
      {"bad slot count in tank 0", badTank, "tank 0"},
      {"count above the records", Save(7, {Fish(0, 1)}, 2), "counts 2 fish"},
      {"count below the records", Save(7, {Fish(0, 1), Fish(0, 2)}, 1), "counts 1 fish"},
      {"negative count", Save(7, {}, -1000), "first three fields"},
      {"huge count", Save(7, {Fish(0, 1)}, 2147483647), "counts 2147483647 fish"},
      {"record cut short", Save(7, {Fish(0, 1)}).substr(0, Save(7, {Fish(0, 1)}).size() - 5), "counts 1 fish"},
      {"fish field of the wrong type", badFish, "fish record 0"},
      {"a field too many", Save(7, {Fish(0, 1)}) + ";", "counts 1 fish"},
  };
  for (const Case& c : cases) {
    aqua->_slotList.clear();
    aqua->Init();
    AquaSlot kept;
    kept.SetUp(0, false, 3, 1, 1, "2026/12/31", AquaDateText::Now(), 10, 50);
    // The fish goes straight into the list, not through AddTemplate, which would save. Together
    // with the feed stock of 11 it makes a half-applied load visible, as the damaged texts carry
    // 5.
    aqua->_slotList.push_back(kept);
    aqua->m_FishFood = 11;
    const std::string before = aqua->ToText();
    Store(c.text);
    eng::Log::ScopedCapture log;
    aqua->OnDataLoad();
    EXPECT_FALSE(aqua->m_flagDataLoad) << c.name;
    EXPECT_EQ(aqua->ToText(), before) << c.name;
    EXPECT_EQ(Stored(), c.text) << c.name;
    // The key still holds the previous case's text when a case begins. The texts all differ, so a
    // match means this load wrote it.
    EXPECT_EQ(Stored("AquaSlotDataBackup"), c.text) << c.name;
    EXPECT_TRUE(log.Contains(Level::Error, {"aquarium save", c.logged, "AquaSlotDataBackup"})) << c.name;
    EXPECT_FALSE(AnyLineHas(log, c.text)) << c.name;
  }
}

// The count of 5 agrees with the records, so the text passes the whole-save check and the bad
// records are dropped one by one. Log lines number records from 0 as they stand in the text: 1, 2
// and 3 go, 0 and 4 stay. The untouched text goes to the backup key because the next save would
// hold just the two remaining fish.
TEST_F(AquaSaveTest, AnUnknownTankOrFishIsLeftOutWithALogLineAndTheModelServes) {
  const std::string text = Save(7, {Fish(0, 1), Fish(9, 2), Fish(0, 65000), Fish(-1, 2), Fish(0, 2)});
  Store(text);
  eng::Log::ScopedCapture log;
  aqua->OnDataLoad();
  EXPECT_TRUE(aqua->m_flagDataLoad);
  ASSERT_EQ(aqua->_slotList.size(), 2u);
  EXPECT_EQ(aqua->_slotList[0].m_FishID, 1);
  EXPECT_EQ(aqua->_slotList[1].m_FishID, 2);
  EXPECT_TRUE(log.Contains(Level::Warning, {"fish record 1", "tank 9", "left out"}));
  EXPECT_TRUE(log.Contains(Level::Warning, {"fish record 2", "fish 65000", "left out"}));
  EXPECT_TRUE(log.Contains(Level::Warning, {"fish record 3", "tank -1"}));
  EXPECT_EQ(Stored("AquaSlotDataBackup"), text);
  EXPECT_EQ(aqua->SelectEmptySlot(), 0);
  EXPECT_EQ(aqua->SlotUsed(0), 2);
}

// Here a bad value costs neither the record nor the save: the time of loading takes its place. The
// first minimum date in the text belongs to tank 0, which is the tank the warning has to name.
// Comparing with the current time exactly requires a clock that reads the same during the load and
// in the checks.
TEST_F(AquaSaveTest, AnUnreadableDateTimeCountsFromNowAndIsKept) {
  std::string text = Save(7, {Fish(0, 1, "sometime")});
  text.replace(text.find("01/01/0001 00:00:00"), 19, "yesterday");
  Store(text);
  eng::Log::ScopedCapture log;
  aqua->OnDataLoad();
  EXPECT_TRUE(aqua->m_flagDataLoad);
  ASSERT_EQ(aqua->_slotList.size(), 1u);
  EXPECT_EQ(aqua->_slotList[0].m_CatchTime, AquaDateText::Now());
  EXPECT_EQ(aqua->_slotList[0].CatchDateTime(), DateTime::UnbiasedNow());
  EXPECT_EQ(aqua->m_FeedBtnCoolTimeDate[0], AquaDateText::Now());
  EXPECT_TRUE(log.Contains(Level::Warning, {"catch time", "now"}));
  EXPECT_TRUE(log.Contains(Level::Warning, {"tank 0", "free-feeding date"}));
  EXPECT_EQ(Stored("AquaSlotDataBackup"), text);
}

// Loading and saving may log the length of the text but none of it. The two fragments are the two
// date forms in the fish record, one with the year first and one with the month first.
TEST_F(AquaSaveTest, TheSaveTextNeverReachesTheLog) {
  Store(Save(7, {Fish(0, 1)}));
  eng::Log::ScopedCapture log;
  aqua->OnDataLoad();
  aqua->OnDataSave();
  EXPECT_TRUE(log.Contains(Level::Info, {"s Data : ", std::to_string(Stored().size()) + " characters"}));
  EXPECT_FALSE(AnyLineHas(log, "2026/12/30"));
  EXPECT_FALSE(AnyLineHas(log, "12/30/2026"));
}

// The cloud copy arrives already split into fields. A good one replaces the fish and puts the
// selected tank back to 0, yet does not raise the loaded flag, which stands for the local save.
TEST_F(AquaSaveTest, ACloudCopyReplacesTheModelOnlyWhenItReadsWhole) {
  aqua->m_SelectAquaID = 3;
  const auto good = Split(Save(7, {Fish(0, 1), Fish(0, 2)}));
  EXPECT_TRUE(aqua->OnCloudeDataLoad(good, 0));
  EXPECT_EQ(aqua->_slotList.size(), 2u);
  EXPECT_EQ(aqua->m_SelectAquaID, 0);
  EXPECT_FALSE(aqua->m_flagDataLoad);

  const std::string before = aqua->ToText();
  const auto wrongCount = Split(Save(7, {Fish(0, 1)}, 40));
  eng::Log::ScopedCapture log;
  EXPECT_FALSE(aqua->OnCloudeDataLoad(wrongCount, 0));
  EXPECT_EQ(aqua->ToText(), before);
  EXPECT_TRUE(log.Contains(Level::Error, {"aquarium cloud copy", "counts 40 fish"}));
  // The refused copy came as fields, so the backup has to be joined with semicolons again, giving
  // the same text the fields were split from.
  EXPECT_EQ(Stored("AquaSlotDataBackup"), Save(7, {Fish(0, 1)}, 40));
}

}  // namespace
