/*
 * Checks BF_Sound over a private AudioMixer whose backend records calls, so the tests can tell
 * what was started, what was stopped and at what volume a voice was last heard. Two mechanisms are
 * kept apart: the stored switches decide whether a new PlayBgm or PlayEffect starts, while bus
 * mutes silence voices that keep running. Direct PlaySound calls pass the switches by, which lets
 * a test have voices running first and then watch the buses act on them. Time moves only when a
 * test calls the mixer's Update, in seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/define/Define.h"
#include "data/prefs/BF_PlayerPrefs.h"
#include "data/prefs/EncryptedPlayerPrefs.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "frame/sound/BF_Sound.h"
#include "support/Harness.h"

namespace {

using BaseFrame::BF_Sound;
using BaseFrame::eSound;

// Members are built in declaration order and the order matters. backend_ must come before mixer_,
// because MakeBackend writes the pointer while mixer_ is being built and a later nullptr
// initialiser would wipe it. sound_ refers to mixer_, so it comes last and is destroyed first.
class BF_SoundTest : public ::testing::Test {
 protected:
  // Passes ownership to the caller and leaves a plain pointer in keep, so the fixture can read the
  // recorded calls after the mixer has taken the backend.
  static std::unique_ptr<eng::NullAudioBackend> MakeBackend(eng::NullAudioBackend*& keep) {
    auto backend = std::make_unique<eng::NullAudioBackend>(8000);  // a low rate keeps synthesis quick
    keep = backend.get();
    return backend;
  }

  // The groups the backend was asked to start, in order.
  std::vector<std::string> Started() const {
    std::vector<std::string> groups;
    for (const auto& call : backend_->Calls()) {
      if (call.action == "play") groups.push_back(call.group);
    }
    return groups;
  }

  // The volume the backend was last given for a voice of the group.
  float HeardVolume(const std::string& group) const {
    // A result of -1 means the group had no play or volume call. Otherwise the last match wins, so
    // a mute after a play reads as 0.
    float volume = -1;
    for (const auto& call : backend_->Calls()) {
      if (call.group == group && (call.action == "play" || call.action == "volume")) volume = call.volume;
    }
    return volume;
  }

  // Writes the entries directly, without going through sound_, so a test can set up what Init will
  // find. The master switch is a bool, the other two are strings where "Y" means on.
  void Store(bool sound, const std::string& bgm, const std::string& effect) {
    BF_PlayerPrefs::SetBool(Define::KEY_SETTING_SOUND, sound);
    BF_PlayerPrefs::SetString(Define::KEY_SETTING_SOUND_BGM, bgm);
    BF_PlayerPrefs::SetString(Define::KEY_SETTING_SOUND_EFFECT, effect);
  }

  // Music and a looping effect running whatever the switches, to hear what the buses do to them.
  void StartMusicAndLoop() {
    sound_.PlaySound(eSound::BGM_Fighting, false, 1);
    sound_.PlaySound(eSound::FX_Rod_Spool, true, 1);
  }

  test::Harness harness_;
  eng::NullAudioBackend* backend_ = nullptr;
  eng::AudioMixer mixer_{MakeBackend(backend_), eng::SoundBank(eng::SoundBank::DefaultDirectory())};
  BF_Sound sound_{mixer_};
};

TEST_F(BF_SoundTest, NamesKeepTheirValuesAndEverySoundShipsARecipe) {
  // The numbers are pinned, so inserting or removing a name ahead of one of these shifts it and
  // fails the test.
  EXPECT_EQ(static_cast<int>(eSound::FX_UI_Button), 18);
  EXPECT_EQ(static_cast<int>(eSound::FX_UI_Pop), 29);
  EXPECT_EQ(static_cast<int>(eSound::Voice_Strike_2), 41);
  EXPECT_EQ(static_cast<int>(eSound::MAX), 44);
  EXPECT_EQ(ToString(eSound::FX_UI_Button), "FX_UI_Button");
  EXPECT_EQ(ToString(eSound::FX_UI_Pop), "FX_UI_Pop");
  EXPECT_EQ(ToString(eSound::Voice_Strike_2), "Voice_Strike_2");
  EXPECT_EQ(ToString(eSound::BusEffect), "BusEffect");
  eng::SoundBank bank(eng::SoundBank::DefaultDirectory());
  for (int value = 0; value < BaseFrame::kSoundCount; ++value) {
    std::string name(ToString(static_cast<eSound>(value)));
    EXPECT_TRUE(bank.HasRecipe(name) || bank.FindFile(name)) << name;
  }
  // The loop accepts a sound file in place of a recipe, but this count does not: there must be as
  // many recipes as sounds, so a leftover or extra recipe fails here.
  EXPECT_EQ(bank.RecipeNames().size(), static_cast<std::size_t>(BaseFrame::kSoundCount));
}

TEST_F(BF_SoundTest, MusicLoopsOnTheMusicBusAndEffectsEndOnTheEffectBus) {
  sound_.PlayBgm(eSound::BGM_Fishtank);
  sound_.PlayEffect(eSound::FX_UI_Pop);
  sound_.MuteBus(eSound::BusBgm);
  EXPECT_EQ(HeardVolume("BGM_Fishtank"), 0);
  // The effect still has volume 1 with the music bus muted, which shows that the two play on
  // different buses.
  EXPECT_EQ(HeardVolume("FX_UI_Pop"), 1);
  // 60 * 120 = 7200 steps of 1/60 s make 120 s, after which the looping music still runs and the
  // short effect has ended by itself.
  for (int frame = 0; frame < 60 * 120; ++frame) mixer_.Update(1.0f / 60);  // two minutes
  EXPECT_TRUE(sound_.IsPlaying(eSound::BGM_Fishtank));
  EXPECT_FALSE(sound_.IsPlaying(eSound::FX_UI_Pop));
}

// The first three fields are the stored switches, the last two what should start. An effect needs
// sound and effect on, music needs sound and music on: {true, false, true} starts effects only.
struct GateCase {
  bool sound, music, effect;
  bool effectHeard, musicHeard;
};

class BF_SoundGateTest : public BF_SoundTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(BF_SoundGateTest, PlaysOnlyWhileItsSwitchesAreOnAndQueuesNothing) {
  const GateCase& c = GetParam();
  Store(c.sound, c.music ? "Y" : "N", c.effect ? "Y" : "N");
  sound_.Init();
  sound_.PlayEffect(eSound::FX_UI_Button);
  // A looping effect passes the same gate as a single one, so both start or neither does.
  sound_.PlayEffect(eSound::FX_Rod_Spool, true);
  sound_.PlayBgm(eSound::BGM_Award);
  std::vector<std::string> expected;
  if (c.effectHeard) expected = {"FX_UI_Button", "FX_Rod_Spool"};
  if (c.musicHeard) expected.push_back("BGM_Award");
  EXPECT_EQ(Started(), expected);
  // The music is remembered even when the switches kept it from starting.
  EXPECT_EQ(sound_.GetNowBgmType(), eSound::BGM_Award);

  // Switching on afterwards starts nothing that was asked for before.
  backend_->ClearCalls();
  sound_.SaveBGMOnOff(true);
  sound_.SaveEffectOnOff(true);
  sound_.SaveSoundOnOff(true);
  // Half a second passes so that a request held back for later would have time to show up.
  mixer_.Update(0.5f);
  EXPECT_EQ(Started(), std::vector<std::string>{});
}

// The rows cover everything on, music off, effects off, the master switch off over two switches
// that are on, and the master switch on alone.
INSTANTIATE_TEST_SUITE_P(Switches, BF_SoundGateTest,
                         ::testing::Values(GateCase{true, true, true, true, true},
                                           GateCase{true, false, true, true, false},
                                           GateCase{true, true, false, false, true},
                                           GateCase{false, true, true, false, false},
                                           GateCase{true, false, false, false, false}));

TEST_F(BF_SoundTest, MusicAskedForWhileOffPlaysOnlyAtTheNextRequest) {
  sound_.SaveBGMOnOff(false);
  sound_.PlayBgm(eSound::BGM_Fighting_Boss);
  sound_.SaveBGMOnOff(true);
  EXPECT_TRUE(Started().empty());
  sound_.PlayNowBgm();  // plays the remembered music whatever the switches
  // Asking for the music that is already current starts it again, so two plays are recorded.
  sound_.PlayBgm(eSound::BGM_Fighting_Boss);
  EXPECT_EQ(Started(), (std::vector<std::string>{"BGM_Fighting_Boss", "BGM_Fighting_Boss"}));
  sound_.StopNowBgm();
  EXPECT_FALSE(sound_.IsPlaying(eSound::BGM_Fighting_Boss));
  // Stopping ends the voice but keeps the remembered type.
  EXPECT_EQ(sound_.GetNowBgmType(), eSound::BGM_Fighting_Boss);
}

TEST_F(BF_SoundTest, SwitchesAreStoredInTheirOwnFormsAndOnlyAnExactYIsOn) {
  sound_.SaveSoundOnOff(false);
  sound_.SaveBGMOnOff(false);
  sound_.SaveEffectOnOff(true);
  // The two framework stores share their entries.
  EXPECT_EQ(EncryptedPlayerPrefs::GetString(Define::KEY_SETTING_SOUND), "False");
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("bgm_sound"), "N");
  EXPECT_EQ(EncryptedPlayerPrefs::GetString("fx_sound"), "Y");

  struct Case {
    const char* stored;
    bool on;
  };
  // The match is exact in case, length and spacing: "y", "Yes" and " Y" read as off just as "N"
  // does.
  for (const Case& c : {Case{"Y", true}, Case{"y", false}, Case{"N", false}, Case{"Yes", false}, Case{" Y", false}}) {
    BF_PlayerPrefs::SetString(Define::KEY_SETTING_SOUND_BGM, c.stored);
    BF_PlayerPrefs::SetString(Define::KEY_SETTING_SOUND_EFFECT, c.stored);
    EXPECT_EQ(sound_.LoadBGMOnOff(), c.on) << c.stored;
    EXPECT_EQ(sound_.LoadEffectOnOff(), c.on) << c.stored;
  }
}

TEST_F(BF_SoundTest, AbsentOrDamagedSwitchesReadAsOn) {
  EXPECT_TRUE(sound_.LoadSoundOnOff());
  EXPECT_TRUE(sound_.LoadBGMOnOff());
  EXPECT_TRUE(sound_.LoadEffectOnOff());
  // Text that is no bool falls back to on for the master switch, whereas unknown text in the music
  // or effect entry reads as off.
  BF_PlayerPrefs::SetString(Define::KEY_SETTING_SOUND, "maybe");
  EXPECT_TRUE(sound_.LoadSoundOnOff());
}

TEST_F(BF_SoundTest, InitRunsOnceAndMutesOnlyTheMusicBusWhenMusicIsOff) {
  Store(true, "N", "N");
  sound_.Init();
  StartMusicAndLoop();
  EXPECT_EQ(HeardVolume("BGM_Fighting"), 0);
  EXPECT_EQ(HeardVolume("FX_Rod_Spool"), 1);  // a switched-off effect acts only on new plays

  // The second Init does not take these values: effects stay off from the first one, so FX_UI_Coin
  // is not started and only the two direct plays remain.
  Store(true, "Y", "Y");
  sound_.Init();
  sound_.PlayEffect(eSound::FX_UI_Coin);
  EXPECT_EQ(Started(), (std::vector<std::string>{"BGM_Fighting", "FX_Rod_Spool"}));
}

TEST_F(BF_SoundTest, MasterSwitchMutesBothBusesAndUnmutesEachWhoseSwitchIsOn) {
  StartMusicAndLoop();
  sound_.SaveSoundOnOff(false);
  EXPECT_EQ(HeardVolume("BGM_Fighting"), 0);
  EXPECT_EQ(HeardVolume("FX_Rod_Spool"), 0);
  EXPECT_TRUE(sound_.IsPlaying(eSound::BGM_Fighting));  // silent, not stopped

  sound_.SaveBGMOnOff(false);
  // Turning the master switch back on consults the music switch, which was turned off meanwhile,
  // so just the effect bus is heard again.
  sound_.SaveSoundOnOff(true);
  EXPECT_EQ(HeardVolume("BGM_Fighting"), 0);
  EXPECT_EQ(HeardVolume("FX_Rod_Spool"), 1);

  sound_.SaveBGMOnOff(true);
  sound_.UnMuteBus(eSound::BusBgm);
  EXPECT_EQ(HeardVolume("BGM_Fighting"), 1);  // the running music is heard again
}

TEST_F(BF_SoundTest, UnmutingAnythingButTheTwoBusesDoesNothing) {
  StartMusicAndLoop();
  sound_.MuteBusAll();
  // An ordinary sound or MAX is ignored as a bus, so it unmutes neither its own group nor the bus
  // it plays on.
  sound_.UnMuteBus(eSound::FX_Rod_Spool);
  sound_.UnMuteBus(eSound::MAX);
  EXPECT_EQ(HeardVolume("BGM_Fighting"), 0);
  EXPECT_EQ(HeardVolume("FX_Rod_Spool"), 0);
  sound_.UnMuteBusAll();
  EXPECT_EQ(HeardVolume("BGM_Fighting"), 1);
  EXPECT_EQ(HeardVolume("FX_Rod_Spool"), 1);
}

TEST_F(BF_SoundTest, LoopingEffectTwiceRunsTwoInstancesUntilStopped) {
  sound_.PlayEffect(eSound::FX_Rod_Spool, true);
  sound_.PlayEffect(eSound::FX_Rod_Spool, true);
  mixer_.Update(30);
  EXPECT_EQ(Started().size(), 2u);
  EXPECT_TRUE(sound_.IsPlaying(eSound::FX_Rod_Spool));
  sound_.StopEffect(eSound::FX_Rod_Spool);
  EXPECT_FALSE(sound_.IsPlaying(eSound::FX_Rod_Spool));
  // One StopEffect ends both voices of the group, giving two stop calls.
  EXPECT_EQ(std::count_if(backend_->Calls().begin(), backend_->Calls().end(),
                          [](const auto& call) { return call.action == "stop"; }),
            2);
}

TEST_F(BF_SoundTest, PauseHoldsWhatPlaysAndStopEverythingEndsIt) {
  StartMusicAndLoop();
  sound_.PauseEverything();
  sound_.UnppauseEverything();
  sound_.StopEverything();
  std::vector<std::string> actions;
  for (const auto& call : backend_->Calls()) actions.push_back(call.action + " " + call.group);
  // Pause, resume and stop each go through the voices in the order they were started.
  EXPECT_EQ(actions, (std::vector<std::string>{"play BGM_Fighting", "play FX_Rod_Spool", "pause BGM_Fighting",
                                               "pause FX_Rod_Spool", "resume BGM_Fighting", "resume FX_Rod_Spool",
                                               "stop BGM_Fighting", "stop FX_Rod_Spool"}));
}

TEST_F(BF_SoundTest, GroupVolumeFadesAndCallsBackOnce) {
  int calls = 0;
  sound_.SetGroupVolume(eSound::BGM_Award, 0.8f);
  EXPECT_FLOAT_EQ(sound_.GetGroupVolume(eSound::BGM_Award), 0.8f);
  sound_.FadeSoundGroupToVolume(eSound::BGM_Award, 0.2f, 1.0f, [&] { ++calls; });
  mixer_.Update(0.5f);
  // The fade is linear: halfway through one second from 0.8 to 0.2 the volume is 0.8 - 0.6 * 0.5 =
  // 0.5.
  EXPECT_NEAR(sound_.GetGroupVolume(eSound::BGM_Award), 0.5f, 1e-4);
  mixer_.Update(0.6f);
  // The update before this one reached 1.1 s and ended the fade at exactly 0.2. This extra one
  // checks that the callback does not run again.
  mixer_.Update(0.6f);
  EXPECT_FLOAT_EQ(sound_.GetGroupVolume(eSound::BGM_Award), 0.2f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
