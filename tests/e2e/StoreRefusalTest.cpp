/*
 * Plants a prefs.db that the game must refuse in a temporary data directory, then starts the built
 * game headless as a separate process there. The exit code and the text on standard error come
 * back through the shell. Afterwards the tests look at the planted entry again to see that the
 * refusal left it in place.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int exitCode = -1;
  std::string errors;  // what the game wrote to standard error
};

GameRun RunGameIn(const fs::path& dataDir) {
  // The capture file lies beside the data directory, so the run adds nothing of its own to the
  // directory under test.
  const fs::path errors = dataDir.parent_path() / (dataDir.filename().string() + ".stderr");
  const std::string cmd = std::string(TARNWICK_BINARY_DIR) + "/tarnwick --headless --frames 1 --data-dir " +
                          dataDir.string() + " >/dev/null 2>" + errors.string();
  const int status = std::system(cmd.c_str());
  std::ifstream in(errors);
  // std::system gives a wait status, not an exit code, so an exit with 1 has to be unpacked before
  // it compares equal to 1.
  GameRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1,
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
  fs::remove(errors);
  return run;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(StoreRefusal, GameDoesNotRunWhenItsStoreCannotBeOpened) {
  test::TempDir dir("tarnwick-e2e-store-dir");
  fs::create_directory(dir / "prefs.db");
  const GameRun run = RunGameIn(dir.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("the preference store"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("Is a directory"), std::string::npos) << run.errors;
  EXPECT_TRUE(fs::is_directory(dir / "prefs.db"));
}

TEST(StoreRefusal, GameDoesNotRunOnADatabaseOfAnotherProgram) {
  test::TempDir dir("tarnwick-e2e-store-foreign");
  const fs::path file = dir / "prefs.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA application_id = 7; CREATE TABLE notes(a);", nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Closed before the snapshot, so the test holds no connection to the file while the game runs.
  sqlite3_close(db);
  const std::string before = ReadFile(file);

  const GameRun run = RunGameIn(dir.path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.errors.find("another program"), std::string::npos) << run.errors;
  EXPECT_TRUE(ReadFile(file) == before);
}

}  // namespace
