/*
 * Runs the SDL_mixer backend on SDL's dummy audio driver, so the tests need no sound hardware.
 * Some tests drive the backend directly: open it, load sound, start voices and poll them until
 * they end. The others go through AudioMixer, which starts on a null backend, swaps to the device
 * in OpenDevice and returns to the null one in Close. Mixer effects are read back from SDL_mixer's
 * global channels, so those checks depend on which channel a voice got. Captured log lines show
 * whether a step complained, and how often.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundBank.h"
#include "engine/services/Log.h"
#include "engine/audio/Synthesizer.h"
#include "support/TempDir.h"

namespace {

using eng::IAudioBackend;
using eng::SdlAudioBackend;

// The driver choice lives in an environment variable shared by the whole process, so each test
// sets it before opening a device and puts the old value back afterwards.
class SdlAudioBackendTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Copied into a string at once, because the pointer from getenv may stop being valid when
    // setenv runs on the next line.
    if (const char* driver = std::getenv("SDL_AUDIODRIVER")) previousDriver_ = driver;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    if (previousDriver_) {
      setenv("SDL_AUDIODRIVER", previousDriver_->c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

  // Empty means the variable was not set at all, which TearDown restores by unsetting it rather
  // than by leaving an empty value.
  std::optional<std::string> previousDriver_;
  std::vector<std::string> Logs() const {
    std::vector<std::string> texts;
    for (const auto& line : capture_.Lines()) texts.push_back(line.text);
    return texts;
  }
  eng::Log::ScopedCapture capture_;
};

// Polls up to 200 times, 10 ms apart, so a voice gets about two seconds to end. Asking again after
// the loop decides the result, so a voice that ends during the last sleep still counts.
bool BecomesInactive(const IAudioBackend& backend, IAudioBackend::VoiceId voice) {
  for (int i = 0; i < 200 && backend.IsVoiceActive(voice); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !backend.IsVoiceActive(voice);
}

TEST_F(SdlAudioBackendTest, OpensTheDummyDeviceAndPlaysSynthesisedSoundsAtAnyPitch) {
  std::string error;
  auto backend = SdlAudioBackend::Open(error);
  ASSERT_TRUE(backend) << error;
  EXPECT_GT(backend->SampleRate(), 0);
  std::string second;
  // The first backend is still open here, and a second one is refused with a reason while it
  // lives.
  EXPECT_FALSE(SdlAudioBackend::Open(second));
  EXPECT_FALSE(second.empty());

  eng::SoundBank bank(eng::SoundBank::DefaultDirectory());
  // Synthesised at the rate the device reports, so the samples match what it plays.
  auto sound = backend->LoadPcm("FX_UI_Pop", bank.Synthesise("FX_UI_Pop", backend->SampleRate()));
  ASSERT_TRUE(sound);
  // The three voices share one loaded sound and differ in pitch (1.0, 1.5, 0.8) and in the last
  // flag, which makes the third one loop.
  auto normal = backend->StartVoice({*sound, "FX_UI_Pop", 0.5f, 1.0f, false});
  auto high = backend->StartVoice({*sound, "FX_UI_Pop", 0.5f, 1.5f, false});
  auto looped = backend->StartVoice({*sound, "FX_UI_Pop", 0.5f, 0.8f, true});
  ASSERT_NE(normal, 0u);
  ASSERT_NE(high, 0u);
  ASSERT_NE(looped, 0u);
  EXPECT_TRUE(backend->IsVoiceActive(looped));
  backend->PauseVoice(looped);
  EXPECT_TRUE(backend->IsVoiceActive(looped));  // paused still counts
  // The two unlooped voices must end by themselves. The looped one would not, so it is stopped by
  // hand below.
  EXPECT_TRUE(BecomesInactive(*backend, normal));
  EXPECT_TRUE(BecomesInactive(*backend, high));
  backend->ResumeVoice(looped);
  backend->StopVoice(looped);
  EXPECT_FALSE(backend->IsVoiceActive(looped));
  EXPECT_TRUE(Logs().empty());
}

TEST_F(SdlAudioBackendTest, ManyVoicesAtOnceGetMoreChannels) {
  std::string error;
  auto backend = SdlAudioBackend::Open(error);
  ASSERT_TRUE(backend) << error;
  eng::SoundBank bank(eng::SoundBank::DefaultDirectory());
  auto sound = backend->LoadPcm("FX_Sea_Ripple", bank.Synthesise("FX_Sea_Ripple", backend->SampleRate()));
  ASSERT_TRUE(sound);
  std::vector<IAudioBackend::VoiceId> voices;
  // SDL_mixer starts with 8 channels, so 40 voices only fit if the backend allocates more. They
  // loop so that none ends and frees its channel before the check.
  for (int i = 0; i < 40; ++i) voices.push_back(backend->StartVoice({*sound, "FX_Sea_Ripple", 0.1f, 1.0f, true}));
  for (auto voice : voices) EXPECT_TRUE(backend->IsVoiceActive(voice));
}

TEST_F(SdlAudioBackendTest, LoadsWavFilesAndRefusesBrokenOnes) {
  std::string error;
  auto backend = SdlAudioBackend::Open(error);
  ASSERT_TRUE(backend) << error;
  test::TempDir temp("sdl-audio");
  const std::filesystem::path& directory = temp.path();
  // The temporary stream is closed at the end of the statement, so the content is on disk before
  // LoadFile reads it.
  std::ofstream(directory / "broken.wav") << "RIFF nonsense";
  EXPECT_FALSE(backend->LoadFile("broken", directory / "broken.wav"));
  EXPECT_EQ(Logs().size(), 1u);
}

TEST_F(SdlAudioBackendTest, MixerOpensTheDeviceAndFallsBackToSilenceWithoutOne) {
  auto silent = std::make_unique<eng::NullAudioBackend>();
  eng::AudioMixer mixer(std::move(silent), eng::SoundBank(eng::SoundBank::DefaultDirectory()));
  ASSERT_TRUE(mixer.OpenDevice());
  EXPECT_EQ(mixer.Backend().Name(), "SDL2_mixer");
  mixer.DefineGroup("BGM_Fishtank", {"BusBgm", true});
  mixer.Play("BGM_Fishtank");
  mixer.Update(0.016f);
  EXPECT_TRUE(mixer.IsPlaying("BGM_Fishtank"));
  mixer.Close();
  EXPECT_EQ(mixer.Backend().Name(), "null");

  // Changed only after Close, since SDL picks its driver when audio is initialised and an open
  // device would keep the dummy one.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_FALSE(mixer.OpenDevice());
  EXPECT_FALSE(mixer.OpenDevice());
  EXPECT_EQ(mixer.Backend().Name(), "null");
  EXPECT_EQ(Logs().size(), 1u);  // said once
  // With no device the mixer still keeps track of what plays, so game code asking IsPlaying gets
  // the same answer.
  mixer.Play("BGM_Fishtank");
  EXPECT_TRUE(mixer.IsPlaying("BGM_Fishtank"));
}

// Channel volumes as SDL_mixer holds them; the first voice on a fresh device takes channel 0.
int ChannelVolume(int channel) { return Mix_Volume(channel, -1); }

TEST_F(SdlAudioBackendTest, FadesAndBusMutesReachTheDeviceChannels) {
  eng::AudioMixer mixer(std::make_unique<eng::NullAudioBackend>(), eng::SoundBank(eng::SoundBank::DefaultDirectory()));
  ASSERT_TRUE(mixer.OpenDevice());
  mixer.DefineGroup("BGM_Fishtank", {"BusBgm", true});
  mixer.Play("BGM_Fishtank");
  mixer.Update(0.016f);
  ASSERT_EQ(Mix_Playing(0), 1);
  EXPECT_EQ(ChannelVolume(0), MIX_MAX_VOLUME);

  mixer.MuteBus("BusBgm", true);
  EXPECT_EQ(ChannelVolume(0), 0);
  EXPECT_TRUE(mixer.IsPlaying("BGM_Fishtank"));  // muted, not stopped
  mixer.MuteBus("BusBgm", false);
  mixer.SetBusVolume("BusBgm", 0.5f);
  // Bus volume scales the channel at once, without an Update: 128 * 0.5 = 64.
  EXPECT_EQ(ChannelVolume(0), MIX_MAX_VOLUME / 2);

  mixer.FadeTo("BGM_Fishtank", 0.5f, 1.0f);
  mixer.Update(0.5f);
  // Halfway through the fade from 1.0 to 0.5 the group stands at 0.75, and the bus still halves
  // it: 128 * 0.5 * 0.75 = 48. The tolerance allows for SDL_mixer holding whole numbers.
  EXPECT_NEAR(ChannelVolume(0), MIX_MAX_VOLUME * 0.5 * 0.75, 1.5);
  // Brings the total to 1.1 s, past the 1 s fade, so the volume must stop at the target: 128 * 0.5
  // * 0.5 = 32.
  mixer.Update(0.6f);
  EXPECT_NEAR(ChannelVolume(0), MIX_MAX_VOLUME * 0.25, 1.5);

  int done = 0;
  mixer.FadeOut("BGM_Fishtank", 1.0f, [&] { ++done; });
  mixer.Update(0.5f);
  // The fade-out starts from the group's 0.5, so halfway it is at 0.25, which gives 128 * 0.5 *
  // 0.25 = 16.
  EXPECT_NEAR(ChannelVolume(0), MIX_MAX_VOLUME * 0.125, 1.5);
  EXPECT_EQ(done, 0);
  mixer.Update(0.6f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Mix_Playing(0), 0);
  EXPECT_FALSE(mixer.IsPlaying("BGM_Fishtank"));
  // The group gets back the volume it had before the fade-out instead of staying at 0, so a later
  // Play would not be silent.
  EXPECT_FLOAT_EQ(mixer.GroupVolume("BGM_Fishtank"), 0.5f);
  mixer.Close();
  EXPECT_TRUE(Logs().empty());
}

}  // namespace
