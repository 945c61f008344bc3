/*
 * Starts the built executable through the shell and judges each run from outside: by its exit
 * code, its error text, or the screenshot and preference database it leaves behind. Code 0 stands
 * for a completed run, 1 for a run that failed and 2 for refused options. The tests that read
 * preferences open the database in their own process only after the game has exited, and close it
 * again because PlayerPrefs is reached through static calls.
 */
#include <gtest/gtest.h>

#include "data/define/Define.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/services/PlayerPrefs.h"
#include "lobby/TitleSceneController.h"
#include "support/TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>

namespace {

int RunGame(const std::string& args) {
  std::string cmd = std::string(TARNWICK_BINARY_DIR) + "/tarnwick " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game run as a user without rights over the folder, since root may write anywhere; its
// error output lands in `errors`.
int RunGameWithoutRights(const std::string& args, const std::filesystem::path& errors) {
  // Only root needs the change of user; for anyone else the prefix is empty. Clearing the
  // supplementary groups keeps a group of root's from granting the write access the test wants
  // denied.
  const std::string asNobody = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  // The shell opens the error file before setpriv changes the user, so the file may lie in a
  // folder the changed user cannot write to.
  const std::string cmd = asNobody + std::string(TARNWICK_BINARY_DIR) + "/tarnwick " + args + " >/dev/null 2>" + errors.string();
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty string, so the text searches on it fail instead of
// throwing.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(HeadlessRun, RunsTheGivenFramesAndExitsCleanly) {
  test::TempDir dir("tarnwick-e2e-headless");
  EXPECT_EQ(RunGame("--headless --frames 30 --seed 7 --data-dir " + dir.path().string()), 0);
}

TEST(HeadlessRun, UntilReadyQuitsAtTheLobbyAndFailsWhenTheFramesRunOutFirst) {
  test::TempDir dir("tarnwick-e2e-ready");
  const std::string options = " --headless --until-ready --country US --data-dir " + dir.path().string();
  // Both runs share one data directory; 20 frames run out before the lobby, 600 are enough to
  // reach it.
  EXPECT_EQ(RunGame("--frames 20" + options), 1);  // still on the road
  ASSERT_EQ(RunGame("--frames 600" + options), 0);
  ASSERT_TRUE(eng::PlayerPrefs::Open(dir / "prefs.db"));
  // The default is true, so a key that was not stored fails the check too.
  EXPECT_FALSE(EncryptedPlayerPrefs::GetBool(TitleSceneController::kAppFirstPlayKey, true));  // the title passed
  eng::PlayerPrefs::Close();
}

TEST(HeadlessRun, ScreenshotIsAPortraitPng) {
  test::TempDir dir("tarnwick-e2e-shot");
  auto png = dir / "frame.png";
  ASSERT_EQ(RunGame("--headless --frames 3 --screenshot " + png.string() + " --data-dir " + dir.path().string()), 0);
  std::ifstream in(png, std::ios::binary);
  // A PNG begins with an 8-byte signature, then a 4-byte length and the 4-byte type IHDR, which
  // puts the width at byte 16 and the height at byte 20. Both are big-endian: 450 is stored as 00
  // 00 01 C2, that is 256 + 194.
  std::vector<unsigned char> header(24);
  in.read(reinterpret_cast<char*>(header.data()), 24);
  ASSERT_TRUE(in);
  EXPECT_EQ(header[1], 'P');
  auto be32 = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
  EXPECT_EQ(be32(16), 450);  // IHDR width
  EXPECT_EQ(be32(20), 800);  // IHDR height
}

TEST(HeadlessRun, LanguageOptionIsStoredForTheAppObject) {
  test::TempDir dir("tarnwick-e2e-lang");
  ASSERT_EQ(RunGame("--headless --frames 1 --lang zh_TW --data-dir " + dir.path().string()), 0);
  ASSERT_TRUE(eng::PlayerPrefs::Open(dir / "prefs.db"));
  // The default of -1 tells a missing key from a stored language.
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(Define::KEY_SETTING_LANGUAGE, -1), 3);  // Chinese (Traditional)
  eng::PlayerPrefs::Close();
  EXPECT_EQ(RunGame("--headless --frames 1 --lang xx --data-dir " + dir.path().string()), 2);
}

TEST(HeadlessRun, ADataDirectoryThatCannotBeWrittenOrMadeIsAnErrorExit) {
  // Root ignores the permission bits, so without setpriv the folder would be writable and the test
  // would have no meaning.
  if (geteuid() == 0 && std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "root without setpriv";
  namespace fs = std::filesystem;
  test::TempDir dir("tarnwick-e2e-readonly");
  // Others need read and search rights on the parent, so that the changed user reaches the inner
  // folder and is stopped by that folder's own mode.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  const fs::path locked = dir / "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  // The first folder exists but takes no files; the second would have to be made inside it.
  const struct {
    fs::path dataDir;
    const char* reason;
  } cases[] = {{locked, "cannot be written"}, {locked / "inner", "cannot be created"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dataDir.string());
    const fs::path errors = dir / "errors.txt";
    fs::remove(errors);
    EXPECT_EQ(RunGameWithoutRights("--headless --frames 1 --data-dir " + c.dataDir.string(), errors), 1);
    const std::string text = Contents(errors);
    EXPECT_NE(text.find(c.dataDir.string()), std::string::npos) << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
  }
  EXPECT_TRUE(fs::is_empty(locked));
}

TEST(HeadlessRun, BadOptionsAreRefused) {
  EXPECT_EQ(RunGame("--frames"), 2);
  EXPECT_EQ(RunGame("--seed -1"), 2);
  EXPECT_EQ(RunGame("--bogus"), 2);
  // An option name after --data-dir must not be taken for the folder.
  EXPECT_EQ(RunGame("--headless --frames 1 --data-dir --offline"), 2);
  // The quotes make the shell pass an empty argument instead of none.
  EXPECT_EQ(RunGame("--headless --frames 1 --data-dir ''"), 2);
}

}  // namespace
