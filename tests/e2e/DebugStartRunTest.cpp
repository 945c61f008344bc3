// The executable's debug start into the game scene and its scripted reel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/TempDir.h"

namespace {

// Both output streams are thrown away, so a test sees only the exit code. A run ended by a signal
// gives -1, which matches neither the 0 nor the 2 expected below.
int RunGame(const std::string& args) {
  std::string cmd = std::string(TARNWICK_BINARY_DIR) + "/tarnwick " + args + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DebugStartRun, TheGameSceneRunsHeadlessWithAScriptedCastAndExitsCleanly) {
  test::TempDir dir("tarnwick-e2e-scene");
  EXPECT_EQ(RunGame("--headless --frames 200 --seed 7 --scene ZR_02_InGame --reel 42+42,150! --data-dir " +
                    dir.path().string()),
            0);
}

TEST(DebugStartRun, AnotherSceneOrABadReelPatternIsRefused) {
  // No data directory is passed here, since each of these runs must end with code 2.
  EXPECT_EQ(RunGame("--scene ZR_01_Title"), 2);
  EXPECT_EQ(RunGame("--scene ZR_02_InGame --reel 40"), 2);
  EXPECT_EQ(RunGame("--scene ZR_02_InGame --reel 50+10,40+5"), 2);  // holds out of order
  EXPECT_EQ(RunGame("--scene ZR_02_InGame --reel 50+0"), 2);
}

}  // namespace
