#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

int RunGame(const std::string& args) {
  std::string cmd = std::string(TARNWICK_BINARY_DIR) + "/tarnwick " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(HeadlessRun, RunsTheGivenFramesAndExitsCleanly) {
  auto dir = std::filesystem::temp_directory_path() / "tarnwick-e2e-headless";
  std::filesystem::create_directories(dir);
  EXPECT_EQ(RunGame("--headless --frames 30 --seed 7 --data-dir " + dir.string()), 0);
}

TEST(HeadlessRun, BadOptionsAreRefused) {
  EXPECT_EQ(RunGame("--frames"), 2);
  EXPECT_EQ(RunGame("--seed -1"), 2);
  EXPECT_EQ(RunGame("--bogus"), 2);
}

}  // namespace
