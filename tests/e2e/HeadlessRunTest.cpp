#include <gtest/gtest.h>

#include "data/define/Define.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/services/PlayerPrefs.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include <string>

namespace {

int RunGame(const std::string& args) {
  std::string cmd = std::string(TARNWICK_BINARY_DIR) + "/tarnwick " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRun, RunsTheGivenFramesAndExitsCleanly) {
  test::TempDir dir("tarnwick-e2e-headless");
  EXPECT_EQ(RunGame("--headless --frames 30 --seed 7 --data-dir " + dir.path().string()), 0);
}

TEST(HeadlessRun, ScreenshotIsAPortraitPng) {
  test::TempDir dir("tarnwick-e2e-shot");
  auto png = dir / "frame.png";
  ASSERT_EQ(RunGame("--headless --frames 3 --screenshot " + png.string() + " --data-dir " + dir.path().string()), 0);
  std::ifstream in(png, std::ios::binary);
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
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(Define::KEY_SETTING_LANGUAGE, -1), 3);  // Chinese (Traditional)
  eng::PlayerPrefs::Close();
  EXPECT_EQ(RunGame("--headless --frames 1 --lang xx --data-dir " + dir.path().string()), 2);
}

TEST(HeadlessRun, BadOptionsAreRefused) {
  EXPECT_EQ(RunGame("--frames"), 2);
  EXPECT_EQ(RunGame("--seed -1"), 2);
  EXPECT_EQ(RunGame("--bogus"), 2);
}

}  // namespace
