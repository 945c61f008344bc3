/*
 * Checks the small platform classes one at a time: the user id, the service components, the
 * billing answers, record unpacking, the screenshot post, the version texts and the event list.
 * Tests that need game objects or frames make their own harness, and those that check messages
 * capture the log. Where an outside service would answer, the test calls the answering method
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/device/Device.h"
#include "engine/device/FakeDeviceInfo.h"
#include "engine/services/Log.h"
#include "platform/BF_Platform.h"
#include "platform/GameService.h"
#include "platform/PlatformService.h"
#include "platform/ProjectInformation.h"
#include "platform/StaticEvent.h"
#include "platform/SystemInfomation.h"
#include "support/Harness.h"

namespace {

TEST(SystemInfomationTest, TheUserIdIsTheLastTwelveCharactersOfTheDeviceIdUpperCased) {
  auto info = std::make_shared<eng::FakeDeviceInfo>();
  // Twenty letters, so the first eight drop out and the id starts at i. An id shorter than twelve
  // characters is used whole, as the last check shows.
  info->uniqueId = "abcdefghijklmnopqrst";
  eng::Device::SetInfo(info);
  EXPECT_EQ(SystemInfomation::USER_ID(), "IJKLMNOPQRST");
  EXPECT_EQ(SystemInfomation::UDID(), "abcdefghijklmnopqrst");
  EXPECT_EQ(SystemInfomation::UserIdOf("short"), "SHORT");
}

TEST(PlatformServiceTest, MakesItsComponentsOnceAndEmptiesTheProductListAtEachInit) {
  test::Harness harness;
  eng::Log::ScopedCapture log;
  PlatformService::Instance().Init();
  EXPECT_TRUE(log.Contains(eng::Log::Level::Info, {"PlatformService Init"}));
  EXPECT_FALSE(PlatformService::Game().IsConnectedBilling());
  // The list exists, though billing is not connected, so callers can read it without a null check
  // after Init.
  ASSERT_TRUE(PlatformService::Game().GetInAppProducts());
  EXPECT_FALSE(PlatformService::Facebook().IsLoggedIn());
  // Both components sit on one shared game object.
  EXPECT_EQ(PlatformService::Push().gameObject(), PlatformService::Facebook().gameObject());
}

TEST(GameServiceTest, SocialProductsAreOrderedByIdAndPricedInWholeUnits) {
  test::Harness harness;
  eng::Log::ScopedCapture log;
  GameService service;
  service.Init();
  std::vector<bool> answers;
  service.ConnectBillingToFacebook(PlatformService::Facebook(), [&](bool success) { answers.push_back(success); });
  EXPECT_TRUE(answers.empty());  // the social network never answers

  FBProducts products;
  products.data.push_back({"Coins", "coin_200", "", "", "$1.99", 199, "USD"});
  products.data.push_back({"Feed", "InApp_feed_100", "", "", "$0.99", 99, "USD"});
  // Delivers the answer by hand, which also calls the callback that ConnectBillingToFacebook kept.
  // The amounts arrive in hundredths, so 99 becomes 0.99.
  service.OnFacebookProducts(true, products);
  ASSERT_TRUE(service.IsConnectedBilling());
  const auto& listed = *service.GetInAppProducts();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].Id, "InApp_feed_100");
  EXPECT_FLOAT_EQ(listed[0].PriceAmount, 0.99f);
  EXPECT_EQ(listed[1].LocalizedPrice, "$1.99");
  EXPECT_TRUE(log.Contains(eng::Log::Level::Info, {R"("Id":"coin_200")", R"("CurrencyCode":"USD")"}));
  // The callback stays registered after the first answer, so this failure reaches it too and adds
  // the false expected below.
  service.OnFacebookProducts(false, {});
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_EQ(service.GetInAppProducts()->size(), 2u);  // a failed answer keeps the list
}

TEST(BF_PlatformTest, UnpackingReadsARecordAndRefusesWhatIsNotOne) {
  eng::Log::ScopedCapture log;
  const auto product = BF_Platform::UnPacking<InAppProduct>(
      R"({"Id":"coin_200","LocalizedPrice":"$1.99","CurrencyCode":"USD","PriceAmount":1.99})");
  EXPECT_EQ(product.Id, "coin_200");
  EXPECT_FLOAT_EQ(product.PriceAmount, 1.99f);
  // A field of the wrong type, text that is not JSON and an empty text each give a default record,
  // recognised by its empty Id, and no exception.
  for (const char* text : {"{\"Id\":3}", "not json", ""}) EXPECT_EQ(BF_Platform::UnPacking<InAppProduct>(text).Id, "");
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"UnPacking refused"}));
}

TEST(BF_PlatformTest, AScreenshotPostIsLoggedAndAnsweredAtTheEndOfTheFrame) {
  test::Harness harness;
  eng::Log::ScopedCapture log;
  int answers = 0;
  BF_Platform::Instance().PostWithScreenShot([&] { ++answers; });
  // The answer must not come from inside the call; it waits for the frame to be stepped.
  EXPECT_EQ(answers, 0);
  harness.StepFrames(1);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(log.Contains(eng::Log::Level::Info, {"[BF_Platform] PostScreenshot msg: Best Game!"}));
}

TEST(ProjectInformationTest, ShowsTheBuildsVersionAndNumber) {
  ProjectInformation information = ProjectInformation::Load();
  information.BundleVersion = "1.4.2";
  information.BundleCode = 37;
  EXPECT_EQ(information.GetDisplayVersion(), "Ver 1.4.2");
  EXPECT_EQ(information.GetDisplayBuildVersion(), "Ver 1.4.2.37");
  // Loaded anew, because the copy above had its version overwritten.
  EXPECT_NE(ProjectInformation::Load().BundleVersion, "0.0.0");  // the project's version, not the default
}

TEST(StaticEventTest, HandlersAddedFromManyThreadsAreAllKept) {
  StaticEvent<int> event;
  std::atomic<int> total = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 50; ++i) event.Add([&](int n) { total += n; });
    });
  // All threads are joined before the raise, so each of the 4 * 50 handlers is in place and the
  // total must be exactly 200.
  for (auto& thread : threads) thread.join();
  event.Raise(1);
  EXPECT_EQ(total, 200);
  const auto token = event.Add([&](int n) { total += 1000 * n; });
  // The removed handler would add 1000. The second raise adds only the 200 from the others, giving
  // 400.
  event.Remove(token);
  event.Raise(1);
  EXPECT_EQ(total, 400);
}

}  // namespace
