// A test program started outside ctest, without its environment, writes nothing to the home it
// is given: every test program keeps its data directory in a temporary folder of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

TEST(HermeticRun, ATestProgramRunByHandLeavesTheHomeItIsGivenEmpty) {
  test::TempDir home("tarnwick-e2e-home");
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The app frame tests write log lines.
  const std::string cmd = "env -u XDG_DATA_HOME HOME=" + home.path().string() + " " + self +
                          " --gtest_filter='AppFrameTest.*' >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_empty(home.path()));
}

}  // namespace
