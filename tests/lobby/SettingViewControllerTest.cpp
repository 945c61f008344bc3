/*
 * Runs the older settings screen as it is taken from the screen pool: its first drawing, its
 * switches, units, language list, push notice and support check. Spawn takes a screen from the
 * pool and lets one frame pass, the test then works its controls, and results are read from the
 * device model, the preferences, the fake devices and the layout. Changes to a setting take hold
 * immediately while sliding panels need time, so layout checks step past the slide first.
 * Language, sound and vibration are shared by the whole program and are put back by the fixture's
 * destructor.
 */
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "data/bundle/DeviceViewModel.h"
#include "data/define/Define.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/core/RectTransform.h"
#include "engine/device/FakeDeviceInfo.h"
#include "engine/device/FakeReachability.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frame/localization/Localization.h"
#include "frame/sound/SoundHelper.h"
#include "frame/sound/Vibrator.h"
#include "lobby/SettingScreenLayout.h"
#include "lobby/SettingViewController.h"
#include "lobby/VelmoraCsRewardLookup.h"
#include "standin/StandInWebServer.h"
#include "engine/services/Log.h"
#include <filesystem>
#include "platform/SystemInfomation.h"

namespace {

using BaseFrame::FlowNavigationHelper;
using BaseFrame::SoundHelper;

// The older settings screen taken from the screen pool, as a template carrying it would be.
class SettingViewControllerTest : public SettingsFixture {
 protected:
  // Runs after the base fixture has filled the pool with its own rows. That pool is unloaded and
  // rebuilt with three templates: the common popup, the system popup and this screen. The layout
  // is registered first so that its template name is known by the time the pool is built.
  SettingViewControllerTest() {
    SettingScreenLayout::Register();
    TableMap<tbl_pool> rows;
    rows.Add(1, test::UiPoolRow(1, PopupUiLayout::kTemplateName));
    rows.Add(2, test::UiPoolRow(2, SystemPopupViewController::kTemplateName));
    rows.Add(3, test::UiPoolRow(3, SettingViewController::kTemplateName));
    BaseFrame::BF_PoolManager::Instance().UnloadPool();
    BaseFrame::BF_PoolManager::Instance().Init(rows);
    eng::Device::SetReachability(network);
    eng::Device::SetInfo(device);
    eng::Device::SetVibrator(vibrator);
    FlowNavigationHelper::Navigator();  // the system layer the notices go on
  }
  // Undoes settings that live in statics and singletons; a test that ends in German or with sound
  // off would otherwise affect the ones after it.
  ~SettingViewControllerTest() override {
    SoundHelper::IsEnable(true);
    BaseFrame::Vibrator::IsActive(true);
    BaseFrame::Localization::SetCurrentLanguage("English");
    BaseFrame::BF_App::Instance().language = 1;
    eng::Device::Reset();
  }

  // The frame step matters: a control used before it would have no handler bound yet and the press
  // would do nothing.
  SettingViewController& Spawn() {
    eng::Transform* made = BaseFrame::BF_PoolManager::Instance().SpawnUi(SettingViewController::kTemplateName, nullptr);
    EXPECT_NE(made, nullptr);
    harness_.StepFrames(1);  // the handlers are bound at start
    return *made->gameObject()->GetComponent<SettingViewController>();
  }
  static void Despawn(SettingViewController& screen) {
    BaseFrame::BF_PoolManager::Instance().DespawnUi(screen.gameObject()->transform());
  }
  DeviceViewModel& Device() { return *BaseFrame::BF_App::Ioc().GetInstance<DeviceViewModel>(); }
  // The x position is what shows the selected unit, since one background slides between the two
  // labels.
  static float BackgroundX(const eng::Ref<eng::GameObject>& background) {
    return dynamic_cast<eng::RectTransform*>(background->transform())->anchoredPosition.x;
  }
  // The newest history entry is the one in front. The result is null when the history is empty or
  // something other than a system popup is in front, which lets a test check that no notice came.
  static SystemPopupViewController* SystemInFront() {
    const auto& history = FlowNavigationHelper::Navigator().History();
    return history.empty() ? nullptr : dynamic_cast<SystemPopupViewController*>(history.back()->uiEntity.get());
  }

  // Initialized before the constructor body runs, which is why the body can already hand them to
  // the device layer.
  std::shared_ptr<eng::FakeReachability> network = std::make_shared<eng::FakeReachability>();
  std::shared_ptr<eng::FakeDeviceInfo> device = std::make_shared<eng::FakeDeviceInfo>();
};

TEST_F(SettingViewControllerTest, ASpawnDrawsTheStoredSwitchesUnitsUserIdAndVersion) {
  // Changed before the spawn, so the screen has to show these values from its first drawing.
  SoundHelper::IsEnable(false);
  Device().IsEnableVibrator(false);
  Device().LengthUnit(LengthUnit::yd);
  SettingViewController& screen = Spawn();
  EXPECT_FALSE(screen._soundToggle->isOn());
  EXPECT_FALSE(screen._vibrationToggle->isOn());
  // Switched off is not the same as unavailable: the toggle can still be used and the mark for a
  // missing vibrator stays hidden.
  EXPECT_TRUE(screen._vibrationToggle->interactable());
  EXPECT_FALSE(screen._vibrationCannotUseIt->activeSelf());
  EXPECT_FALSE(screen._pushToggleButton->isOn());
  EXPECT_EQ(BackgroundX(screen._lengthUnitBackground), SettingViewController::kYdBackgroundX);
  EXPECT_EQ(screen._ftUnitText->color, eng::Color::white());
  EXPECT_NE(screen._cmUnitText->color, eng::Color::white());
  // The weight unit was not touched, so its background stays at the cm position while the length
  // background stands at yd. The two units are drawn independently.
  EXPECT_EQ(BackgroundX(screen._weightUnitBackground), SettingViewController::kCmBackgroundX);
  EXPECT_EQ(screen._userIdText->text, SystemInfomation::USER_ID());
  // rfind with start position 0 can match only at the beginning, so this checks the prefix and
  // leaves the version number open.
  EXPECT_EQ(screen._version->text.rfind("Ver ", 0), 0u);
  EXPECT_TRUE(SoundHelper::IsEnable() == false) << "drawing a switch is not switching it";
}

TEST_F(SettingViewControllerTest, SoundAndVibrationSwitchesAreStoredAndActAtOnce) {
  SettingViewController& screen = Spawn();
  screen._soundToggle->SetIsOn(false);
  EXPECT_FALSE(SoundHelper::IsEnable());
  // The default is again the opposite of the expected value, so only a stored switch passes.
  EXPECT_EQ(eng::PlayerPrefs::GetInt(SoundHelper::kKeySound, 1), 0);
  SoundHelper::PlayEffect("FX_UI_Pop");
  EXPECT_EQ(Calls("play", "FX_UI_Pop"), 0);
  screen._soundToggle->SetIsOn(true);
  EXPECT_EQ(eng::PlayerPrefs::GetInt(SoundHelper::kKeySound, 0), 1);

  vibrator->calls.clear();
  screen._vibrationToggle->SetIsOn(true);
  EXPECT_TRUE(Device().IsEnableVibrator());
  EXPECT_EQ(vibrator->calls, std::vector<std::string>{"vibrate 1000"}) << "switching on is felt once";
  screen._vibrationToggle->SetIsOn(false);
  EXPECT_FALSE(Device().IsEnableVibrator());
  vibrator->calls.clear();
  // Called past the screen, directly on the vibrator helper, to show that the switch holds for any
  // caller and not just for this toggle.
  BaseFrame::Vibrator::Vibrate(300);
  EXPECT_TRUE(vibrator->calls.empty()) << "switched off, nothing reaches the vibrator";
}

TEST_F(SettingViewControllerTest, EachUnitButtonFlipsItsUnitAndSlidesTheBackground) {
  SettingViewController& screen = Spawn();
  screen._lengthUnitButton->onClick.Invoke();
  // The unit has already changed before any frame of the slide has run; only the background needs
  // time.
  EXPECT_EQ(Device().LengthUnit(), LengthUnit::yd);
  // The extra 0.05 seconds carry the slide past its end, so the position can be compared exactly
  // with the target.
  harness_.StepSeconds(SettingViewController::kUnitSlideSeconds + 0.05f);
  EXPECT_EQ(BackgroundX(screen._lengthUnitBackground), SettingViewController::kYdBackgroundX);
  EXPECT_EQ(screen._ftUnitText->color, eng::Color::white());
  screen._lengthUnitButton->onClick.Invoke();
  harness_.StepSeconds(SettingViewController::kUnitSlideSeconds + 0.05f);
  EXPECT_EQ(Device().LengthUnit(), LengthUnit::m);
  EXPECT_EQ(BackgroundX(screen._lengthUnitBackground), SettingViewController::kCmBackgroundX);

  screen._weightUnitButton->onClick.Invoke();
  harness_.StepSeconds(SettingViewController::kUnitSlideSeconds + 0.05f);
  EXPECT_EQ(Device().WeightUnit(), WeightUnit::lbs);
  EXPECT_EQ(BackgroundX(screen._weightUnitBackground), SettingViewController::kYdBackgroundX);
  EXPECT_EQ(screen._lbsUnitText->color, eng::Color::white());
}

TEST_F(SettingViewControllerTest, TheLanguageListOffersEightLanguagesAndStoresTheChoice) {
  BaseFrame::Localization::SetCurrentLanguage("English");
  SettingViewController& screen = Spawn();
  screen._languageButton->onClick.Invoke();
  harness_.StepSeconds(SettingViewController::kListSlideSeconds + 0.05f);
  ASSERT_TRUE(screen.IsLanguageListOpen());
  // The panel opens by growing its vertical scale from 0 to 1, so a full scale means that the
  // slide has finished.
  EXPECT_FLOAT_EQ(screen._languageListPanel->transform()->localScale().y, 1);
  // Has to stop the test on a mismatch, because the loop below indexes both lists up to 7.
  ASSERT_EQ(screen._languageButtonList.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(screen._languageNameTextList[i]->text, Define::aLanguageName[i]) << i;
    // English is entry 1, so button 1 is the single disabled one and the other seven can be
    // chosen.
    EXPECT_EQ(screen._languageButtonList[i]->interactable(), i != 1) << "the current language is disabled; " << i;
  }
  // One press has to reach three places: the localization, the app's language number and the
  // encrypted preference, both numbers being the list index 7.
  screen._languageButtonList[7]->onClick.Invoke();  // German
  EXPECT_EQ(BaseFrame::Localization::GetCurrentLanguage(), "German");
  EXPECT_EQ(BaseFrame::BF_App::Instance().language, 7);
  EXPECT_EQ(EncryptedPlayerPrefs::GetInt(Define::KEY_SETTING_LANGUAGE, -1), 7);
  // The list counts as closed at once, while the panel still needs its slide time to shrink back
  // to 0.
  EXPECT_FALSE(screen.IsLanguageListOpen());
  harness_.StepSeconds(SettingViewController::kListSlideSeconds + 0.05f);
  EXPECT_FLOAT_EQ(screen._languageListPanel->transform()->localScale().y, 0);

  // Opened again and despawned without a frame in between, so the return to the pool must close a
  // list that is still sliding.
  screen._languageButton->onClick.Invoke();
  Despawn(screen);
  EXPECT_FALSE(screen.IsLanguageListOpen()) << "going back to the pool closes the list";
}

TEST_F(SettingViewControllerTest, OnlyAKoreanPlayerIsToldOfThePushChoiceWithItsDate) {
  struct Case {
    int language;
    bool on;
    const char* notice;
  };
  // Language 0 expects a different notice for on and for off; language 1 expects none, which the
  // null notice stands for.
  for (const Case& c : {Case{0, true, "Popup_Push_Agree"}, Case{0, false, "Popup_Push_Denial"}, Case{1, true, nullptr}}) {
    BaseFrame::BF_App::Instance().language = c.language;
    SettingViewController& screen = Spawn();
    // Puts the toggle at the opposite value first so that the next call is a real change. For a
    // case with on true it goes to false and then to true.
    screen._pushToggleButton->SetIsOn(!c.on, false);
    screen._pushToggleButton->SetIsOn(c.on);
    harness_.StepFrames(1);
    SystemPopupViewController* notice = SystemInFront();
    if (!c.notice) {
      EXPECT_EQ(notice, nullptr);
    } else {
      ASSERT_NE(notice, nullptr) << c.notice;
      EXPECT_EQ(notice->_title->text, BaseFrame::Localization::GetTextCommon("Common_Notify_L"));
      const std::string text = BaseFrame::Localization::GetTextPopup(c.notice);
      // The shown text has a date where the template has its placeholder, so only the part before
      // the first brace can be compared. A template reading "Agreed on {0}." would be compared as
      // "Agreed on ".
      EXPECT_EQ(notice->_explain->text.substr(0, text.find('{')), text.substr(0, text.find('{'))) << c.notice;
      EXPECT_EQ(notice->_explain->text.find("{0}"), std::string::npos) << "the date is written in";
      FlowNavigationHelper::BackKey();
      // Gives the notice time to close, so that the next case does not find it still in front.
      harness_.StepFrames(30);
    }
    Despawn(screen);
  }
}

TEST_F(SettingViewControllerTest, TheSupportCheckWithoutANetworkSaysSo) {
  // Cut before the check is called, so the screen must answer with the network notice.
  network->reachable = false;
  SettingViewController& screen = Spawn();
  screen.CallbackVelmoraCsResultCheck();
  harness_.StepFrames(1);
  SystemPopupViewController* notice = SystemInFront();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->_explain->text, BaseFrame::Localization::GetTextPopup("Popup_NetworkError"));
}

// The check no control reaches asks the local reward server and only writes the answer down.
TEST_F(SettingViewControllerTest, TheSupportCheckLogsWhatTheRewardServerAnswers) {
  StandInWebServer server{std::filesystem::path(TARNWICK_RESOURCE_DIR) / "StandInWeb"};
  ASSERT_TRUE(server.Start());
  // The host is a static of the lookup, so it must point at the local server before the check
  // builds its request.
  VelmoraCsRewardLookup::rewardServerHost = server.BaseUrl();
  SettingViewController& screen = Spawn();
  screen.USER_UUID = "A1B2C3D4E5F6";  // 1200 coins wait for this player in the sample content
  // Remembered before the check, because the answer names 1200 coins and the balance must still be
  // the same afterwards.
  const int coins = Player().Coin.value();
  // Capturing starts before the call, as the log is the only place where the answer appears.
  eng::Log::ScopedCapture log;
  screen.CallbackVelmoraCsResultCheck();
  // The answer comes from a real local request and takes an unknown number of frames, so the test
  // steps until the closing log line shows up and only then looks for the amount.
  ASSERT_TRUE(harness_.StepUntilAnswered([&] { return log.Contains(eng::Log::Level::Info, {"Result complete"}); }));
  EXPECT_TRUE(log.Contains(eng::Log::Level::Info, {"velmora cs result : 1200"}));
  EXPECT_EQ(Player().Coin.value(), coins) << "the check pays nothing";
  VelmoraCsRewardLookup::rewardServerHost = TARNWICK_REWARD_SERVER_HOST;
}

}  // namespace
