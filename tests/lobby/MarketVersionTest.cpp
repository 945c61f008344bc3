/*
 * Covers the update check in three layers: cutting the version out of a store page, comparing it
 * with the app's own, and the whole coroutine against a local web server. The last test swaps the
 * data directory, the reachability and the store host, which are global, and puts them back at the
 * end. An empty optional stands for "cannot tell" in both pure functions.
 */
#include <gtest/gtest.h>

#include "data/define/Define.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/FakeReachability.h"
#include "engine/services/DataDirectory.h"
#include "lobby/EntryPointSceneController.h"
#include "lobby/MarketVersion.h"
#include "standin/StandInWebServer.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

TEST(MarketVersion, ReadsTheFiveCharactersBeforeTheSpanAfterTheMarker) {
  const std::string cell = R"(</div><span class="htlgb"><div class="IQ1z0d"><span class="htlgb">)";
  EXPECT_EQ(MarketVersion::FromStorePage("x Current Version" + cell + "1.4.2</span></div>"), "1.4.2");
  // The five characters before the closing span are "10.4 " here, so the blank has to be trimmed
  // off.
  EXPECT_EQ(MarketVersion::FromStorePage("Current Version" + cell + " 10.4 </span>"), "10.4");
  // A marker with nothing between it and the span gives an empty string; only a page without the
  // marker gives no value.
  EXPECT_EQ(MarketVersion::FromStorePage("Current Version</span>"), "");
  EXPECT_EQ(MarketVersion::FromStorePage("Updated: today"), std::nullopt);
}

TEST(MarketVersion, TheAppIsOlderAtTheFirstPartThatDiffers) {
  struct Case {
    const char* app;
    const char* store;
    std::optional<bool> older;
  };
  // Parts compare as numbers, so 1.10.0 is newer than 1.9.0. With 1.2 against 1.2.7 the shared
  // parts are equal and the app does not count as older. A part that is empty or not a number
  // gives no answer.
  for (const Case& c : {Case{"0.1", "1.0.0", true}, Case{"1.2.3", "1.2.4", true}, Case{"1.3.0", "1.2.9", false},
                        Case{"1.2", "1.2.7", false}, Case{"2.0.0", "2.0.0", false}, Case{"1.10.0", "1.9.0", false},
                        Case{"1.x", "1.2.0", std::nullopt}, Case{"1.2.0", "", std::nullopt},
                        Case{"1..2", "1.2.0", std::nullopt}}) {
    EXPECT_EQ(MarketVersion::AppIsOlder(c.app, c.store), c.older) << c.app << " against " << c.store;
  }
}

TEST(MarketVersion, TheStoresNewerPageMarksAnUpdateAndNoNetworkAsksNothing) {
  test::TempDir home;
  // Sends the stored preferences to a temporary directory, so the update flag read below starts
  // out unset.
  eng::DataDirectory::Set(home.path());
  auto reachability = std::make_shared<eng::FakeReachability>();
  eng::Device::SetReachability(reachability);
  StandInWebServer server(std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb");
  ASSERT_TRUE(server.Start());
  EntryPointSceneController::storeWebHost = server.BaseUrl();
  test::Harness h;
  auto* host = eng::GameObject::Create("host")->AddComponent<EntryPointSceneController>();

  reachability->reachable = false;
  eng::Coroutine offline = host->StartRoutine(EntryPointSceneController::CheckMarketVersion("1", "com.velmora.tarnwick"));
  h.StepFrames(2);
  // The counter is checked before going online, as it keeps counting: the later total of 1 belongs
  // to the online run alone.
  EXPECT_EQ(server.requestsFor("/store/apps/details"), 0);

  reachability->reachable = true;
  eng::Coroutine online = host->StartRoutine(EntryPointSceneController::CheckMarketVersion("1", "com.velmora.tarnwick"));
  // The flag in the preferences is the coroutine's visible result, so the test steps until it
  // appears.
  ASSERT_TRUE(h.StepUntilAnswered([&] { return EncryptedPlayerPrefs::GetBool(Define::KEY_MARKET_UPDATE, false); }));
  EXPECT_EQ(server.requestsFor("/store/apps/details"), 1);

  EntryPointSceneController::storeWebHost = TARNWICK_STORE_WEB_HOST;
  eng::Device::Reset();
  eng::DataDirectory::Set({});
}

}  // namespace
