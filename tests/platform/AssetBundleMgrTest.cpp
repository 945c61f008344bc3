/*
 * Downloads files from a local web server through AssetBundleMgr's routine and checks what
 * GetAssetBundle then hands out. The routine runs on a Carrier while the harness steps frames
 * until it ends. Address and version together form the key, so after fetching version 3 a query
 * for version 4 finds nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/services/Log.h"
#include "platform/AssetBundleMgr.h"
#include "standin/StandInWebServer.h"
#include "support/Harness.h"

namespace {

const std::filesystem::path kContent = std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb";

// Routines are started on a behaviour, so this empty one serves as their owner.
class Carrier : public eng::Behaviour {};

class AssetBundleMgrTest : public ::testing::Test {
 protected:
  AssetBundleMgrTest() { EXPECT_TRUE(server.Start()); }
  // True means that the routine ended within the harness's wait, not that the download succeeded:
  // the 404 case returns true as well.
  bool Download(const std::string& url, int version) {
    eng::Coroutine routine = carrier->StartRoutine(AssetBundleMgr::DownLoadAssetBundle(url, version));
    return h.StepUntilAnswered([&] { return !routine.IsRunning(); });
  }

  // Declared first, so the harness exists before the carrier is created and is destroyed after the
  // server.
  test::Harness h;
  StandInWebServer server{kContent};
  Carrier* carrier = eng::GameObject::Create("Carrier")->AddComponent<Carrier>();
};

TEST_F(AssetBundleMgrTest, KeepsADownloadedBundleByAddressAndVersionUntilUnloaded) {
  const std::string url = server.BaseUrl() + "/index.html";
  ASSERT_TRUE(Download(url, 3));
  auto bundle = AssetBundleMgr::GetAssetBundle(url, 3);
  ASSERT_TRUE(bundle);
  EXPECT_NE(bundle->find("web stand-in"), std::string::npos);
  EXPECT_FALSE(AssetBundleMgr::GetAssetBundle(url, 4));
  AssetBundleMgr::UnLoad(url, 3, true);
  EXPECT_FALSE(AssetBundleMgr::GetAssetBundle(url, 3));
}

TEST_F(AssetBundleMgrTest, AFailedDownloadEndsTheRoutineWithItsErrorAndLoadsNothing) {
  eng::Log::ScopedCapture log;
  const std::string url = server.BaseUrl() + "/missing.bundle";
  ASSERT_TRUE(Download(url, 1));
  EXPECT_FALSE(AssetBundleMgr::GetAssetBundle(url, 1));
  EXPECT_TRUE(log.Contains(eng::Log::Level::Error, {"WWW downalod:HTTP status 404"}));
}

}  // namespace
