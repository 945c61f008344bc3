/*
 * Drives the settings popup through its own buttons and checks that a switch acts at once, is
 * stored and is redrawn. Each test gets the popup from Open, invokes a button's onClick and then
 * looks at three places: the recording audio or vibration device, the stored preferences and the
 * colours on the popup. The consent tests work through the static GDPRManager flags, which decide
 * whether the privacy button is shown and whether the popup may be closed.
 */
#include <string>

#include "SettingsFixture.h"
#include "data/define/Define.h"
#include "data/prefs/BF_PlayerPrefs.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/BF_Vibration.h"
#include "lobby/SettingPopupViewController.h"
#include "platform/GDPRManager.h"

namespace {

using BaseFrame::BF_PopupManager;
using BaseFrame::BF_Sound;
using BaseFrame::BF_Vibration;
using BaseFrame::FlowNavigationHelper;

class SettingPopupViewControllerTest : public SettingsFixture {
 protected:
  // The flags are static, so a consent state left set here would change how the popup draws and
  // closes in later tests.
  ~SettingPopupViewControllerTest() override {
    GDPRManager::m_bAgree = GDPRManager::m_bEU = GDPRManager::m_OnGdpr = false;
    DataManager::isplay = false;
  }
  // Takes the same way as the game: the popup is opened by the manager and then looked up in the
  // navigation, which also proves that it was registered there.
  SettingPopupViewController& Open() {
    BF_PopupManager::OpenSetting();
    harness_.StepFrames(2);  // the buttons are bound at start
    auto* popup = FlowNavigationHelper::GetPopupViewController<SettingPopupViewController>(
        BaseFrame::ePopupUi::Setting_Popup);
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
};

TEST_F(SettingPopupViewControllerTest, SoundOffSilencesTheMixerAndIsStoredAtOnce) {
  SettingPopupViewController& popup = Open();
  // Music must already be playing, because HeardVolume reads recorded calls and gives -1 when the
  // group has none. A result of 0 therefore proves that the volume really was set.
  BF_Sound::Instance().PlaySound(BaseFrame::eSound::BGM_Fighting, true, 1);
  popup._soundOffBtn->onClick.Invoke();
  EXPECT_EQ(HeardVolume("BGM_Fighting"), 0);
  // The default passed in is the opposite of the expected value, here and in the checks below, so
  // a key that was never written fails the test.
  EXPECT_FALSE(BF_PlayerPrefs::GetBool(Define::KEY_SETTING_SOUND, true));
  EXPECT_EQ(BF_PlayerPrefs::GetString(Define::KEY_SETTING_SOUND_BGM, ""), "N");
  EXPECT_EQ(BF_PlayerPrefs::GetString(Define::KEY_SETTING_SOUND_EFFECT, ""), "N");
  BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_UI_Pop);
  EXPECT_EQ(Calls("play", "FX_UI_Pop"), 0);  // dropped, not queued
  // The on colour marks the chosen side of the switch, so with sound off it is the off image that
  // carries it.
  EXPECT_EQ(popup._soundOffImg->color, popup._onColor);
  EXPECT_EQ(popup._soundOnImg->color, popup._offColor);

  // The call list keeps growing through the test, so only the difference counts the sound of this
  // one press.
  const int buttonSounds = Calls("play", "FX_UI_Button");
  popup._soundOnBtn->onClick.Invoke();
  EXPECT_EQ(HeardVolume("BGM_Fighting"), 1);
  EXPECT_EQ(Calls("play", "FX_UI_Button") - buttonSounds, 1);  // the switch is heard once
  EXPECT_TRUE(BF_PlayerPrefs::GetBool(Define::KEY_SETTING_SOUND, false));
  EXPECT_EQ(BF_PlayerPrefs::GetString(Define::KEY_SETTING_SOUND_BGM, ""), "Y");
}

TEST_F(SettingPopupViewControllerTest, VibrationOffReachesNoVibratorAndOnShakesOnce) {
  SettingPopupViewController& popup = Open();
  popup._vibrationOffBtn->onClick.Invoke();
  EXPECT_FALSE(Player().GetVibration());
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Vibration", -1), 1);  // stored inverted
  // Forgets whatever the switch itself sent, so that the list shows only what the two game
  // vibrations cause.
  vibrator->calls.clear();
  BF_Vibration::Bite();
  BF_Vibration::Fail();
  EXPECT_TRUE(vibrator->calls.empty());

  popup._vibrationOnBtn->onClick.Invoke();
  // Comparing the full list also fixes the order: a running vibration is cancelled before the new
  // one starts.
  EXPECT_EQ(vibrator->calls, (std::vector<std::string>{"cancel", "vibrate 500"}));
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Vibration", -1), 0);
  EXPECT_EQ(popup._vibrationOnTxt->color, popup._onTextColor);
  EXPECT_EQ(popup._vibrationOffTxt->color, popup._offTextColor);
}

TEST_F(SettingPopupViewControllerTest, TheLengthUnitIsStoredAndTheNextStartReadsIt) {
  SettingPopupViewController& popup = Open();
  popup._unitFtBtn->onClick.Invoke();
  EXPECT_TRUE(Player().GetUSAUnit());
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Unit", -1), 1);
  EXPECT_EQ(popup._unitFtImg->color, popup._onColor);
  EXPECT_NE(Player().GetLineValueText().find("yd"), std::string::npos);
  // Built from a newly generated bundle, so the unit can reach this model only through the stored
  // preference.
  auto nextStart = std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew()));
  EXPECT_TRUE(nextStart->GetUSAUnit());
  popup._unitCmBtn->onClick.Invoke();
  EXPECT_EQ(SecurityPlayerPrefs::GetInt("Unit", -1), 0);
}

TEST_F(SettingPopupViewControllerTest, ShowDrawsTheStoredSwitchesAndTheConsentButtonOnlyForAnAgreedRegionPlayer) {
  // The button needs both flags: agreed and inside the region gives shown, and each of the other
  // three combinations hides it.
  const struct {
    bool agree, eu, shown;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  // Set before the popup exists, so the colours below must come from drawing the stored state and
  // not from a button press.
  Player().SetVibration(false);
  Player().SetUSAUnit(true);
  BF_Sound::Instance().SaveSoundOnOff(false);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.agree) + std::to_string(c.eu));
    GDPRManager::m_bAgree = c.agree;
    GDPRManager::m_bEU = c.eu;
    SettingPopupViewController& popup = Open();
    EXPECT_EQ(popup._gdpr->activeSelf(), c.shown);
    EXPECT_EQ(popup._vibrationOffImg->color, popup._onColor);
    EXPECT_EQ(popup._unitFtImg->color, popup._onColor);
    EXPECT_EQ(popup._soundOffImg->color, popup._onColor);
    // Closes the popup so that the next case opens and draws it again with its own flags.
    popup.OnBackKey();
    harness_.StepFrames(1);
  }
}

TEST_F(SettingPopupViewControllerTest, ThePrivacyButtonOpensTheConsentSceneAndTheBackKeyWaitsForIt) {
  GDPRManager::m_bAgree = GDPRManager::m_bEU = true;
  SettingPopupViewController& popup = Open();
  bool consentLoaded = false;
  eng::SceneManager::RegisterScene(SettingPopupViewController::kConsentScene, [&] { consentLoaded = true; });
  popup._gdprBtn->onClick.Invoke();
  EXPECT_TRUE(DataManager::isplay);
  EXPECT_TRUE(GDPRManager::m_OnGdpr);
  // While m_OnGdpr is set the back key must not close the popup, which would otherwise be gone
  // when the player returns from the consent scene.
  popup.OnBackKey();
  EXPECT_TRUE(FlowNavigationHelper::HasPopup(BaseFrame::ePopupUi::Setting_Popup));
  // The scene is loaded over the following frames, so the flag set by its callback is checked only
  // after them.
  harness_.StepFrames(5);
  EXPECT_TRUE(consentLoaded);
  eng::Scene* active = eng::SceneManager::GetActiveScene();
  EXPECT_EQ(active ? active->name() : "", SettingPopupViewController::kConsentScene);

  GDPRManager::m_OnGdpr = false;  // the consent page was answered
  popup._okBtn->onClick.Invoke();
  EXPECT_FALSE(FlowNavigationHelper::HasPopup(BaseFrame::ePopupUi::Setting_Popup));
}

}  // namespace
