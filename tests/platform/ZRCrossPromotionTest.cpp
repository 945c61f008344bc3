#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/FakeLinkOpener.h"
#include "engine/device/FakeReachability.h"
#include "engine/device/FakeTelephony.h"
#include "engine/render/ImageCodec.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "platform/CacheFile.h"
#include "platform/CrossPromotionCache.h"
#include "platform/ZRCrossPromotion.h"
#include "standin/StandInWebServer.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

using Level = eng::Log::Level;

const std::filesystem::path kContent = std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb";
constexpr const char* kQembBanner = "/QorvExtNotify/banner/qemb.png";
constexpr const char* kHarborBanner = "/QorvExtNotify/banner/harbor.png";

class ZRCrossPromotionTest : public ::testing::Test {
 protected:
  ZRCrossPromotionTest() {
    eng::DataDirectory::Set(home.path());
    std::filesystem::create_directories(data);
    eng::Device::SetReachability(reachability);
    eng::Device::SetTelephony(std::make_shared<eng::FakeTelephony>());
    eng::Device::SetLinkOpener(links);
    EXPECT_TRUE(server.Start());
    ZRCrossPromotion::noticeServerHost = server.BaseUrl();
    ZRCrossPromotion::storeWebHost = "https://store.example";
  }
  ~ZRCrossPromotionTest() override {
    ZRCrossPromotion::noticeServerHost = TARNWICK_CROSS_PROMOTION_HOST;
    ZRCrossPromotion::storeWebHost = TARNWICK_STORE_WEB_HOST;
    ZRCrossPromotion::StaticTexture.reset();
    ZRCrossPromotion::UrlId.clear();
    eng::Device::Reset();
    eng::DataDirectory::Set({});
  }

  // One pass of the title's loading step, in a scene of its own.
  ZRCrossPromotion& RunOnce() {
    if (auto* old = eng::GameObject::Find(ZRCrossPromotion::kCarrierName)) eng::DestroyImmediate(old);
    ZRCrossPromotion& promotion = ZRCrossPromotion::Instance();
    promotion.Init();
    EXPECT_TRUE(h.StepUntilAnswered([&] { return !promotion.isFetching(); }));
    return promotion;
  }
  std::vector<AppInfomation> Cached() { return CrossPromotionCache::Load(data / "CrossPromotion.dat"); }

  test::TempDir home;
  std::filesystem::path data = home.path() / ZRCrossPromotion::kCacheFolder;
  test::Harness h;
  std::shared_ptr<eng::FakeReachability> reachability = std::make_shared<eng::FakeReachability>();
  std::shared_ptr<eng::FakeLinkOpener> links = std::make_shared<eng::FakeLinkOpener>();
  StandInWebServer server{kContent};
  eng::Log::ScopedCapture log;
};

TEST_F(ZRCrossPromotionTest, FetchesTheFirstBannerAndCachesItWithItsApp) {
  ZRCrossPromotion& promotion = RunOnce();
  EXPECT_TRUE(log.Contains(Level::Info, {"Server Load"}));
  ASSERT_NE(ZRCrossPromotion::Get_Texture(), nullptr);
  EXPECT_EQ(promotion.Return_Texture, ZRCrossPromotion::StaticTexture);
  EXPECT_EQ(ZRCrossPromotion::Get_Texture()->size().x, 600);
  EXPECT_EQ(promotion.Select_ID, "com.velmora.qemb");
  EXPECT_EQ(ZRCrossPromotion::UrlId, "com.velmora.qemb");
  ASSERT_EQ(Cached().size(), 1u);
  EXPECT_EQ(Cached()[0].id, "com.velmora.qemb");
  const auto banner = CacheFile::Read(data / "com.velmora.qemb.png", 1 << 22);
  ASSERT_TRUE(banner);
  EXPECT_EQ(eng::ImageCodec::Decode(*banner).width(), 600);
  EXPECT_EQ(server.requestsFor(kQembBanner), 1);
}

TEST_F(ZRCrossPromotionTest, ReusesTheCachedBannerOnTheNextRun) {
  RunOnce();
  ZRCrossPromotion::TextureReset();
  // The notice still names the cached app: its banner comes from the cache, not the server.
  ZRCrossPromotion& again = RunOnce();
  EXPECT_TRUE(log.Contains(Level::Info, {"Local Load"}));
  EXPECT_EQ(server.requestsFor(kQembBanner), 1);
  ASSERT_NE(again.Return_Texture, nullptr);
  EXPECT_EQ(again.Return_Texture->size().y, 300);
  EXPECT_EQ(Cached().size(), 1u);
}

TEST_F(ZRCrossPromotionTest, ACachedLaterAppIsShownWithoutAFetch) {
  ASSERT_TRUE(CrossPromotionCache::Save(data / "CrossPromotion.dat",
                                        {{"com.velmora.harbortiles", server.BaseUrl() + "/QorvExtNotify/banner/harbor"}}));
  const auto harbor = CacheFile::Read(kContent / "www/QorvExtNotify/banner/harbor.png", 1 << 22);
  ASSERT_TRUE(CacheFile::Write(data / "com.velmora.harbortiles.png", *harbor));
  ZRCrossPromotion& promotion = RunOnce();
  EXPECT_EQ(promotion.Select_ID, "com.velmora.harbortiles");
  EXPECT_NE(promotion.Return_Texture, nullptr);
  EXPECT_EQ(server.requestsFor(kQembBanner) + server.requestsFor(kHarborBanner), 0);
}

TEST_F(ZRCrossPromotionTest, OfflineOnlyTheCacheIsReadAndNothingIsLoaded) {
  reachability->reachable = false;
  ZRCrossPromotion& promotion = RunOnce();
  EXPECT_EQ(promotion.Return_Texture, nullptr);
  EXPECT_EQ(server.requestsFor(StandInWebServer::kNoticePath), 0);
}

TEST_F(ZRCrossPromotionTest, NoNoticeHostMeansTheFeatureIsOff) {
  ZRCrossPromotion::noticeServerHost = "";
  RunOnce();
  EXPECT_EQ(ZRCrossPromotion::Get_Texture(), nullptr);
  EXPECT_EQ(server.requestsFor(StandInWebServer::kNoticePath), 0);
}

TEST_F(ZRCrossPromotionTest, ACacheOfAnotherTypeIsDroppedAndTheBannerFetchedAgain) {
  ASSERT_TRUE(CacheFile::Write(data / "CrossPromotion.dat", std::vector<std::uint8_t>{0, 1, 0, 0, 0, 0xFF}));
  RunOnce();
  EXPECT_TRUE(log.Contains(Level::Warning, {"CrossPromotion.dat", "dropped"}));
  EXPECT_NE(ZRCrossPromotion::Get_Texture(), nullptr);
  EXPECT_EQ(Cached().size(), 1u);
}

TEST_F(ZRCrossPromotionTest, IdsThatLeaveTheCacheFolderAreLeftOut) {
  server.SetHostility(StandInWebServer::Hostility::TraversalIds);
  ZRCrossPromotion& promotion = RunOnce();
  EXPECT_TRUE(log.Contains(Level::Warning, {"not a package name", "left out"}));
  EXPECT_EQ(promotion.Select_ID, "com.velmora.harbortiles");
  EXPECT_TRUE(std::filesystem::exists(data / "com.velmora.harbortiles.png"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/tarnwick-escape.png"));
  std::vector<std::string> banners;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
    if (entry.path().extension() == ".png") banners.push_back(entry.path().filename().string());
  EXPECT_EQ(banners, std::vector<std::string>{"com.velmora.harbortiles.png"});
}

TEST(ZRCrossPromotionNotice, TakesAtMostTheListedEntries) {
  eng::Log::ScopedCapture log;
  const std::string two = R"({"notilistcnt":5,"notilist":[{"id":"a.b","url":"u1"},{"id":"c.d","url":"u2"}]})";
  EXPECT_EQ(ZRCrossPromotion::ParseNotilist(two).size(), 2u);
  const std::string one = R"({"notilistcnt":1,"notilist":[{"id":"a.b","url":"u1"},{"id":"c.d","url":"u2"}]})";
  EXPECT_EQ(ZRCrossPromotion::ParseNotilist(one), (std::vector<AppInfomation>{{"a.b", "u1"}}));
  for (const char* bad : {"", "[]", "not json", R"({"notilistcnt":-1,"notilist":[{"id":"a.b","url":"u"}]})",
                          R"({"notilistcnt":"2","notilist":[]})", R"({"notilistcnt":2,"notilist":[3,{"id":7}]})"})
    EXPECT_TRUE(ZRCrossPromotion::ParseNotilist(bad).empty()) << bad;
}

TEST_F(ZRCrossPromotionTest, TheStoreLinkCarriesTheIdPercentEncoded) {
  ZRCrossPromotion::UrlId = "com.velmora.qemb";
  ZRCrossPromotion::FreeDownLoad();
  ZRCrossPromotion::UrlId = "x&id=evil";
  ZRCrossPromotion::FreeDownLoad();
  EXPECT_EQ(links->opened, (std::vector<std::string>{"https://store.example/store/apps/details?id=com.velmora.qemb",
                                                     "https://store.example/store/apps/details?id=x%26id%3Devil"}));
}

}  // namespace
