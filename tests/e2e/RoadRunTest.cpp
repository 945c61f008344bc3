/*
 * Runs the built game as a separate headless process and judges it from outside, by the lines of
 * its log and the consent flags left in its store. Runs given the same data directory share that
 * store, which makes the second one a later start of the same installation. The log is removed
 * after it is read, so each search covers one run only.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/services/PlayerPrefs.h"
#include "platform/DeviceConsentPrefs.h"
#include "platform/GDPRManager.h"
#include "support/TempDir.h"

namespace {

// The game from process start, headless, on a data directory of its own; its log is returned.
std::string RunGame(const test::TempDir& dir, const std::string& args) {
  const std::string cmd = std::string(TARNWICK_BINARY_DIR) + "/tarnwick --headless " + args + " --data-dir " +
                          dir.path().string() + " >/dev/null 2>&1";
  // A crash or a non-zero exit fails the test here, but the log is still returned for the checks
  // that follow.
  const int status = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
  std::ifstream in(dir / "tarnwick.log");
  std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::filesystem::remove(dir / "tarnwick.log");
  return log;
}

// Opens the store in the test's own process once the game has ended, and closes it again before
// another run needs it. A key that was never written reads as false.
bool Stored(const test::TempDir& dir, const char* key) {
  EXPECT_TRUE(eng::PlayerPrefs::Open(dir / "prefs.db"));
  const bool value = DeviceConsentPrefs::GetBool(key, false);
  eng::PlayerPrefs::Close();
  return value;
}

constexpr const char* kGameScene = "Scene : ZR_02_InGame";

TEST(RoadRun, AEuropeanNetworkWaitsOnTheConsentPage) {
  test::TempDir dir("tarnwick-e2e-road-eu");
  const std::string log = RunGame(dir, "--frames 300 --country DE");
  EXPECT_NE(log.find("GDPR START"), std::string::npos);
  EXPECT_EQ(log.find("Scene : ZR_01_Title"), std::string::npos);
  EXPECT_TRUE(Stored(dir, GDPRManager::kEuKey));
  EXPECT_FALSE(Stored(dir, GDPRManager::kAgreeKey));
}

TEST(RoadRun, AnotherNetworkGoesOnToTheGameSceneAndTheSecondStartToo) {
  test::TempDir dir("tarnwick-e2e-road");
  const std::string first = RunGame(dir, "--frames 400 --country US");
  EXPECT_NE(first.find("Country Code : us"), std::string::npos);
  EXPECT_NE(first.find(kGameScene), std::string::npos);
  EXPECT_TRUE(Stored(dir, GDPRManager::kAgreeKey));
  EXPECT_FALSE(Stored(dir, GDPRManager::kEuKey));

  // DE would lead to the consent page on a fresh directory, so reaching the game scene shows that
  // the stored agreement decides.
  const std::string second = RunGame(dir, "--frames 400 --country DE");
  EXPECT_EQ(second.find("Country Code"), std::string::npos);  // agreed once: the country is not asked again
  EXPECT_NE(second.find(kGameScene), std::string::npos);
}

}  // namespace
