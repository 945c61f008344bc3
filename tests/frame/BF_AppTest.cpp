/*
 * Tests of the app object: choosing and storing the start language, the stepwise start-up routine,
 * the view-model bindings, surviving a scene load, the screen-shape check, restart and pause.
 * BF_App, BF_Table, BF_PoolManager and ZRPlatform are reached through Instance(), so a test that
 * uses them sets up its test::Harness first. Fakes for the language, SIM and vibrator are
 * registered globally and taken out with eng::Device::Reset(). The start-up test loads tables from
 * a folder written on the spot, and the restart test takes its screens from NavigationFixture.
 */
#include "frame/app/BF_App.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "data/DataManager.h"
#include "data/define/Define.h"
#include "data/tables/BF_Table.h"
#include "engine/core/Time.h"
#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/device/FakeDeviceInfo.h"
#include "engine/device/FakeLocale.h"
#include "engine/device/FakeVibrator.h"
#include "data/define/DefineSettings.h"
#include "platform/UnbiasedTime.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "frame/localization/BF_Localization.h"
#include "frame/pool/BF_PoolManager.h"
#include "fishing/FishViewModel.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"
#include "NavigationFixture.h"
#include "platform/ZRPlatform.h"

namespace {

using namespace BaseFrame;

// The device's language and SIM country, for the first-start language choice.
class DeviceFixture {
 public:
  // info and locale already exist here, because default member initialisers run before the
  // constructor body. The fixture keeps its own pointers, so Set can change the answers after the
  // fakes are registered.
  DeviceFixture() {
    eng::Device::SetInfo(info);
    eng::Device::SetLocale(locale);
  }
  // Tests declare this fixture before the harness, so it is destroyed after it and the fakes last
  // as long as the engine that asks them.
  ~DeviceFixture() { eng::Device::Reset(); }
  void Set(const std::string& language, const std::string& country, const std::string& sim) {
    info->language = language;
    info->country = country;
    locale->simCountry = sim;
  }

  std::shared_ptr<eng::FakeDeviceInfo> info = std::make_shared<eng::FakeDeviceInfo>();
  std::shared_ptr<eng::FakeLocale> locale = std::make_shared<eng::FakeLocale>();
};

// expected is an index into Define::aLanguage. name becomes the suffix of the test name, so it has
// to be unique and made of letters, digits or underscores.
struct LanguageCase {
  const char* name;
  const char* language;
  const char* country;
  const char* sim;
  int expected;
};

class LanguageChoiceTest : public ::testing::TestWithParam<LanguageCase> {};

// One SetLanguage call has to leave three places in agreement: the app's own field, the stored
// value and the localization, which holds the language by name. For zh, TW, tw the first two are 3
// and the third is aLanguage[3].
TEST_P(LanguageChoiceTest, FirstStartDerivesStoresAndAppliesTheLanguage) {
  DeviceFixture device;
  test::Harness h;
  const LanguageCase& c = GetParam();
  device.Set(c.language, c.country, c.sim);
  BF_App& app = BF_App::Instance();
  app.SetLanguage();
  EXPECT_EQ(app.language, c.expected);
  EXPECT_EQ(BF_App::LoadLanguage(), c.expected);
  EXPECT_EQ(BF_Localization::Instance().GetCurrentLanguage(), Define::aLanguage[static_cast<std::size_t>(c.expected)]);
}

// KoreanInIndonesia gets 14 from the SIM alone, the same result as IndonesianByLanguage, which has
// neither country nor SIM. Chinese without a country counts as 2, like CN, and TW turns it into 3.
// An unlisted language such as nl and an empty one both end at 1.
INSTANTIATE_TEST_SUITE_P(
    Devices, LanguageChoiceTest,
    ::testing::Values(LanguageCase{"KoreanInIndonesia", "ko", "KR", "id", 14},  // the SIM country wins
                      LanguageCase{"EnglishInIndia", "en", "IN", "in", 12},
                      LanguageCase{"Korean", "ko", "KR", "kr", 0},
                      LanguageCase{"ChineseGeneric", "zh", "", "", 2},
                      LanguageCase{"ChineseSimplified", "zh", "CN", "cn", 2},
                      LanguageCase{"ChineseTraditional", "zh", "TW", "tw", 3},
                      LanguageCase{"Japanese", "ja", "JP", "jp", 4},
                      LanguageCase{"Vietnamese", "vi", "VN", "vn", 15},
                      LanguageCase{"IndonesianByLanguage", "id", "", "", 14},
                      LanguageCase{"OutsideTheTable", "nl", "NL", "nl", 1},
                      LanguageCase{"NoLanguage", "", "", "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The device values used here would give 14, as in the table above, so a result of 5 can come only
// from the store.
TEST(BF_AppTest, StoredLanguageIsNeverDerivedAgain) {
  DeviceFixture device;
  test::Harness h;
  device.Set("ko", "KR", "id");
  BF_App::SaveLanguage(5);
  BF_App& app = BF_App::Instance();
  app.SetLanguage();
  EXPECT_EQ(app.language, 5);
  // The country staying empty shows that the derivation was skipped, not merely overruled by the
  // stored value.
  EXPECT_TRUE(app.country.empty());
  EXPECT_EQ(BF_App::LoadLanguage(), 5);
  EXPECT_EQ(BF_Localization::Instance().GetCurrentLanguage(), "Russian");
}

// Korean is index 0, so an empty store must stay distinct from a stored 0; otherwise a first start
// would count as Korean.
TEST(BF_AppTest, IsKoreanAnswersFromTheStore) {
  DeviceFixture device;
  test::Harness h;
  device.Set("ko", "KR", "kr");
  EXPECT_FALSE(BF_App::IsKorean());  // nothing stored yet, though the device is Korean
  BF_App::Instance().SetLanguage();
  EXPECT_TRUE(BF_App::IsKorean());
}

// An index that names no language is treated like an empty store: the choice is made from the
// device, fr giving 6, and written over the 42. The warning carries the rejected number, so the
// log still shows it after the overwrite.
TEST(BF_AppTest, DamagedStoredLanguageIsChosenAfresh) {
  DeviceFixture device;
  test::Harness h;
  eng::Log::ScopedCapture capture;
  device.Set("fr", "FR", "fr");
  BF_App::SaveLanguage(42);
  BF_App::Instance().SetLanguage();
  EXPECT_EQ(BF_App::Instance().language, 6);
  EXPECT_EQ(BF_App::LoadLanguage(), 6);
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Warning, {"42"}));
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Info, {"Language : French"}));
}

// A resource root with every table present (header lines only) and one pooled screen.
class TableResources {
 public:
  // Opening a file for output empties it, so tables left in the build folder by an earlier run are
  // replaced, not appended to.
  TableResources() : root_(std::filesystem::path(TARNWICK_BINARY_DIR) / "test-data" / "frame-start-up") {
    std::filesystem::create_directories(root_ / "TableData");
    for (const char* name : {"tbl_5FishingReward", "tbl_adShop", "tbl_aquarium", "tbl_buff", "tbl_fishBook",
                             "tbl_fishInfo", "tbl_item", "tbl_map", "tbl_package", "tbl_quest", "tbl_questReward",
                             "tbl_shop", "tbl_smelting", "tbl_treasure", "tbl_user", "Tutorial", "tbl_time"})
      Write(name, "");
    // Fields are separated by tabs: index, category, path, template, four numbers, parent. The
    // template has to be one that the test registers, since the pool manager skips a row whose
    // template is unknown.
    Write("tbl_pool", "1\tUi\tPrefabs/UI/\tShop_Ui\t0\t0\t0\t0\tPoolRoot\n");
    eng::Resources::SetRoot(root_);
  }
  ~TableResources() { eng::Resources::SetRoot({}); }

 private:
  // rows is written as it stands, so it brings its own tabs and line ends. The temporary stream
  // closes at the end of the statement, which puts the file on disk before a loader opens it.
  void Write(const std::string& table, const std::string& rows) {
    std::ofstream(root_ / "TableData" / (table + ".txt")) << "header\ntype\n" << rows;
  }
  std::filesystem::path root_;
};

// The generator is advanced by hand so that the state between steps can be checked. The fourth
// resumption completes the tables and the fifth builds the pools; that order matters because the
// pools are built from tbl_pool. The last loop collects 6 to 10 and stops when the eleventh
// MoveNext returns false.
TEST(BF_AppTest, StartUpRoutineYieldsOneToTenAndEndsOnTheEleventhResumption) {
  TableResources tables;
  test::Harness h;
  navtest::CallLog screens;
  navtest::RegisterScreen(screens, "Shop_Ui");
  BF_App& app = BF_App::Instance();
  // Raised beforehand so that the check after the third step proves that the routine lowers it.
  app.selectLanguageApply = true;
  eng::Generator<int> steps = app.LoadDataAsync();
  std::vector<int> yielded;
  for (int resumption = 1; resumption <= 3; ++resumption) {
    ASSERT_TRUE(steps.MoveNext());
    yielded.push_back(steps.Current());
  }
  EXPECT_FALSE(app.selectLanguageApply);
  EXPECT_FALSE(BF_Table::Instance().IsTableComplete());  // not before the fourth
  ASSERT_TRUE(steps.MoveNext());
  yielded.push_back(steps.Current());
  EXPECT_TRUE(BF_Table::Instance().IsTableComplete());
  EXPECT_FALSE(BF_PoolManager::Instance().bLoaded);
  ASSERT_TRUE(steps.MoveNext());
  yielded.push_back(steps.Current());
  EXPECT_TRUE(BF_PoolManager::Instance().bLoaded);
  EXPECT_NE(BF_PoolManager::Instance().SpawnUi("Shop_Ui", nullptr), nullptr);  // built from the loaded table
  while (steps.MoveNext()) yielded.push_back(steps.Current());
  EXPECT_EQ(yielded, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(ZRPlatform::Instance().mAutoSaveName, "ZRAutosaved_v3");
  // A started routine cannot be rewound; another run needs a new generator from LoadDataAsync.
  EXPECT_THROW(steps.Reset(), eng::NotSupportedError);
}

// The models must keep the bundle that was current when InstallBindings ran, even if DataManager
// gets another one before they are first asked for. Both view models point at that same bundle, so
// they share one set of player data.
TEST(BF_AppTest, BindingsBuildTheModelsOnceOverTheBundleHeldAtInstallTime) {
  test::Harness h;
  BF_App& app = BF_App::Instance();
  auto installed = std::make_shared<PlayerBundleV1>();
  DataManager::Instance()._playerBundle = installed;
  app.isRestartApp = true;
  // The count is compared with its earlier value, because the platform singleton may have been
  // initialised before this point.
  const int cloudInits = ZRPlatform::Instance().cloudInitCount;
  app.InstallBindings();
  EXPECT_FALSE(app.isRestartApp);
  EXPECT_EQ(ZRPlatform::Instance().cloudInitCount, cloudInits + 1);
  DataManager::Instance()._playerBundle = std::make_shared<PlayerBundleV1>();  // a later bundle
  auto player = BF_App::Ioc().GetInstance<PlayerViewModel>();
  EXPECT_EQ(player, BF_App::Ioc().GetInstance<PlayerViewModel>());
  EXPECT_EQ(player->PlayerBundle, installed);
  EXPECT_EQ(BF_App::Ioc().GetInstance<FishViewModel>()->MyChar, installed);
  EXPECT_TRUE(BF_App::Ioc().IsRegistered<FightingMultiViewModel>());
  // Installing again forgets what was resolved before.
  app.InstallBindings();
  // After a second install, a pointer fetched earlier is no longer the object that the container
  // hands out, so holders have to fetch it again.
  EXPECT_NE(BF_App::Ioc().GetInstance<PlayerViewModel>(), player);
}

TEST(BF_AppTest, OneAppObjectSurvivesScenesAndLaterCopiesGo) {
  test::Harness h;
  eng::SceneManager::RegisterScene("WithCopy", [] { eng::GameObject::Create("copy")->AddComponent<BF_App>(); });
  BF_App& app = BF_App::Instance();
  // The Ref turns false once its object is destroyed, so survival can be tested without touching a
  // dead object.
  eng::Ref<BF_App> first = &app;
  eng::SceneManager::LoadScene("WithCopy");
  h.StepFrames(6);
  ASSERT_TRUE(first);
  EXPECT_EQ(&BF_App::Instance(), first.get());
  EXPECT_EQ(eng::GameObject::Find("copy"), nullptr);
  EXPECT_EQ(eng::Time::targetFrameRate, 60);
}

// The limit is a height to width ratio of 16/9, about 1.78, and lies outside the range: 1280/720
// and 1920/1080 hit it exactly and do not count. 2340/1080 is about 2.17 and counts, while
// 1280/800 is only 1.6.
TEST(BF_AppTest, BigScreenMeansTallerThanNineBySixteen) {
  struct Size {
    int width, height;
    bool big;
  };
  for (Size s : {Size{720, 1280, false}, Size{1080, 1920, false}, Size{1080, 2340, true}, Size{800, 1280, false}}) {
    eng::Screen::SetSize(s.width, s.height);
    EXPECT_EQ(BF_App::IsBigScreenHeight(), s.big) << s.width << "x" << s.height;
  }
  // The size is global, so a 9:16 window is put back for the tests that follow.
  eng::Screen::SetSize(450, 800);
}

class RestartTest : public navtest::NavigationFixture {};

// Screens go back to the pool switched off, not destroyed, which is why their pointers can still
// be read after the restart. The container loses its registrations too, so InstallBindings has to
// run again before a model is requested; that call also clears isRestartApp.
TEST_F(RestartTest, RestartReturnsTheOpenScreensToThePoolAndEmptiesHistoryAndContainer) {
  FlowNavigation& navigator = Navigator();
  // The top bar is spawned straight from the pool without a push, so emptying the history alone
  // would not return it.
  eng::Transform* topBar = BF_PoolManager::Instance().SpawnUi("Base_Ui", navigator.GetBaseUiGroup());
  auto* shop = FlowNavigationHelper::PushPage(ePageUi::Shop_Ui);
  auto* popup = FlowNavigationHelper::PushPopup(ePopupUi::Popup_Ui);
  BF_App& app = BF_App::Instance();
  app.PopupRestartApp("reload");
  EXPECT_TRUE(app.isRestartApp);
  EXPECT_EQ(navigator.GetHistoryCount(), 0);
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_FALSE(topBar->gameObject()->activeSelf());
  EXPECT_EQ(navigator.GetBaseUiGroup()->childCount(), 0);
  EXPECT_FALSE(BF_App::Ioc().IsRegistered<PlayerViewModel>());
}

}  // namespace

namespace {

// isGameStart is the gate. With it false, a pause and a resume leave the vibrator untouched; with
// it true, one pause produces exactly one cancel.
TEST(BF_AppTest, PauseReachesTheTimersOnlyOnceTheTitleHasFinished) {
  auto vibrator = std::make_shared<eng::FakeVibrator>();
  test::Harness h;
  UnbiasedTime::SetNtpServer("", 0);
  eng::Device::SetVibrator(vibrator);
  BaseFrame::BF_App& app = BaseFrame::BF_App::Instance();
  auto& engine = eng::Engine::Get();

  engine.PushEvent(eng::PlatformEvent::Of(eng::PlatformEvent::Type::Pause));
  // The pushed event is handled while a frame runs, so each push is followed by a step before the
  // result is read.
  h.StepFrames(1);
  engine.PushEvent(eng::PlatformEvent::Of(eng::PlatformEvent::Type::Resume));
  h.StepFrames(1);
  EXPECT_TRUE(vibrator->calls.empty());

  app.isGameStart = true;
  engine.PushEvent(eng::PlatformEvent::Of(eng::PlatformEvent::Type::Pause));
  h.StepFrames(1);
  EXPECT_EQ(vibrator->calls, (std::vector<std::string>{"cancel"}));  // the pause cancels vibration
  // The fake vibrator and the time server setting are both global and would otherwise carry over
  // into later tests.
  eng::Device::Reset();
  UnbiasedTime::SetNtpServer(TARNWICK_NTP_HOST, 123);
}

}  // namespace
