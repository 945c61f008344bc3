/*
 * Tests a typed key-value store kept in SQLite, both in memory and in a file. The store is reached
 * through static functions and so is shared by the whole process; the fixture closes it around
 * each test and points the data directory at a temporary folder. Tests look at the file from
 * outside as well, through separate SQLite connections and raw byte reads, to check what was
 * really written. The file cases fall into three groups: damaged stores are moved aside and
 * replaced, stores that cannot be opened or belong to others stay untouched, and failed writes are
 * reported and leave the old values.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <map>
#include <string>
#include <vector>

#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "support/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Level = Log::Level;

std::string ReadFile(const fs::path& file) {
  // A file that cannot be opened reads as an empty string, so callers that need a file to exist
  // check that separately.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on its own connection, as another program touching the file would.
void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  // A fatal assertion in a helper leaves only the helper; the calling test runs on with the
  // failure recorded.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// The first column of the first row of a query on its own connection.
std::string QueryText(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  std::string text;
  if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      const unsigned char* value = sqlite3_column_text(statement, 0);
      // The text belongs to the statement, so it is copied before the statement is finalized. NULL
      // reads as an empty string, the same result as a failed query or one without rows.
      text = value ? reinterpret_cast<const char*>(value) : "";
    }
    sqlite3_finalize(statement);
  }
  // Closing is needed even after a failed open, because SQLite usually hands out a handle then
  // too.
  sqlite3_close(db);
  return text;
}

// Every name in a folder with its bytes (a folder's bytes are empty), but the log's.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != "tarnwick.log") contents[name] = entry.is_directory() ? "" : ReadFile(entry.path());
  }
  return contents;
}

class PlayerPrefsTest : public testing::Test {
 protected:
  void SetUp() override {
    temp_ = tempDir_.path();
    file_ = temp_ / "prefs.db";
    // Set before the first use of the store, which would otherwise open its default file in
    // another directory.
    DataDirectory::Set(temp_);
    // Drops any store an earlier test left open, so that the next use opens one in this test's
    // folder.
    PlayerPrefs::Close();
  }

  void TearDown() override {
    // The store is static and outlives the fixture, so it must let go of its file before the
    // temporary folder goes with the fixture's members.
    PlayerPrefs::Close();
    DataDirectory::Set({});
  }

  // The moved-aside copies: prefs.db.corrupt-<time>, without their side files.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(temp_)) {
      const std::string name = entry.path().filename().string();
      // The side files of a moved copy carry its name plus -wal or -shm; without this filter one
      // copy could count as three.
      if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos) {
        found.push_back(entry.path());
      }
    }
    return found;
  }

  test::TempDir tempDir_{"tarnwick-prefs"};
  fs::path temp_;
  fs::path file_;
};

TEST_F(PlayerPrefsTest, ValuesKeepTheirType) {
  ASSERT_TRUE(PlayerPrefs::OpenInMemory());
  EXPECT_TRUE(PlayerPrefs::SetInt("coins", 120));
  EXPECT_TRUE(PlayerPrefs::SetFloat("volume", 0.1f));
  EXPECT_TRUE(PlayerPrefs::SetString("name", "Ferris"));

  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 120);
  // An exact comparison is right here: a float widens to the double of a REAL column and narrows
  // back without loss.
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ferris");
  // Read as another type, a value gives the default.
  EXPECT_EQ(PlayerPrefs::GetFloat("coins", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none");
  EXPECT_EQ(PlayerPrefs::GetInt("volume", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7);
  // A new type replaces the old value.
  EXPECT_TRUE(PlayerPrefs::SetString("coins", "many"));
  EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("coins"), "many");
}

TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaults) {
  ASSERT_TRUE(PlayerPrefs::OpenInMemory());
  EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("absent", -3), -3);
  EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
  EXPECT_EQ(PlayerPrefs::GetFloat("absent", 4.5f), 4.5f);
  EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
  EXPECT_EQ(PlayerPrefs::GetString("absent", "fallback"), "fallback");
  EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
}

TEST_F(PlayerPrefsTest, ValuesRoundTripExactly) {
  ASSERT_TRUE(PlayerPrefs::OpenInMemory());
  for (int value : {INT_MIN, -1, 0, INT_MAX}) {
    ASSERT_TRUE(PlayerPrefs::SetInt("int", value));
    // The default 99 is none of the stored values, so a read that finds nothing cannot pass for a
    // correct one.
    EXPECT_EQ(PlayerPrefs::GetInt("int", 99), value);
  }
  for (float value : {0.1f, -0.0f, FLT_MIN, FLT_MAX, -std::numeric_limits<float>::infinity()}) {
    ASSERT_TRUE(PlayerPrefs::SetFloat("float", value));
    EXPECT_EQ(PlayerPrefs::GetFloat("float", 99.0f), value);
  }
  ASSERT_TRUE(PlayerPrefs::SetFloat("float", std::numeric_limits<float>::quiet_NaN()));
  // NaN compares unequal even to itself, so it is tested with isnan. SQLite keeps no NaN in a
  // column but turns it into NULL, which must not come back as the default 0.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("float")));
  for (const std::string& value :
       {std::string(), std::string("a\0b", 3), std::string("Ångström 釣り"),
        std::string("'); DROP TABLE prefs; --")}) {
    // The empty string has to be told apart from a missing key, which would give "default"; the
    // zero byte shows that the length is stored and not found by a terminator.
    ASSERT_TRUE(PlayerPrefs::SetString("text", value));
    EXPECT_EQ(PlayerPrefs::GetString("text", "default"), value);
  }
  // Keys are plain data too.
  const std::string oddKey = "k' OR '1'='1";
  ASSERT_TRUE(PlayerPrefs::SetInt(oddKey, 5));
  EXPECT_EQ(PlayerPrefs::GetInt(oddKey), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey("k"));
  EXPECT_TRUE(PlayerPrefs::HasKey("text"));
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
  ASSERT_TRUE(PlayerPrefs::OpenInMemory());
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetFloat("b", 2.0f);
  PlayerPrefs::SetString("c", "3");

  EXPECT_TRUE(PlayerPrefs::DeleteKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  // Deleting a key that does not exist counts as success, since the key is absent afterwards
  // either way.
  EXPECT_TRUE(PlayerPrefs::DeleteKey("never-set"));

  EXPECT_TRUE(PlayerPrefs::DeleteAll());
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  EXPECT_TRUE(PlayerPrefs::SetInt("a", 4));
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
}

TEST_F(PlayerPrefsTest, InMemoryStoreStartsEmptyAndTouchesNoFile) {
  ASSERT_TRUE(PlayerPrefs::OpenInMemory());
  PlayerPrefs::SetInt("kept", 1);
  // Opening in memory again replaces the current store with an empty one, so nothing carries over
  // between two such calls.
  ASSERT_TRUE(PlayerPrefs::OpenInMemory());
  EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
  PlayerPrefs::Save();
  EXPECT_TRUE(fs::is_empty(temp_));
}

TEST_F(PlayerPrefsTest, FileStoreKeepsValuesAcrossReopening) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::SetString("name", "Ferris");
  PlayerPrefs::SetFloat("volume", 0.75f);
  PlayerPrefs::Close();

  Log::ScopedCapture capture;
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ferris");
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PlayerPrefsTest, FirstUseOpensTheDefaultFileInTheDataDirectory) {
  EXPECT_TRUE(PlayerPrefs::SetInt("lazy", 8));
  EXPECT_TRUE(fs::exists(file_));
  PlayerPrefs::Close();
  // Close does not bar later use: this read opens the default file again and finds the value on
  // disk.
  EXPECT_EQ(PlayerPrefs::GetInt("lazy"), 8);
}

TEST_F(PlayerPrefsTest, UnusableDataDirectoryIsAnErrorAndNoWriteClaimsSuccess) {
  // A plain file stands where a parent folder is needed, so the data directory cannot be created
  // whatever rights the test runs with.
  WriteFile(temp_ / "plain-file", "in the way");
  DataDirectory::Set(temp_ / "plain-file" / "data");
  Log::ScopedCapture capture;
  EXPECT_FALSE(PlayerPrefs::SetInt("key", 1));
  EXPECT_EQ(PlayerPrefs::GetInt("key", -1), -1);
  EXPECT_TRUE(capture.Contains(Level::Error, {"cannot be created"}));
  EXPECT_TRUE(capture.Contains(Level::Error, {"'key' was not stored"}) ||
              capture.Contains(Level::Error, {"could not store 'key'"}));
}

TEST_F(PlayerPrefsTest, FailedOpenDoesNotFallBackToAnotherFile) {
  Log::ScopedCapture capture;
  const fs::path nowhere = temp_ / "no-such-folder" / "prefs.db";
  EXPECT_FALSE(PlayerPrefs::Open(nowhere));
  EXPECT_TRUE(capture.Contains(Level::Error, {"cannot open", nowhere.string()}));
  // After an explicit open has failed, a write must not open the default store as a first use
  // would; the value would land in a file the caller never chose.
  EXPECT_FALSE(PlayerPrefs::SetInt("key", 1));
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

TEST_F(PlayerPrefsTest, WriteThatSQLiteRefusesIsLoggedAndReportedAsFailed) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  ASSERT_TRUE(PlayerPrefs::SetInt("coins", 1));

  // Another connection holds the write lock past the busy time-out.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's single write lock at once, without writing anything. The
  // store's own write then waits for its busy time-out and must fail; after the rollback the same
  // store can write again without being reopened.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    Log::ScopedCapture capture;
    EXPECT_FALSE(PlayerPrefs::SetInt("coins", 2));
    EXPECT_TRUE(capture.Contains(Level::Error, {"could not store 'coins'"}));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The refused 2 must not show up in reads either, so the value is still the last one that was
  // stored.
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
  EXPECT_TRUE(PlayerPrefs::SetInt("coins", 3));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 3);
}

TEST_F(PlayerPrefsTest, KilledWriterLosesNoAcknowledgedWrite) {
  int acks[2];
  ASSERT_EQ(pipe(acks), 0);
  // The store is still closed here, so no SQLite connection crosses the fork, which SQLite does
  // not allow. The child opens its own.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(acks[0]);
    if (!PlayerPrefs::Open(file_)) _exit(2);
    // The upper limit only ends a child that is never killed; reaching it exits with 0 and fails
    // the signal check in the parent.
    for (int i = 0; i < 1'000'000; ++i) {
      const std::string key = "burst_" + std::to_string(i);
      if (!PlayerPrefs::SetInt(key, i)) _exit(3);
      const std::string line = key + "\n";
      // A key is acknowledged only after SetInt has returned true, so each line the parent reads
      // stands for a write the store has claimed as done. Lines this short are written to a pipe
      // whole or not at all.
      if (write(acks[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
    }
    // _exit ends the child without running the exit handlers and destructors it inherited from the
    // test program.
    _exit(0);
  }
  // The parent must close its copy of the write end, or reading would never reach the end of the
  // pipe after the child's death.
  close(acks[1]);
  FILE* in = fdopen(acks[0], "r");
  ASSERT_NE(in, nullptr);
  std::vector<std::string> acknowledged;
  char line[64];
  while (std::fgets(line, sizeof line, in)) {
    acknowledged.emplace_back(line, std::strcspn(line, "\n"));
    // Equality sends the signal once. The loop then goes on to read the lines that were already in
    // the pipe, so these writes are checked as well, and it ends when the pipe is empty.
    if (acknowledged.size() == 1000) kill(child, SIGKILL);
  }
  std::fclose(in);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Exit codes 2, 3 and 4 mean a failed open, write or acknowledgement; only death by SIGKILL
  // proves that the writer was cut off in the middle of its work.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
  ASSERT_GE(acknowledged.size(), 1000u);

  Log::ScopedCapture capture;
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  for (std::size_t i = 0; i < acknowledged.size(); ++i) {
    // Keys were acknowledged in the order of the counter, so the position in the list is also the
    // expected value. A last write that was stored but not acknowledged is not looked at.
    ASSERT_EQ(PlayerPrefs::GetInt(acknowledged[i], -1), static_cast<int>(i)) << acknowledged[i];
  }
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_EQ(capture.Count(Level::Error), 0u);
}

// One kind of damage: the name labels failures, and the function writes the damaged file at the
// path it is given.
struct DamagedFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

void MakeDamagedPage(const fs::path& file) {
  // The rows go in by SQL with kind 3, which the store reads back as strings. Journal mode DELETE
  // keeps all pages in the main file, so the bytes changed below are the ones that count and no
  // log can supply the originals.
  RunSql(
      file,
      "PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
      "NOT NULL, ival INTEGER, fval REAL, sval TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
      "SELECT i + 1 FROM n WHERE i < 2000) INSERT INTO prefs SELECT 'key' || i, 3, 0, 0, "
      "printf('%.100c', 'x') FROM n;");
  std::string bytes = ReadFile(file);
  ASSERT_GT(bytes.size(), 6u * 4096);
  // With pages of 4096 bytes this overwrites bytes 12288 to 20479, the fourth and fifth page. Both
  // then start with a zero byte, as 12288 * 7 and 16384 * 7 are multiples of 256, and zero is no
  // valid b-tree page type. The file header on page 1 stays intact, so only a look at the contents
  // finds the damage.
  for (std::size_t i = 3 * 4096; i < 5 * 4096; ++i) bytes[i] = static_cast<char>(i * 7);
  WriteFile(file, bytes);
}

// The cases differ in how far SQLite gets: text where the header should be, a file shorter than
// the 100-byte header, and a valid header with broken pages behind it. The first also has a log
// beside it, which has to move along.
const DamagedFile kDamagedFiles[] = {
    {"text",
     [](const fs::path& file) {
       std::string garbage;
       for (int i = 0; i < 300; ++i) garbage += "this is not a database\n";
       WriteFile(file, garbage);
       WriteFile(fs::path(file.string() + "-wal"), "stale log");
     }},
    {"a few bytes", [](const fs::path& file) { WriteFile(file, "oops"); }},
    {"damaged page", MakeDamagedPage},
};

TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  for (const DamagedFile& damaged : kDamagedFiles) {
    SCOPED_TRACE(damaged.name);
    // Clears the copies and side files of the previous case, so that exactly one moved copy can be
    // expected below.
    for (const auto& entry : fs::directory_iterator(temp_)) fs::remove_all(entry.path());
    damaged.make(file_);
    // Read before the open, because the original bytes are at this path only until the store moves
    // them aside.
    const std::string original = ReadFile(file_);
    const bool hadLog = fs::exists(file_.string() + "-wal");
    const std::string originalLog = hadLog ? ReadFile(file_.string() + "-wal") : "";

    Log::ScopedCapture capture;
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    // Compared as a whole: a byte dump of a failure would bury the report.
    EXPECT_TRUE(ReadFile(aside[0]) == original);
    if (hadLog) {
      EXPECT_TRUE(ReadFile(aside[0].string() + "-wal") == originalLog);
    }
    EXPECT_TRUE(capture.Contains(Level::Error, {file_.string(), aside[0].string(), "lost"}));
    EXPECT_EQ(capture.Count(Level::Error), 1u);

    EXPECT_TRUE(PlayerPrefs::SetInt("fresh", 1));
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    // Still one copy: the replacement store must not be taken for damaged when it is opened again.
    EXPECT_EQ(AsideFiles().size(), 1u);
    PlayerPrefs::Close();
  }
}

TEST_F(PlayerPrefsTest, MovingAsideNeverOverwritesAnEarlierCopy) {
  Log::ScopedCapture capture;
  WriteFile(file_, "first garbage");
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::Close();
  fs::remove(file_);
  // Side files left by the first store would otherwise be paired with the second garbage file.
  fs::remove(file_.string() + "-wal");
  fs::remove(file_.string() + "-shm");
  WriteFile(file_, "second garbage");
  // The two moves may fall so close together that a name made from the time alone would be the
  // same, yet both copies must survive.
  ASSERT_TRUE(PlayerPrefs::Open(file_));

  std::vector<std::string> contents;
  for (const fs::path& file : AsideFiles()) contents.push_back(ReadFile(file));
  // Directory iteration has no fixed order, so the contents are sorted before they are compared.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

// Rows 'key1'..'key<count>' with 100-character texts, written by the store itself.
void WriteRows(const fs::path& file, int count) {
  ASSERT_TRUE(PlayerPrefs::Open(file));
  for (int i = 1; i <= count; ++i) {
    ASSERT_TRUE(PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'x')));
  }
  PlayerPrefs::Close();
}

// Leaves the key index without the rows after the first `kept` while every page
// stays well formed: the index's root is swapped with that of a copy holding fewer
// rows, and the copy is dropped.
void DropIndexRowsAfter(const fs::path& file, int kept) {
  // The rowids are copied too, so the entries of the smaller index point at the right rows of
  // prefs once it is swapped in. The primary key on text makes SQLite create the automatic index
  // looked up below.
  RunSql(file, ("CREATE TABLE spare(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
                "fval REAL, sval TEXT); INSERT INTO spare(rowid, key, kind, ival, fval, sval) SELECT rowid, "
                "key, kind, ival, fval, sval FROM prefs WHERE rowid <= " +
                std::to_string(kept))
                   .c_str());
  const std::string ours =
      QueryText(file, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'");
  const std::string copy =
      QueryText(file, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_spare_1'");
  // Only the two root page numbers in the schema table change places; no index page is edited.
  // prefs then owns the short index and spare the full one.
  RunSql(file, ("PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = " + copy +
                " WHERE name = 'sqlite_autoindex_prefs_1'; UPDATE sqlite_master SET rootpage = " + ours +
                " WHERE name = 'sqlite_autoindex_spare_1';")
                   .c_str());
  // A new connection reads the changed schema, so dropping spare frees the full index. The
  // checkpoint moves everything from the log into the main file, whose bytes the test compares
  // later.
  RunSql(file, "DROP TABLE spare; PRAGMA wal_checkpoint(TRUNCATE);");
}

TEST_F(PlayerPrefsTest, IndexDamageIsFoundAtOpenAndEveryRowIsKept) {
  WriteRows(file_, 40);
  DropIndexRowsAfter(file_, 30);
  // The damage the quick check cannot see.
  ASSERT_EQ(QueryText(file_, "PRAGMA quick_check"), "ok");
  // Rows 31 to 40 are in the table but not in its index. integrity_check compares the two and
  // reports this, while quick_check leaves that comparison out.
  ASSERT_NE(QueryText(file_, "PRAGMA integrity_check"), "ok");
  const std::string damaged = ReadFile(file_);

  Log::ScopedCapture capture;
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  for (int i = 1; i <= 40; ++i) {
    // A lookup through the damaged index would miss key31 to key40, so finding all 40 shows that
    // the rows were taken from the table itself.
    EXPECT_EQ(PlayerPrefs::GetString("key" + std::to_string(i)), std::string(100, 'x')) << i;
  }
  const std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(ReadFile(aside[0]) == damaged);
  EXPECT_EQ(capture.Count(Level::Error), 1u);
  EXPECT_TRUE(capture.Contains(Level::Error, {"missing from index", "the 40 entries", "lost 0 entries"}));
  // No page was unreadable, so the message must not claim that; the entries were intact and only
  // their index was short.
  EXPECT_FALSE(capture.Contains(Level::Error, {"unreadable"}));
  EXPECT_EQ(QueryText(file_, "PRAGMA integrity_check"), "ok");
}

TEST_F(PlayerPrefsTest, EveryReadableRowOfADamagedPageFileIsKept) {
  MakeDamagedPage(file_);
  Log::ScopedCapture capture;
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  int kept = 0;
  for (int i = 1; i <= 2000; ++i) {
    const std::string key = "key" + std::to_string(i);
    // Missing keys are expected here, but a key that is present must have its full text; a
    // half-read row is an error.
    if (!PlayerPrefs::HasKey(key)) continue;
    ++kept;
    EXPECT_EQ(PlayerPrefs::GetString(key), std::string(100, 'x')) << key;
  }
  // Two pages of some 35 rows each are gone; the rest is read past them.
  EXPECT_GT(kept, 1900);
  // Fewer than 2000 proves that the damage did hit table rows, as otherwise the test would show
  // nothing about salvage.
  EXPECT_LT(kept, 2000);
  // The last row inserted lies behind the damaged pages, so reading did not stop at the first bad
  // one.
  EXPECT_TRUE(PlayerPrefs::HasKey("key2000"));
  EXPECT_EQ(capture.Count(Level::Error), 1u);
  EXPECT_TRUE(capture.Contains(Level::Error, {"the " + std::to_string(kept) + " entries", "lost"}));
}

TEST_F(PlayerPrefsTest, StoreThatCannotBeOpenedIsAnErrorAndStaysInPlace) {
  WriteRows(file_, 3);
  // As root the permission bits bind only another user.
  fs::permissions(temp_, fs::perms::all);
  // With no rights the file cannot even be read; with read rights only, it can be read but a store
  // that cannot write must still be refused.
  const fs::perms cases[] = {fs::perms::none, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read};
  for (const fs::perms mode : cases) {
    SCOPED_TRACE(static_cast<int>(mode));
    fs::permissions(file_, mode);
    const auto before = FolderContents(temp_);
    // The rights are given up in a child because a process that has dropped root cannot take it
    // back, and the parent needs it to go on.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Log::ScopedCapture quiet;
      // The group goes first, since after setuid the process no longer has the right to change it.
      if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(9);
      if (PlayerPrefs::Open(file_)) _exit(1);
      if (PlayerPrefs::SetInt("fresh", 1)) _exit(2);
      // The parent sees only the exit code: 9 for rights not dropped, 1 for an open that
      // succeeded, 2 for a write that claimed success, 3 for a missing log line.
      _exit(quiet.Contains(Level::Error, {"cannot open", file_.string()}) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(FolderContents(temp_) == before);
  }
}

TEST_F(PlayerPrefsTest, DirectoryInPlaceOfTheStoreIsAnErrorAndStaysInPlace) {
  fs::create_directory(file_);
  WriteFile(file_ / "inside", "kept");
  Log::ScopedCapture capture;
  // A directory is an obstacle and not a damaged store, so it is neither moved aside nor replaced.
  EXPECT_FALSE(PlayerPrefs::Open(file_));
  EXPECT_TRUE(capture.Contains(Level::Error, {"cannot open", file_.string(), "Is a directory"}));
  EXPECT_FALSE(PlayerPrefs::SetInt("fresh", 1));
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_EQ(ReadFile(file_ / "inside"), "kept");
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(PlayerPrefsTest, DatabaseOfAnotherProgramIsRefusedAndLeftUntouched) {
  // Each case has one reason for refusal: a foreign application id, tables that are not the
  // store's, a prefs table with other columns, an extra table beside the right one, or the store's
  // own id with version 2 where this build writes 1. These files are sound, so moving them aside
  // as damaged would take them from their owner.
  const std::pair<const char*, const char*> foreign[] = {
      {"another application id", "PRAGMA application_id = 42; CREATE TABLE notes(a); INSERT INTO notes VALUES(1);"},
      {"another id, empty", "PRAGMA application_id = 42; PRAGMA user_version = 1;"},
      {"another program's, in WAL mode",
       "PRAGMA journal_mode = WAL; PRAGMA application_id = 42; CREATE TABLE notes(a); INSERT INTO notes VALUES(1);"},
      {"tables of its own", "CREATE TABLE notes(a); INSERT INTO notes VALUES(1);"},
      {"a table named like ours",
       "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);"},
      {"ours beside other tables",
       "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT); "
       "CREATE TABLE notes(a);"},
      {"ours from a newer build",
       "PRAGMA application_id = 1416785495; PRAGMA user_version = 2; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT "
       "NULL, kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT);"},
  };
  for (const auto& [name, sql] : foreign) {
    SCOPED_TRACE(name);
    for (const auto& entry : fs::directory_iterator(temp_)) fs::remove_all(entry.path());
    RunSql(file_, sql);
    const auto before = FolderContents(temp_);

    Log::ScopedCapture capture;
    EXPECT_FALSE(PlayerPrefs::Open(file_));
    EXPECT_TRUE(capture.Contains(Level::Error, {"cannot open", file_.string(), "left exactly as it is"}));
    EXPECT_FALSE(PlayerPrefs::SetInt("fresh", 1));
    PlayerPrefs::Close();
    // Compares names as well as bytes, so a leftover -wal or -shm file counts as a change too.
    EXPECT_TRUE(FolderContents(temp_) == before);
  }
}

TEST_F(PlayerPrefsTest, StoresAreMarkedAsOursAndEarlierUnmarkedOnesStillOpen) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  PlayerPrefs::Close();
  EXPECT_EQ(QueryText(file_, "PRAGMA application_id"), "1416785495");
  EXPECT_EQ(QueryText(file_, "PRAGMA user_version"), "1");
  EXPECT_EQ(QueryText(file_, "PRAGMA journal_mode"), "wal");

  // As the builds before the mark left it.
  const fs::path earlier = temp_ / "earlier.db";
  // This file has the store's exact table but no application id. It must be accepted, and opening
  // it adds the mark, silently and without losing the row.
  RunSql(earlier,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, fval REAL, sval "
         "TEXT); INSERT INTO prefs VALUES('coins', 1, 120, NULL, NULL);");
  Log::ScopedCapture capture;
  ASSERT_TRUE(PlayerPrefs::Open(earlier));
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 120);
  PlayerPrefs::Close();
  EXPECT_EQ(QueryText(earlier, "PRAGMA application_id"), "1416785495");
  EXPECT_EQ(QueryText(earlier, "PRAGMA user_version"), "1");
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(PlayerPrefsTest, WritesTogetherAreStoredAllOrNone) {
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  ASSERT_TRUE(PlayerPrefs::SetInt("a", 1));
  ASSERT_TRUE(PlayerPrefs::SetInt("b", 1));
  // A failure in the middle of the group, from the file's side.
  RunSql(file_,
         "CREATE TRIGGER refuse BEFORE UPDATE ON prefs WHEN NEW.key = 'b' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  {
    Log::ScopedCapture capture;
    // The callback ignores the results of its writes, so the group itself must notice the refused
    // one and undo the accepted write to 'a'.
    EXPECT_FALSE(PlayerPrefs::WriteTogether([] {
      PlayerPrefs::SetInt("a", 2);
      PlayerPrefs::SetInt("b", 2);
      PlayerPrefs::SetInt("c", 2);
    }));
    EXPECT_TRUE(capture.Contains(Level::Error, {"none of them was stored"}));
  }
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));

  // Here no write fails, as 'a' is not covered by the trigger; the exception alone must undo it
  // and still reach the caller.
  EXPECT_THROW(PlayerPrefs::WriteTogether([] {
                 PlayerPrefs::SetInt("a", 3);
                 throw std::runtime_error("stop");
               }),
               std::runtime_error);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);

  RunSql(file_, "DROP TRIGGER refuse;");
  EXPECT_TRUE(PlayerPrefs::WriteTogether([] {
    PlayerPrefs::SetInt("a", 4);
    // A group inside a group joins the outer one, where SQLite itself would refuse a second BEGIN;
    // both values are found after reopening.
    EXPECT_TRUE(PlayerPrefs::WriteTogether([] { PlayerPrefs::SetInt("b", 4); }));
  }));
  PlayerPrefs::Close();
  ASSERT_TRUE(PlayerPrefs::Open(file_));
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 4);
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 4);
  // Single writes still commit one by one.
  EXPECT_TRUE(PlayerPrefs::SetInt("c", 5));
  // Another connection sees only committed data, so this shows that no transaction was left open
  // by the groups above.
  EXPECT_EQ(QueryText(file_, "SELECT ival FROM prefs WHERE key = 'c'"), "5");
}

}  // namespace
}  // namespace eng
