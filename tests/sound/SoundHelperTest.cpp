/*
 * Checks the static SoundHelper, which plays sounds by name through the shared AudioMixer, by
 * reading the calls a NullAudioBackend recorded. Its state is three switches loaded from
 * PlayerPrefs and the name of the current music, and that name decides whether a music request
 * does anything. Both outlive a test, so SetUp reloads the switches and clears the name before a
 * test begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/services/PlayerPrefs.h"
#include "frame/sound/SoundHelper.h"
#include "support/Harness.h"

namespace {

using BaseFrame::SoundHelper;

class SoundHelperTest : public ::testing::Test {
 protected:
  // The buses are unmuted because the mixer is shared and may carry mutes over from earlier tests.
  // StopEverything forgets the current music, without which a first PlayBgm of the same name would
  // be ignored. The calls are cleared last, so that setup leaves none behind.
  void SetUp() override {
    auto backend = std::make_unique<eng::NullAudioBackend>(8000);
    backend_ = backend.get();
    Mixer().UseBackend(std::move(backend));
    Mixer().MuteBus("BusBgm", false);
    Mixer().MuteBus("BusEffect", false);
    SoundHelper::LoadSwitches();
    SoundHelper::StopEverything();
    backend_->ClearCalls();
  }
  void TearDown() override { Mixer().Close(); }

  static eng::AudioMixer& Mixer() { return eng::AudioMixer::Instance(); }

  std::vector<std::string> Actions() const {
    std::vector<std::string> actions;
    for (const auto& call : backend_->Calls()) actions.push_back(call.action + " " + call.group);
    return actions;
  }

  test::Harness harness_;
  eng::NullAudioBackend* backend_ = nullptr;
};

TEST_F(SoundHelperTest, SwitchesAreOnOnlyForAStoredOneAndStoreAsIntegers) {
  struct Case {
    int stored;
    bool on;
  };
  // Only exactly 1 means on; 2 and -1 read as off rather than as true.
  for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    eng::PlayerPrefs::SetInt("KEY_SETTING_SOUND", c.stored);
    eng::PlayerPrefs::SetInt("KEY_SETTING_SOUND_BGM", c.stored);
    eng::PlayerPrefs::SetInt("KEY_SETTING_SOUND_EFFECT", c.stored);
    SoundHelper::LoadSwitches();
    EXPECT_EQ(SoundHelper::IsEnable(), c.on) << c.stored;
    EXPECT_EQ(SoundHelper::IsEnableBgm(), c.on) << c.stored;
    EXPECT_EQ(SoundHelper::IsEnableEffect(), c.on) << c.stored;
  }
  SoundHelper::IsEnable(true);
  SoundHelper::IsEnableBgm(false);
  SoundHelper::IsEnableEffect(true);
  // The default of -9 is neither 0 nor 1, so an entry that was not written cannot pass for a
  // stored value.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("KEY_SETTING_SOUND", -9), 1);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("KEY_SETTING_SOUND_BGM", -9), 0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("KEY_SETTING_SOUND_EFFECT", -9), 1);
}

TEST_F(SoundHelperTest, MissingSwitchesReadAsOn) {
  eng::PlayerPrefs::DeleteAll();
  // A missing entry counts as on, unlike a stored value other than 1.
  SoundHelper::LoadSwitches();
  EXPECT_TRUE(SoundHelper::IsEnable());
  EXPECT_TRUE(SoundHelper::IsEnableBgm());
  EXPECT_TRUE(SoundHelper::IsEnableEffect());
}

TEST_F(SoundHelperTest, MusicChangesOnlyForAnotherNameAndStopsTheOldOne) {
  SoundHelper::PlayBgm("BGM_Fighting");
  SoundHelper::PlayBgm("BGM_Fighting");
  SoundHelper::PlayBgm("BGM_Award");
  // The repeated name adds no call, and the old music is stopped before the new one starts.
  EXPECT_EQ(Actions(), (std::vector<std::string>{"play BGM_Fighting", "stop BGM_Fighting", "play BGM_Award"}));
  SoundHelper::StopBgm();
  // StopBgm ends the sound but keeps the name, which is why the next request for it is ignored.
  // StopNowBgm clears the name as well.
  EXPECT_EQ(SoundHelper::NowBgm(), "BGM_Award");
  SoundHelper::PlayBgm("BGM_Award");  // still the current name: not restarted
  EXPECT_FALSE(SoundHelper::IsPlaying("BGM_Award"));
  SoundHelper::StopNowBgm();
  EXPECT_EQ(SoundHelper::NowBgm(), "");
}

TEST_F(SoundHelperTest, MusicWhileSwitchedOffIsNotRecorded) {
  SoundHelper::IsEnableBgm(false);
  SoundHelper::PlayBgm("BGM_Fishtank");
  // A refused request leaves the name empty, so it cannot block a later request for the same
  // music.
  EXPECT_EQ(SoundHelper::NowBgm(), "");
  SoundHelper::IsEnableBgm(true);
  SoundHelper::IsEnable(false);
  SoundHelper::PlayBgm("BGM_Fishtank");
  EXPECT_TRUE(Actions().empty());
}

TEST_F(SoundHelperTest, EffectsWaitTheirDelayAndAreDroppedWhileSwitchedOff) {
  SoundHelper::PlayEffect("FX_UI_Button", 0.5f);
  Mixer().Update(0.4f);
  EXPECT_TRUE(Actions().empty());
  // The updates add up to 0.6 s, past the delay of 0.5 s; at 0.4 s nothing had started.
  Mixer().Update(0.2f);
  EXPECT_EQ(Actions(), std::vector<std::string>{"play FX_UI_Button"});

  // Ends the first effect and drops its record, so that the check below sees only what the refused
  // requests cause.
  Mixer().StopAll();
  backend_->ClearCalls();
  SoundHelper::IsEnableEffect(false);
  SoundHelper::PlayEffect("FX_UI_Button");
  SoundHelper::IsEnableEffect(true);
  SoundHelper::IsEnable(false);
  SoundHelper::PlayEffect("FX_UI_Button");
  // A full second passes to show that neither refused effect was put off until later.
  Mixer().Update(1);
  EXPECT_TRUE(Actions().empty());
}

TEST_F(SoundHelperTest, StopEverythingEndsAllAndForgetsTheMusic) {
  SoundHelper::PlayBgm("BGM_Fishtank");
  SoundHelper::PlaySoundAndForget("FX_Sea_Ripple");
  SoundHelper::StopEverything();
  EXPECT_EQ(SoundHelper::NowBgm(), "");
  EXPECT_FALSE(SoundHelper::IsPlaying("BGM_Fishtank"));
  EXPECT_FALSE(SoundHelper::IsPlaying("FX_Sea_Ripple"));
}

}  // namespace
