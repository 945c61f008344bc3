/*
 * Runs the more-games manager against a local web server that serves the content folder, with a
 * temporary data directory and fake telephony and link opener. The manager is a singleton with
 * static settings, so the fixture points them at the server before each test and puts the build's
 * values back afterwards. Most tests start a load, step the harness until it has finished, and
 * then read the icon list, the cache folder, the captured log or the opened links.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/device/FakeLinkOpener.h"
#include "engine/device/FakeTelephony.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "frame/app/BF_App.h"
#include "platform/CacheFile.h"
#include "platform/MoreManager.h"
#include "platform/Moregame_ui.h"
#include "platform/QORV_EXIST.h"
#include "standin/StandInWebServer.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

using Level = eng::Log::Level;

const std::filesystem::path kContent = std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb";

class MoreManagerTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the server can be started and asked for its
  // address here. The hosts must be set before a test starts a load.
  MoreManagerTest() {
    eng::DataDirectory::Set(home.path());
    eng::Device::SetTelephony(telephony);
    eng::Device::SetLinkOpener(links);
    EXPECT_TRUE(server.Start());
    MoreManager::contentServerHost = server.BaseUrl();
    MoreManager::storeWebHost = "https://store.example";
    MoreManager::developerId = "Velmora Games";
    BaseFrame::BF_App::isMoregame = true;  // the tests start their own loads
  }
  // These settings are static and outlive the fixture; a value left behind would reach the next
  // test. The body runs before the members are destroyed, so the server and the temporary folder
  // still exist here.
  ~MoreManagerTest() override {
    MoreManager::contentServerHost = TARNWICK_MORE_GAMES_HOST;
    MoreManager::storeWebHost = TARNWICK_STORE_WEB_HOST;
    MoreManager::developerId = TARNWICK_STORE_DEVELOPER_ID;
    MoreManager::devicePackages.clear();
    BaseFrame::BF_App::isMoregame = false;
    eng::Device::Reset();
    eng::DataDirectory::Set({});
  }

  // A load for this country, run until every fetch has answered.
  MoreManager& Load(const std::string& country) {
    more.connect_cdn(QORV_OS::_aos, QORV_IMGTYPE::_png, QORV_SCREEN::_col, Define::ANROID_ID, country, "", false);
    EXPECT_TRUE(h.StepUntilAnswered([&] { return !more.isLoading(); }));
    return more;
  }
  // A set, so it answers which apps are listed but hides order and duplicates; tests that care
  // about the number compare the vector's size.
  std::set<std::string> Listed() const {
    std::set<std::string> ids;
    for (const IconInfo& icon : more.m_IconinfoVector) ids.insert(icon.strPackage);
    return ids;
  }

  test::TempDir home;
  test::Harness h;
  std::shared_ptr<eng::FakeTelephony> telephony = std::make_shared<eng::FakeTelephony>();
  std::shared_ptr<eng::FakeLinkOpener> links = std::make_shared<eng::FakeLinkOpener>();
  StandInWebServer server{kContent};
  eng::Log::ScopedCapture log;
  MoreManager& more = MoreManager::Instance();
};

TEST_F(MoreManagerTest, StartsItsOwnLoadOnceWithThePlayersCountry) {
  // Undoes the fixture's setting so that stepping the frames starts the load without a call to
  // connect_cdn. The flag is true again afterwards, which keeps it to one load.
  BaseFrame::BF_App::isMoregame = false;
  telephony->networkCountry = "KR";
  MoreManager::devicePackages = {"com.velmora.qemb", "org.other.app"};
  ASSERT_TRUE(h.StepUntilAnswered([&] { return more.m_bDownloadDone; }));
  EXPECT_TRUE(BaseFrame::BF_App::isMoregame);
  EXPECT_EQ(more.m_strCountry, "KR");
  // Of the two device packages only the one with the com.velmora prefix reaches the install list.
  EXPECT_EQ(more.m_strInstallList, std::vector<std::string>{"com.velmora.qemb"});
  EXPECT_EQ(more.m_nViewRate, 100);
}

TEST_F(MoreManagerTest, DownloadsTheListWithItsImagesFilteredByCountry) {
  struct Case {
    const char* country;
    std::size_t apps;
    bool hanbada, riverdash, done;
  };
  // Each country changes the list: KR gets both restricted apps (13), US only riverdash (12), JPN
  // and an empty country neither (11). Twelve apps are enough for m_bDownloadDone and eleven are
  // not, in line with the twelve icons that getIconlist gives out.
  for (const Case& c : {Case{"KR", 13, true, true, true}, Case{"US", 12, false, true, true},
                        Case{"JPN", 11, false, false, false}, Case{"", 11, false, false, false}}) {
    Load(c.country);
    EXPECT_EQ(more.m_IconinfoVector.size(), c.apps) << c.country;
    EXPECT_EQ(Listed().count("com.velmora.hanbada"), c.hanbada ? 1u : 0u) << c.country;
    EXPECT_EQ(Listed().count("com.velmora.riverdash"), c.riverdash ? 1u : 0u) << c.country;
    // The app that asks is never offered to its own player.
    EXPECT_EQ(Listed().count(Define::ANROID_ID), 0u);
    EXPECT_EQ(more.m_bDownloadDone, c.done) << c.country;
  }
  for (const char* image : {"bg_col.png", "gotit.png", "iconback.png", "more.png", "start.png", "close.png",
                            "icon_app01.png", "icon_app13.png"})
    EXPECT_TRUE(std::filesystem::exists(more.CacheFolder() / image)) << image;
}

TEST_F(MoreManagerTest, ASecondLoadReusesTheCachedImages) {
  Load("US");
  // The server's own count is compared before and after the second load, so a repeated download
  // would show even though the file looks the same.
  const int fetched = server.requestsFor("/moregame/img/icon_app01.png");
  Load("US");
  EXPECT_TRUE(more.m_bDownloadDone);
  EXPECT_EQ(server.requestsFor("/moregame/img/icon_app01.png"), fetched);
}

TEST_F(MoreManagerTest, InstalledAppsAreMarkedOnlyAfterTheFinalCheck) {
  more.NativeInstallPackage("com.velmora.qemb");
  // An empty id must mark nothing: the loop below expects 1 on the one named package and 0 on the
  // rest.
  more.NativeInstallPackage("");
  Load("US");
  ASSERT_TRUE(more.m_bDownloadDone);
  for (const IconInfo& icon : more.m_IconinfoVector)
    EXPECT_EQ(icon.nExist, icon.strPackage == "com.velmora.qemb" ? 1 : 0) << icon.strPackage;
}

TEST_F(MoreManagerTest, AnImageThatDoesNotDecodeIsDeletedAndTheListNotShown) {
  Load("US");
  // Four bytes that are no image replace a cached file. The next load takes the file from the
  // cache, fails to decode it and deletes it, and that deletion is what lets the third load fetch
  // a good copy.
  ASSERT_TRUE(CacheFile::Write(more.CacheFolder() / "icon_app05.png", std::vector<std::uint8_t>{'n', 'o', 'p', 'e'}));
  Load("US");
  EXPECT_FALSE(more.m_bDownloadDone);
  EXPECT_FALSE(std::filesystem::exists(more.CacheFolder() / "icon_app05.png"));
  EXPECT_TRUE(log.Contains(Level::Warning, {"icon_app05.png", "not an image", "deleted"}));
  Load("US");  // fetched again on the next load
  EXPECT_TRUE(more.m_bDownloadDone);
}

TEST_F(MoreManagerTest, TheGateRollsTheRateOnceThenFollowsTheLoad) {
  Load("US");
  // m_bFirstIconCall makes the next call roll against m_nViewRate and is used up by it. At rate 0
  // the roll says no, and the second call says yes because the load is done.
  more.m_bFirstIconCall = true;
  more.m_nViewRate = 0;
  EXPECT_FALSE(more.isMoreViewOk());
  EXPECT_TRUE(more.isMoreViewOk());
  more.m_bFirstIconCall = true;
  more.m_nViewRate = 100;
  EXPECT_TRUE(more.isMoreViewOk());
  more.m_bFirstIconCall = true;
  // m_bPushStart turns the first call into a no even at rate 100; the call after it follows the
  // load again.
  more.m_bPushStart = true;
  EXPECT_FALSE(more.isMoreViewOk());
  EXPECT_TRUE(more.isMoreViewOk());
}

TEST_F(MoreManagerTest, TheGateSaysYesAboutAsOftenAsTheRate) {
  Load("US");
  more.m_nViewRate = 10;
  int yes = 0;
  for (int i = 0; i < 2000; ++i) {
    // Raised on each pass, since without it only the first call would roll and the rest would just
    // follow the load.
    more.m_bFirstIconCall = true;
    yes += more.isMoreViewOk() ? 1 : 0;
  }
  // At 10 percent, 2000 rolls give 200 on average with a standard deviation of about 13, so limits
  // 60 away on either side leave room for chance but would catch a wrong rate.
  EXPECT_GT(yes, 140);
  EXPECT_LT(yes, 260);
}

TEST_F(MoreManagerTest, WithoutALoadOrAHostTheGateSaysNo) {
  MoreManager::contentServerHost = "";
  Load("US");
  // Asked twice because the first call may be settled by the roll, while the second depends on the
  // load alone.
  EXPECT_FALSE(more.isMoreViewOk());
  EXPECT_FALSE(more.isMoreViewOk());
  EXPECT_EQ(server.requestsFor(MoreManager::kIndexPath), 0);
}

TEST_F(MoreManagerTest, ADeniedAppOrAnAppOutsideTheIndexGetsNoList) {
  // com.velmora.qemb is offered to other apps as an entry of the list, yet a request made in its
  // own name gets nothing.
  for (const char* app : {"com.velmora.oldfisher", "com.velmora.qemb", "com.velmora.unknown"}) {
    more.connect_cdn(QORV_OS::_aos, QORV_IMGTYPE::_png, QORV_SCREEN::_col, app, "US", "", false);
    ASSERT_TRUE(h.StepUntilAnswered([&] { return !more.isLoading(); }));
    EXPECT_TRUE(more.m_IconinfoVector.empty()) << app;
    EXPECT_FALSE(more.m_bDownloadDone) << app;
  }
}

TEST_F(MoreManagerTest, AServerThatIsDownLogsAConnectionError) {
  // Port 1 on the loopback address normally has no listener, so the connection itself fails
  // instead of an HTTP error coming back.
  MoreManager::contentServerHost = "http://127.0.0.1:1";
  Load("US");
  EXPECT_TRUE(log.Contains(Level::Info, {"connection error : "}));
  EXPECT_FALSE(more.isMoreViewOk());
}

TEST_F(MoreManagerTest, GivesTwelveOfTheAppsInADifferentOrderEachTime) {
  // KR has 13 apps for 12 places, so each call leaves one out. The two results are compared place
  // by place, and the same order twice by chance is very unlikely.
  Load("KR");
  std::array<IconInfo, MoreManager::kShownIcons> first, second;
  MoreEtcImgInfo images;
  more.getIconlist(first, images);
  more.getIconlist(second, images);
  EXPECT_EQ(images.strBackgroundfile, (more.CacheFolder() / "bg_col.png").string());
  EXPECT_EQ(images.strXbtnfile, (more.CacheFolder() / "close.png").string());
  std::set<std::string> distinct;
  for (const IconInfo& icon : first) distinct.insert(icon.strPackage);
  EXPECT_EQ(distinct.size(), 12u);
  EXPECT_FALSE(std::equal(first.begin(), first.end(), second.begin(),
                          [](const IconInfo& a, const IconInfo& b) { return a.strPackage == b.strPackage; }));
}

TEST_F(MoreManagerTest, HostileIdsAndImageNamesStayInsideTheCacheFolder) {
  server.SetHostility(StandInWebServer::Hostility::TraversalIds);
  Load("US");
  // The load still completes: a name that is not a plain file name is replaced by a digest instead
  // of stopping the download.
  EXPECT_TRUE(log.Contains(Level::Warning, {"not a plain file name", "digest"}));
  EXPECT_TRUE(more.m_bDownloadDone);
  EXPECT_FALSE(std::filesystem::exists("/tmp/tarnwick-escape"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/tarnwick-escape.png"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path())) {
    // Log files are skipped; every other file under the data directory must lie directly in the
    // cache folder, not even in a subfolder of it.
    if (entry.is_regular_file() && entry.path().extension() != ".log") {
      EXPECT_EQ(entry.path().parent_path(), more.CacheFolder()) << entry.path();
    }
  }
  MoreManager::openMoregameUrl("../../../../tmp/tarnwick-escape");
  MoreManager::openMoregameUrl("com.velmora.x&id=evil");
  // The id is percent-encoded, so a slash becomes %2F, an ampersand %26 and an equals sign %3D.
  // The whole text stays one value of the id parameter and cannot add a second one.
  EXPECT_EQ(links->opened, (std::vector<std::string>{"market://details?id=..%2F..%2F..%2F..%2Ftmp%2Ftarnwick-escape",
                                                     "market://details?id=com.velmora.x%26id%3Devil"}));
}

TEST_F(MoreManagerTest, TheDeveloperPageOpensThroughTheLinkOpener) {
  MoreManager::openMoregameDeveloperPage();
  EXPECT_EQ(links->opened, std::vector<std::string>{"https://store.example/store/apps/dev?id=Velmora%20Games"});
  MoreManager::storeWebHost = "";
  MoreManager::openMoregameDeveloperPage();
  // Still one link: without a store host the call opens nothing.
  EXPECT_EQ(links->opened.size(), 1u);
}

TEST_F(MoreManagerTest, TheHubButtonOpensTheDeveloperPageWhileTheListIsNotReady) {
  MoreManager::contentServerHost = "";
  Load("US");
  // With no finished list the button falls back to the store page and leaves _ingameMoreGame
  // alone, so no return to the game is noted.
  eng::GameObject::Create("Moregame_ui")->AddComponent<Moregame_ui>()->Button_GotoMoreGame();
  EXPECT_EQ(links->opened, std::vector<std::string>{"https://store.example/store/apps/dev?id=Velmora%20Games"});
  EXPECT_FALSE(MoreManager::_ingameMoreGame);
}

TEST(MoreManagerCountry, FirstTwoCharactersDecide) {
  struct Case {
    const char* country;
    const char* allow;
    const char* deny;
    bool shown;
  };
  // The country is cut to two characters and compared with case: KRW matches KR, while kr and K do
  // not. An allow list that names the country wins over the deny list (US in both is shown), but
  // under "all" the deny list decides. An empty country passes only "all".
  for (const Case& c : {Case{"KR", "all", "empty", true}, Case{"", "all", "", true}, Case{"", "KR", "", false},
                        Case{"KRW", "KR", "", true}, Case{"kr", "KR", "", false}, Case{"US", "KR|JP", "", false},
                        Case{"JP", "KR|JP", "", true}, Case{"JP", "all", "JP|CN", false}, Case{"CN", "all", "JP|CN", false},
                        Case{"US", "all", "JP|CN", true}, Case{"US", "US", "US", true}, Case{"K", "KR", "", false}})
    EXPECT_EQ(MoreManager::CountryAllows(c.country, c.allow, c.deny), c.shown)
        << c.country << " allow " << c.allow << " deny " << c.deny;
}

TEST_F(MoreManagerTest, TheNativeMessageStartsALoadOnlyWhenWhole) {
  // Seven fields split by a bar, with the image type second, the country third and the app id
  // fourth.
  more.NativeMoreSet("AOS_PACKAGE|png|US|" + Define::ANROID_ID + "|x|1|0");
  EXPECT_TRUE(more.isLoading());
  ASSERT_TRUE(h.StepUntilAnswered([&] { return !more.isLoading(); }));
  EXPECT_TRUE(more.m_bDownloadDone);
  // In turn: one field too few, an unknown platform, an unknown image type and an empty app id.
  // m_bDownloadDone staying true shows that the finished load was left as it was.
  for (const char* bad : {"AOS_PACKAGE|png|US|app|x|1", "WIN|png|US|app|x|1|0", "AOS_PACKAGE|gif|US|app|x|1|0",
                          "AOS_PACKAGE|png|US||x|1|0"}) {
    more.NativeMoreSet(bad);
    EXPECT_TRUE(more.m_bDownloadDone) << bad;
  }
}

}  // namespace
