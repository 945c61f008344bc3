/*
 * Checks the table that ties player bundle fields to stored entries, and the saving and loading
 * that run through it. The expected list is expanded into text rows and compared with rows derived
 * from PersistedEntries::All(). Other tests save and load bundles sized by a small hand-made
 * table, and cover missing entries, odd flag values, end times and indexes outside a list. Two
 * tests work on a database file, where a full save that fails or is killed part-way must leave one
 * whole set of entries, old or new.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/persist/PersistedEntries.h"
#include "data/prefs/PrefsScheme.h"
#include "data/prefs/PrefsTextForm.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "platform/UnbiasedTime.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

// These counts replace F, M and T in the expected list and have to match the rows that SetUp
// writes: three FishLine calls and two map rows. The three differ little, so change a count
// together with its rows.
constexpr int kFish = 3;
constexpr int kMaps = 2;
constexpr int kTreasures = 2;

// Every entry of the persisted-entry list, written from the design's tables:
// key, store, stored form, loader default. "{n}" rows repeat for n = first..last.
const char* const kExpected = R"(
Level secure int memory
Exp secure long memory
Money secure int memory
MultiMoney secure int memory
Needle secure int memory
NeedleTime secure int memory
NeedleTimeEndTime plain endtime now
NowDate secure text memory
LoadFinish secure bool memory
m_flagRodRedBean secure bool memory
m_flagShopRedBean secure bool memory
Rod secure int memory
Reel secure int memory
Lure secure int memory
Line secure int memory
Boat secure int memory
PowerUpCounter secure int memory
SpeedUpCounter secure int memory
SDamageUpCounter secure int memory
LineUpCounter secure int memory
CoinBonus secure float memory
XpBonus secure float memory
StkTime secure float memory
UAtk secure float memory
URealSpeed secure float memory
UStkDmg secure float memory
ULine secure float memory
UEscape secure float memory
flagSmelting secure int memory
flagUpgradeRod secure bool memory
flagUpgradeReel secure bool memory
flagUpgradeLure secure bool memory
flagUpgradeLine secure bool memory
RodLock{0-2} secure bool memory
RealLock{0-2} secure bool memory
LureLock{0-2} secure bool memory
LineLock{0-2} secure bool memory
RodAbility{0-2} secure int memory
RodAbilityValue{0-2} secure float memory
RealAbility{0-2} secure int memory
RealAbilityValue{0-2} secure float memory
LureAbility{0-2} secure int memory
LureAbilityValue{0-2} secure float memory
LineAbility{0-2} secure int memory
LineAbilityValue{0-2} secure float memory
CapsuleItemSTime secure long memory
CapsuleItemXP secure long memory
CapsuleItemCoin secure long memory
isShowCapsuleItemSTime secure bool memory
isShowCapsuleItemXP secure bool memory
isShowCapsuleItemCoin secure bool memory
IsSpecialBuff secure bool memory
SpecialBuffType secure int memory
SpecialBuffTime secure int memory
SpecialFishAppearanceCount secure int memory
SpecialBuffNowDate secure text memory
LureEffect secure bool memory
LureEffectTime secure int memory
LureEffectTimeEndTime plain endtime now
TurtleEffect secure bool memory
TurtleEffectTime secure int memory
TurtleEffectTimeEndTime plain endtime now
FlagAdBoat secure bool memory
AdBoatTime secure int memory
AdBoatTimeEndTime plain endtime now
FlagAdTurtle secure bool memory
AdTurtleTime secure int memory
AdTurtleTimeEndTime plain endtime now
OpenSecret secure bool memory
SecretOpenTime secure int memory
SecretOpenTimeEndTime plain endtime now
MultiBuff1 secure bool memory
MultiBuff2 secure bool memory
AquaWave secure int01 0
FreeCoinTime secure int memory
FreeCoinTimeEndTime plain endtime now
FreeCoinNowDate secure text memory
AdCoinTime secure int memory
AdCoinTimeEndTime plain endtime now
AdFeedTime secure int memory
AdFeedTimeEndTime plain endtime now
AdStimeCapsuleTime secure int memory
AdStimeCapsuleTimeEndTime plain endtime now
AdXpCapsuleTime secure int memory
AdXpCapsuleTimeEndTime plain endtime now
AdCoinCapsuleTime secure int memory
AdCoinCapsuleTimeEndTime plain endtime now
AdMcoinTime secure int memory
AdMcoinTimeEndTime plain endtime now
AdNeedleTime secure long memory
AdNeedleTimeEndTime plain endtime now
AdCoinNowDate secure text memory
AdNeedleNowDate secure text memory
AdFeedNowDate secure text memory
AdStimeCapsuleNowDate secure text memory
AdXpCapsuleNowDate secure text memory
AdCoinCapsuleNowDate secure text memory
AdMcoinNowDate secure text memory
isAdCoinCount secure long memory
isAdNeedleCount secure long memory
isAdFeedCount secure long memory
isAdStimeCapsuleCount secure long memory
isAdXpCapsuleCount secure long memory
isAdCoinCapsuleCount secure long memory
isAdMcoinCount secure long memory
ZorviAdsViewCount secure int memory
VungleViewCount secure int memory
AdColonyViewCount secure int memory
AdViewDate secure text memory
BonusXpPushTime secure int memory
BonusXpPushTimeEndTime plain endtime now
BigSaleChancePushTime secure int memory
BigSaleChancePushTimeEndTime plain endtime now
SecretEventPushTime secure int memory
SecretEventPushTimeEndTime plain endtime now
BonusXpObtentionTime secure int memory
BonusXpObtentionTimeEndTime plain endtime now
BonusXpObtention secure int memory
FishCount{1-F} secure int memory
FishBookCount{1-F} secure int memory
FishBestLength{1-F} secure float memory
FishRankingPoint{1-F} secure int memory
FishDate{1-F} secure text memory
FishMoney{1-F} secure int memory
MapReward{1-M} secure int01 0
MapWorkmanship{1-M} secure int memory
MapRarityScore{1-M} secure int memory
MapSuccessCount{1-M} secure int memory
MapID secure int memory
MapNew secure int01 0
BookNew secure int01 0
TreasureCount{1-T} secure int memory
TreasureFitstGet{1-T} secure bool memory
TreasureBuff{1-4} secure int memory
RewardTreasrueNum{1-2} secure int memory
TreasureNew secure int01 0
TreasureCheck secure bool memory
RankingPoint_V1 secure long memory
MultiRankingPoint_V1 secure long memory
MultiMyBadge secure int memory
RewardFishCount secure int memory
Language secure int memory
Volume secure int memory
Vibration secure int01inverted 0
Unit secure int01 0
Tutorial secure int01 0
GoogleLogin secure bool true
CloudeSaveDate secure text memory
UserID plain text memory
UserName plain text memory
NoticePopupCount secure int memory
BannerNoticePopupCount secure int memory
PackagePopupCount secure int memory
PackagePopupDate secure text memory
SecretOpenCount secure int memory
OneChanceOpenCount secure int memory
OneChanceOpenLevel secure int memory
RewardClickNum secure int memory
RewardGetNum secure int memory
HotItemPurchaseAmount secure int memory
NewPushCheck secure int memory
NewPushSecretCheck secure int memory
NewPushBigSaleCheck secure int memory
InAppBuyKey secure int memory
NeedleCountSend secure int memory
BigSaleChance secure int memory
SecretEvent secure int memory
InAppEventCoin{1-6} secure bool memory
InAppEventShopPackage secure bool memory
InAppEventPackage{1-3} secure bool memory
InAppEventFeed{1-2} secure bool memory
InAppStartPack secure bool memory
InAppLevelPack{1-3} secure bool memory
m_flagLevelPack01_0{1-6} secure bool memory
m_flagLevelPack02_0{1-2} secure bool memory
m_flagLevelPack03_0{1-2} secure bool memory
NowVer{0-2} secure int memory
Quest secure int memory
QuestCount secure int memory
FinishQuest secure bool memory
QuestNewCheck secure bool memory
)";

// Turns one end of a "{first-last}" range into a number, so "F" gives 3 and "6" gives 6. Other
// text makes std::stoi throw, which exposes a mistyped row.
int Bound(const std::string& text) {
  if (text == "F") return kFish;
  if (text == "M") return kMaps;
  if (text == "T") return kTreasures;
  return std::stoi(text);
}

// Expands the list into one row per stored entry. "MapReward{1-M} secure int01 0" becomes
// "MapReward1 secure int01 0" and "MapReward2 secure int01 0", while a row without braces is taken
// as it stands.
std::vector<std::string> ExpectedRows() {
  std::vector<std::string> rows;
  std::istringstream lines(kExpected);
  for (std::string line; std::getline(lines, line);) {
    // The raw string begins with a line break, so its first line is empty.
    if (line.empty()) continue;
    const std::size_t open = line.find('{');
    if (open == std::string::npos) {
      rows.push_back(line);
      continue;
    }
    // Both searches start at the brace, so a dash earlier in the row could not be taken for the
    // one in the range.
    const std::size_t dash = line.find('-', open), close = line.find('}', open);
    // Both ends are included: "{0-2}" gives three rows. Digits before the brace stay, so
    // "m_flagLevelPack01_0{1-6}" starts with "m_flagLevelPack01_01".
    for (int n = Bound(line.substr(open + 1, dash - open - 1)); n <= Bound(line.substr(dash + 1, close - dash - 1)); ++n) {
      rows.push_back(line.substr(0, open) + std::to_string(n) + line.substr(close + 1));
    }
  }
  // std::set_difference needs both sides sorted in the same order; the test sorts its own rows the
  // same way.
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Gives the word used in the third column of the expected list.
std::string TypeWord(EntryType type) {
  switch (type) {
    case EntryType::Int: return "int";
    case EntryType::Long: return "long";
    case EntryType::Float: return "float";
    case EntryType::Bool: return "bool";
    case EntryType::Text: return "text";
    case EntryType::IntFlag: return "int01";
    case EntryType::InvertedIntFlag: return "int01inverted";
    case EntryType::EndTime: return "endtime";
  }
  // Reached by a value that the switch does not name; "?" matches no expected row, so such an
  // entry shows up as unexpected.
  return "?";
}

// Gives the word of the last column: where a load takes its value when the entry is missing.
std::string DefaultWord(const EntryDefault& byDefault) {
  switch (byDefault.kind) {
    case EntryDefault::Kind::Memory: return "memory";
    case EntryDefault::Kind::Now: return "now";
    // Leaves the switch for the code below, which turns the constant itself into text.
    case EntryDefault::Kind::Constant: break;
  }
  // get_if gives null when the constant is not a bool. It must then be a 64-bit integer, or
  // std::get throws.
  if (const bool* flag = std::get_if<bool>(&byDefault.constant)) return *flag ? "true" : "false";
  return std::to_string(std::get<std::int64_t>(byDefault.constant));
}

// Adds the rows of one table entry in the format of the expected list. The bundle decides how many
// there are: a per-fish entry gives three here, a plain one gives one.
void Describe(const PersistedEntry& entry, const PlayerBundleV1& bundle, std::vector<std::string>& rows) {
  for (std::size_t i = 0; i < entry.Count(bundle); ++i) {
    rows.push_back(entry.Key(bundle, i) + (entry.store() == EntryStore::Secure ? " secure " : " plain ") +
                   TypeWord(entry.type()) + " " + DefaultWord(entry.byDefault()));
  }
  // A timer entry carries a second entry for its end time, so NeedleTime also yields
  // "NeedleTimeEndTime plain endtime now".
  if (entry.EndTime()) Describe(*entry.EndTime(), bundle, rows);
}

// One tab-separated fish row; the rows differ just in the id. The closing line break lets the
// calls be joined into a table.
std::string FishLine(int id) {
  return std::to_string(id) + "\t1\tfish\t1\t1\tf\to\t100\t2500\t5\t7\t1\t1\t1\t0\t0\t1\t0\t0\t1\t0\n";
}

class PersistedEntriesTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(eng::PlayerPrefs::OpenInMemory());
    // The table texts must be in the fixture before MakeTable and Init further down build the
    // table from them.
    fixture.Set("tbl_user", "1\t10\t10\t1\t10\t0\t30\n");
    fixture.Set("tbl_fishInfo", FishLine(1) + FishLine(2) + FishLine(3));
    fixture.Set("tbl_map", "1\tBay\t1\t100\n2\tReef\t5\t300\n");
    std::string treasures;
    // The upper bound is included, so with kTreasures at 2 this writes the ids 6000, 6001 and
    // 6002: three rows for the two treasures that the expected list counts.
    for (int id = 6000; id <= 6000 + kTreasures; ++id) {
      treasures += std::to_string(id) + "\tbox\t21\t0\t0\t0\t0\t0\t0\t0\t0\tt\ti\t0\t0\t0\n";
    }
    fixture.Set("tbl_item", treasures);
    table.emplace(fixture.MakeTable());
    table->Init();
  }
  void TearDown() override {
    // The user id and name are static, so they would otherwise carry over into the next test.
    SecurityPlayerPrefs::UserID.clear();
    SecurityPlayerPrefs::UserName.clear();
    eng::PlayerPrefs::Close();
  }
  // Passes the small table explicitly, so the arrays get the lengths that kFish, kMaps and
  // kTreasures promise.
  PlayerBundleV1 NewBundle() const { return PlayerBundleV1::GenerateNew(*table); }

  test::Harness harness;
  // Lives as long as the fixture, so a test can also search it for messages, as the all-or-nothing
  // test does.
  eng::Log::ScopedCapture quiet;
  test::TableFixture fixture;
  // Optional because the table can be made only after SetUp has filled the fixture; declared after
  // the fixture, it is also destroyed before it.
  std::optional<BF_Table> table;
};

TEST_F(PersistedEntriesTest, HoldsEveryEntryWithItsStoreTypeAndDefault) {
  // The bundle is needed for its array lengths, which set the number of rows for per-item entries.
  const PlayerBundleV1 bundle = NewBundle();
  std::vector<std::string> rows;
  for (const PersistedEntry& entry : PersistedEntries::All()) Describe(entry, bundle, rows);
  std::sort(rows.begin(), rows.end());
  const std::vector<std::string> expected = ExpectedRows();
  std::vector<std::string> missing, unexpected;
  // Taking the difference both ways names the rows that are wrong instead of printing two long
  // lists. Repeats count, so a row present twice on one side and once on the other is reported
  // too.
  std::set_difference(expected.begin(), expected.end(), rows.begin(), rows.end(), std::back_inserter(missing));
  std::set_difference(rows.begin(), rows.end(), expected.begin(), expected.end(), std::back_inserter(unexpected));
  EXPECT_TRUE(missing.empty()) << "missing: " << testing::PrintToString(missing);
  EXPECT_TRUE(unexpected.empty()) << "unexpected: " << testing::PrintToString(unexpected);
  EXPECT_EQ(rows.size(), expected.size());
}

TEST_F(PersistedEntriesTest, WritingEveryEntryAndLoadingItBackRestoresTheBundle) {
  PlayerBundleV1 saved = NewBundle();
  saved.PlayerGroup.m_coin = 4321;
  saved.PlayerGroup.m_exp = 9876543210LL;
  // Above the int limit, so the entry holds it wrapped, as 3000000000 - 4294967296 = -1294967296,
  // and the load has to turn that back into the unsigned value.
  saved.PlayerGroup.m_PowerUpCounter = 3000000000u;  // a uint kept in an int entry
  // Also unsigned, but its entry is a long, where 4000000000 fits without wrapping.
  saved.PlayerGroup.m_CapsuleItemXP = 4000000000u;
  saved.PlayerGroup.m_SpecialBuffType = SpecialBuff::Reel;
  saved.PlayerGroup.m_wXpBonus = 12.5f;
  // Fish keys count from 1 and the array from 0, so this value goes to "FishCount3".
  saved.FishBookGroup.m_wFishCount->at(2) = 7;
  saved.FishBookGroup.m_szFishDate->at(0) = "2026/12/31";
  saved.FishBookGroup.m_flagBookReward->at(1) = true;
  // The smelting keys count from 0 like the array, so index 2 goes to "RealAbilityValue2".
  saved.SmeltingGroup.m_wRealAbilityValue[2] = 3.25f;
  saved.GameSystemGroup.m_flagVibration = false;
  saved.GameSystemGroup.m_flagTutorial = true;
  saved.GameInfo.m_NowVer = {1, 2, 3};
  saved.TimeCheatGroup.m_wAdCoinEndTimestamp = DateTime::Now().AddSeconds(90);
  saved.GameInfo.m_wAdViewDay = DateTime::Now().AddSeconds(-3600);
  // The id is the prefix of the secure entries, so it must be set before the save and stay the
  // same for the load.
  SecurityPlayerPrefs::UserID = "player-1";
  SecurityPlayerPrefs::UserName = "Mina";
  PersistedEntries::SaveAll(saved);

  // Starts from a fresh bundle, so the values checked below have to come from the store.
  PlayerBundleV1 loaded = NewBundle();
  // Cleared to show that LoadAll brings it back. UserID stays, because without it the secure
  // entries could not be found.
  SecurityPlayerPrefs::UserName.clear();
  PersistedEntries::LoadAll(loaded);
  EXPECT_EQ(loaded.PlayerGroup.m_coin, 4321);
  EXPECT_EQ(loaded.PlayerGroup.m_exp, 9876543210LL);
  EXPECT_EQ(loaded.PlayerGroup.m_PowerUpCounter, 3000000000u);
  EXPECT_EQ(loaded.PlayerGroup.m_CapsuleItemXP, 4000000000u);
  EXPECT_EQ(loaded.PlayerGroup.m_SpecialBuffType, SpecialBuff::Reel);
  EXPECT_EQ(loaded.PlayerGroup.m_wXpBonus, 12.5f);
  EXPECT_EQ(loaded.FishBookGroup.m_wFishCount->at(2), 7);
  EXPECT_EQ(loaded.FishBookGroup.m_szFishDate->at(0), "2026/12/31");
  EXPECT_TRUE(loaded.FishBookGroup.m_flagBookReward->at(1));
  EXPECT_EQ(loaded.SmeltingGroup.m_wRealAbilityValue[2], 3.25f);
  EXPECT_FALSE(loaded.GameSystemGroup.m_flagVibration);
  EXPECT_TRUE(loaded.GameSystemGroup.m_flagTutorial);
  EXPECT_EQ(loaded.GameInfo.m_NowVer, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(loaded.TimeCheatGroup.m_wAdCoinEndTimestamp, saved.TimeCheatGroup.m_wAdCoinEndTimestamp);
  // This date is stored as text, so it is compared in its text form, whereas the end timestamp
  // above is compared as a date.
  EXPECT_EQ(loaded.GameInfo.m_wAdViewDay.ToText(), saved.GameInfo.m_wAdViewDay.ToText());
  EXPECT_EQ(SecurityPlayerPrefs::UserName, "Mina");
  EXPECT_EQ(eng::PlayerPrefs::GetString("UserID", ""), "player-1");
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Vibration", -1), 1);  // 1 means vibration off
}

// Makes every later write of one entry fail, as a full disk or a kill would part-way.
void RefuseWritesOf(const std::filesystem::path& file, const std::string& entryName) {
  // A connection apart from the one PlayerPrefs holds. The trigger becomes part of the database,
  // so it outlives this connection and acts on the writes of the other.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // SQLite allows no bound parameters inside a trigger, so the name is joined into the text; a hex
  // digest holds no quotes that could break it. The trigger watches updates, so the entry must
  // have been stored once before.
  const std::string sql = "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = '" + entryName +
                          "' BEGIN SELECT RAISE(ABORT, 'refused'); END;";
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

TEST_F(PersistedEntriesTest, WritingEveryEntryIsAllOrNothing) {
  test::TempDir temp("tarnwick-save-all");
  // Leaves the in-memory store of SetUp for a file, since the second connection that adds the
  // trigger must reach the same database.
  ASSERT_TRUE(eng::PlayerPrefs::Open(temp / "prefs.db"));
  PlayerBundleV1 saved = NewBundle();
  saved.PlayerGroup.m_coin = 100;
  saved.QuestGroup.m_QuestID = 1;
  // The first save creates the rows, so that the next one updates them and runs into the trigger.
  ASSERT_TRUE(PersistedEntries::SaveAll(saved));

  // The quest entry comes near the end of the table, long after the coins.
  RefuseWritesOf(temp / "prefs.db", PrefsScheme::EntryName(SecurityPlayerPrefs::UserID, "Quest"));
  PlayerBundleV1 changed = saved;
  changed.PlayerGroup.m_coin = 200;
  changed.QuestGroup.m_QuestID = 2;
  // By the time the quest entry is refused the 200 coins have been written, so the save has to
  // undo them and report failure.
  EXPECT_FALSE(PersistedEntries::SaveAll(changed));
  EXPECT_TRUE(quiet.Contains(eng::Log::Level::Error, {"none of them was stored"}));

  PlayerBundleV1 loaded = NewBundle();
  PersistedEntries::LoadAll(loaded);
  // 100 coins with quest 1 is the old set; 200 coins with quest 1 would be a save cut in half.
  EXPECT_EQ(loaded.PlayerGroup.m_coin, 100);
  EXPECT_EQ(loaded.QuestGroup.m_QuestID, 1);
}

// Watches one stored entry from a connection of its own, as another process would.
class EntryWatcher {
 public:
  // Prepares the query once, so the many looks of the kill test just run it again.
  EntryWatcher(const std::filesystem::path& file, const std::string& entryName) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_prepare_v2(db_, "SELECT sval FROM prefs WHERE key = ?1", -1, &read_, nullptr);
    // SQLITE_TRANSIENT makes SQLite copy the name, which the caller passes as a temporary that is
    // gone before the first look.
    sqlite3_bind_text(read_, 1, entryName.c_str(), -1, SQLITE_TRANSIENT);
  }
  ~EntryWatcher() {
    // The statement must go first: sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(read_);
    sqlite3_close(db_);
  }
  // A copy would finalize the same statement and close the same connection a second time.
  EntryWatcher(const EntryWatcher&) = delete;
  EntryWatcher& operator=(const EntryWatcher&) = delete;

  // Gives the stored text as last committed by other connections, or empty text when the step
  // returns no row.
  std::string Committed() {
    std::string text;
    // Copied before the reset below, which makes the pointer from SQLite invalid.
    if (sqlite3_step(read_) == SQLITE_ROW) text = reinterpret_cast<const char*>(sqlite3_column_text(read_, 0));
    // Ends the read, so the next look sees newer commits and no read lock stands in the way of the
    // writer. The bound name survives a reset.
    sqlite3_reset(read_);
    return text;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* read_ = nullptr;
};

TEST_F(PersistedEntriesTest, KilledFullSaveLeavesNoMixOfOldAndNewEntries) {
  test::TempDir temp("tarnwick-save-kill");
  const std::filesystem::path file = temp / "prefs.db";
  ASSERT_TRUE(eng::PlayerPrefs::Open(file));
  PlayerBundleV1 saved = NewBundle();
  // Level, coin and quest lie at the start, near the start and near the end of a save, so a save
  // cut short between them shows as a mix.
  saved.PlayerGroup.m_level = 3;
  saved.PlayerGroup.m_coin = 100;
  saved.QuestGroup.m_QuestID = 1;
  ASSERT_TRUE(PersistedEntries::SaveAll(saved));
  eng::PlayerPrefs::Close();  // no connection crosses the fork
  PlayerBundleV1 changed = saved;
  changed.PlayerGroup.m_level = 4;
  changed.PlayerGroup.m_coin = 200;
  changed.QuestGroup.m_QuestID = 2;
  // The level is the first entry a save writes: once another process sees it
  // change, the save is under way (or, when saves are atomic, over).
  EntryWatcher level(file, PrefsScheme::EntryName(SecurityPlayerPrefs::UserID, "Level"));
  const std::string levelBefore = level.Committed();
  // Empty text would mean that the watcher cannot see the entry, and the wait below would prove
  // nothing.
  ASSERT_FALSE(levelBefore.empty());

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child opens its own connection. _exit leaves without running the gtest and exit handlers
    // it inherited from the parent.
    if (!eng::PlayerPrefs::Open(file)) _exit(2);
    // Saves without end, so the kill finds the child at work; it is not meant to leave this loop
    // by itself.
    for (;;) PersistedEntries::SaveAll(changed);
  }
  // The number of looks is bounded so that a child that makes no progress cannot hang the test.
  for (int look = 0; look < 1'000'000 && level.Committed() == levelBefore; ++look) {
  }
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the child is really gone, and with it its locks on the file, before the database
  // is opened again.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // False when the child left through _exit(2), which means that it could not open the database.
  ASSERT_TRUE(WIFSIGNALED(status)) << "the saver ended by itself";

  ASSERT_TRUE(eng::PlayerPrefs::Open(file));
  PlayerBundleV1 loaded = NewBundle();
  PersistedEntries::LoadAll(loaded);
  const std::vector<int> found = {loaded.PlayerGroup.m_level, loaded.PlayerGroup.m_coin,
                                  loaded.QuestGroup.m_QuestID};
  // The kill may land before or after a commit, so either whole set is right; {4, 200, 1} would be
  // a mix.
  EXPECT_TRUE(found == (std::vector<int>{3, 100, 1}) || found == (std::vector<int>{4, 200, 2}))
      << testing::PrintToString(found);
}

TEST_F(PersistedEntriesTest, MissingEntriesGiveTheirDefaults) {
  PlayerBundleV1 bundle = NewBundle();
  // The store is empty, so these values are picked to differ from what a load should leave: 55
  // must survive, while the three flags must flip to their fixed defaults.
  bundle.PlayerGroup.m_coin = 55;
  bundle.GameSystemGroup.m_flagVibration = false;
  bundle.GameSystemGroup.m_flagUSAUnit = true;
  bundle.GameInfo.m_isauthenticated = false;
  PersistedEntries::LoadAll(bundle);
  EXPECT_EQ(bundle.PlayerGroup.m_coin, 55);               // memory
  EXPECT_TRUE(bundle.GameSystemGroup.m_flagVibration);    // missing means on
  EXPECT_FALSE(bundle.GameSystemGroup.m_flagUSAUnit);     // "Unit" defaults to 0
  EXPECT_TRUE(bundle.GameInfo.m_isauthenticated);         // "GoogleLogin" missing reads as true
  EXPECT_EQ(bundle.TimeCheatGroup.m_wNeedleEndTimestamp, DateTime::Now());  // never saved: already over
}

TEST_F(PersistedEntriesTest, FlagsCompareTheLowSixteenBits) {
  PlayerBundleV1 bundle = NewBundle();
  // 65537 is 65536 + 1, so its low sixteen bits are 1 and the flag is on. 65536 leaves 0 there,
  // which for the inverted vibration entry also means on.
  SecurityPlayerPrefs::SetInt("MapNew", 65537);
  SecurityPlayerPrefs::SetInt("Vibration", 65536);
  PersistedEntries::Load(ePlayerEntry::MapNew, bundle);
  PersistedEntries::Load(ePlayerEntry::Vibration, bundle);
  EXPECT_TRUE(bundle.GameSystemGroup.m_flagMapNew);
  EXPECT_TRUE(bundle.GameSystemGroup.m_flagVibration);
  // The flag is compared with 1 and not tested for non-zero, so 2 reads as off.
  SecurityPlayerPrefs::SetInt("MapNew", 2);
  PersistedEntries::Load(ePlayerEntry::MapNew, bundle);
  EXPECT_FALSE(bundle.GameSystemGroup.m_flagMapNew);
}

TEST_F(PersistedEntriesTest, EndTimeZeroOrUnreadableGivesTheDefault) {
  PlayerBundleV1 bundle = NewBundle();
  const DateTime later = DateTime::Now().AddSeconds(600);
  // The remaining seconds and the end time are set apart, because saving NeedleTime writes both
  // entries.
  bundle.PlayerInfoGroup.m_wNeedleTime = 420;
  bundle.TimeCheatGroup.m_wNeedleEndTimestamp = later;
  PersistedEntries::Save(ePlayerEntry::NeedleTime, bundle);
  const std::string code = eng::PlayerPrefs::GetString("NeedleTimeEndTime", "");
  EXPECT_EQ(code.front(), '-');  // local dates carry bit 63
  // The end time is the decimal text of the binary date in the plain store, readable without
  // decryption.
  EXPECT_EQ(code, PrefsTextForm::Int(later.ToBinary()));

  PlayerBundleV1 loaded = NewBundle();
  PersistedEntries::Load(ePlayerEntry::NeedleTime, loaded);
  EXPECT_EQ(loaded.PlayerInfoGroup.m_wNeedleTime, 420);
  EXPECT_EQ(loaded.TimeCheatGroup.m_wNeedleEndTimestamp, later);

  // A zero, a word, and the largest signed 64-bit number, which parses but is not accepted as a
  // date.
  for (const char* stored : {"0", "soon", "9223372036854775807"}) {
    eng::PlayerPrefs::SetString("NeedleTimeEndTime", stored);
    PersistedEntries::Load(ePlayerEntry::NeedleTime, loaded);
    // The bundle still held the later date from the load before, so getting Now() shows that
    // memory is not the fallback for end times.
    EXPECT_EQ(loaded.TimeCheatGroup.m_wNeedleEndTimestamp, DateTime::Now()) << stored;
  }
}

TEST_F(PersistedEntriesTest, MissingEndTimeIsTheCheatResistantNow) {
  UnbiasedTime::Instance().timeOffset = 3600;  // the device clock runs an hour ahead
  PlayerBundleV1 bundle = NewBundle();
  PersistedEntries::Load(ePlayerEntry::AdCoinTime, bundle);
  // The offset is taken away from the device clock. A timer without a stored end is thus over by
  // the corrected time, not by the clock the player can set.
  const DateTime expected = DateTime::Now().AddSeconds(-3600);
  // Put back before the check, since the singleton and its offset outlive this test.
  UnbiasedTime::Instance().timeOffset = 0;
  EXPECT_EQ(bundle.TimeCheatGroup.m_wAdCoinEndTimestamp, expected);
}

TEST_F(PersistedEntriesTest, PerItemIndexOutsideTheListIsTheCallersError) {
  PlayerBundleV1 bundle = NewBundle();
  // The valid indexes are 0 to 2, so kFish is the first one past the end; it must throw and not
  // write a fourth fish entry.
  EXPECT_THROW(PersistedEntries::Save(ePlayerEntry::FishCount, bundle, kFish), std::out_of_range);
  const PlayerBundleV1 bare(*table);  // no GenerateNew: the fish-book arrays are absent
  // With the array absent the list has no items, so even index 0 lies outside it.
  EXPECT_THROW(PersistedEntries::Save(ePlayerEntry::FishCount, bare, 0), std::out_of_range);
}

}  // namespace
