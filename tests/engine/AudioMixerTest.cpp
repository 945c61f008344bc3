/*
 * Drives the mixer with hand-fed frame times and checks it through the calls a silent backend
 * records, so no sound card is needed. The fixture writes synthesis recipes to a temporary
 * directory, defines two effect groups and a looping music group, and keeps a raw pointer to the
 * backend that the mixer owns. A typical test plays, steps time, then reads the recorded calls or
 * the captured log. The tests for opening a device replace that backend while the mixer runs,
 * after which the raw pointer must not be used.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <future>
#include <set>
#include <thread>

#include "engine/audio/NullAudioBackend.h"
#include "engine/services/Log.h"
#include "support/TempDir.h"

namespace {

using eng::AudioMixer;
using eng::NullAudioBackend;
using eng::PlayOptions;

// The step times in the tests rest on these lengths: fx_cast lasts 0.5 seconds, fx_pop 0.1 and
// music 2.
constexpr const char* kRecipes = R"({
  "fx_cast": {"parts": [{"wave": "sine", "from": 440, "duration": 0.5}]},
  "fx_pop": {"parts": [{"wave": "sine", "from": 800, "duration": 0.1}]},
  "music": {"length": 2, "parts": [{"wave": "triangle", "notes": "C4 E4", "step": 1}]}
})";

class AudioMixerTest : public ::testing::Test {
protected:
  void SetUp() override {
    directory_ = temp_.path();
    std::ofstream(directory_ / "synth.json") << kRecipes;
    auto backend = std::make_unique<NullAudioBackend>(8000);
    // Taken before the move, since the mixer owns the backend from the next line on; it is valid
    // until the mixer lets that backend go.
    null_ = backend.get();
    mixer_ = std::make_unique<AudioMixer>(std::move(backend), eng::SoundBank(directory_));
    // The braces give the bus the group belongs to, then whether its plays loop without being
    // asked to.
    mixer_->DefineGroup("fx_cast", {"Effect", false});
    mixer_->DefineGroup("fx_pop", {"Effect", false});
    mixer_->DefineGroup("music", {"Music", true});
  }
  void TearDown() override {
    mixer_.reset();
  }

  // Keeps the recorded order, so front and back are the earliest and latest call of that action
  // since the last ClearCalls.
  std::vector<NullAudioBackend::Call> CallsNamed(const std::string& action) const {
    std::vector<NullAudioBackend::Call> found;
    for (const auto& call : null_->Calls()) {
      if (call.action == action) found.push_back(call);
    }
    return found;
  }
  // Equal float steps may miss the total by a rounding error, so checks on a sound's end stay
  // clear of it: 0.45 and then 0.55 seconds for a sound of 0.5.
  void Step(float seconds, int frames) {
    for (int i = 0; i < frames; ++i) mixer_->Update(seconds / frames);
  }

  test::TempDir temp_{"audio-mixer"};
  std::filesystem::path directory_;
  std::vector<std::string> Logs() const {
    std::vector<std::string> texts;
    for (const auto& line : capture_.Lines()) texts.push_back(line.text);
    return texts;
  }
  eng::Log::ScopedCapture capture_;
  NullAudioBackend* null_ = nullptr;
  // Declared last and so destroyed first, while the log capture and the directory still exist.
  std::unique_ptr<AudioMixer> mixer_;
};

TEST_F(AudioMixerTest, EffectiveVolumeIsClipTimesGroupTimesBusTimesMasterAndZeroWhenMuted) {
  struct Case {
    float clip, group, bus, master;
    bool groupMuted, busMuted;
    float expected;
  };
  // The second row works out as 0.8 * 0.5 * 0.5 * 1 = 0.2. The mute rows keep all four volumes at
  // 1, so the mute alone must bring the result to 0.
  const Case cases[] = {
      {1, 1, 1, 1, false, false, 1},       {0.8f, 0.5f, 0.5f, 1, false, false, 0.2f},
      {0.5f, 1, 1, 0.5f, false, false, 0.25f}, {1, 1, 1, 1, true, false, 0},
      {1, 1, 1, 1, false, true, 0},        {2, 1, 1, 1, false, false, 1},  // clip volume clamps to 1
      {-1, 1, 1, 1, false, false, 0},
  };
  for (const Case& c : cases) {
    // Each setting is written on every pass, because the cases share one mixer and a mute from the
    // row before would carry over.
    mixer_->SetGroupVolume("fx_cast", c.group);
    mixer_->SetBusVolume("Effect", c.bus);
    mixer_->SetMasterVolume(c.master);
    mixer_->MuteGroup("fx_cast", c.groupMuted);
    mixer_->MuteBus("Effect", c.busMuted);
    null_->ClearCalls();
    PlayOptions options;
    options.volume = c.clip;
    mixer_->Play("fx_cast", options);
    // A muted or zero-volume play still reaches the backend, which records it with volume 0.
    ASSERT_EQ(CallsNamed("play").size(), 1u);
    EXPECT_NEAR(CallsNamed("play")[0].volume, c.expected, 1e-5) << "clip " << c.clip << " group " << c.group;
    mixer_->StopAll();
  }
}

TEST_F(AudioMixerTest, PlayRecordsAndOneShotEndsAfterItsLengthOnRealTime) {
  auto handle = mixer_->Play("fx_cast");
  EXPECT_EQ(null_->Calls().front(), (NullAudioBackend::Call{"play", "fx_cast", 1.0f, 1.0f}));
  EXPECT_TRUE(handle.IsValid());
  Step(0.45f, 9);
  EXPECT_TRUE(mixer_->IsPlaying("fx_cast"));
  EXPECT_TRUE(mixer_->IsPlaying(handle));
  Step(0.1f, 2);
  EXPECT_FALSE(mixer_->IsPlaying("fx_cast"));
  // A sound that runs out is recorded as "end"; one cut off by Stop is recorded as "stop".
  EXPECT_EQ(CallsNamed("end").size(), 1u);
}

TEST_F(AudioMixerTest, PitchIsQuantisedAndShortensTheSound) {
  PlayOptions options;
  options.pitch = 2.004f;
  mixer_->Play("fx_cast", options);
  EXPECT_FLOAT_EQ(CallsNamed("play")[0].pitch, 2.0f);
  // At pitch 2 the half second of fx_cast takes 0.25 seconds, so 0.26 is just past its end.
  Step(0.26f, 2);
  EXPECT_FALSE(mixer_->IsPlaying("fx_cast"));
}

TEST_F(AudioMixerTest, MusicGroupsAndLoopedPlaysRunUntilStopped) {
  // The group's own loop setting wins over PlayOneShot here: the two-second music must still be
  // playing after ten seconds.
  mixer_->PlayOneShot("music");
  PlayOptions looped;
  looped.loop = true;
  mixer_->Play("fx_pop", looped);
  Step(10, 100);
  EXPECT_TRUE(mixer_->IsPlaying("music"));
  EXPECT_TRUE(mixer_->IsPlaying("fx_pop"));
  mixer_->Stop("music");
  EXPECT_FALSE(mixer_->IsPlaying("music"));
  EXPECT_TRUE(mixer_->IsPlaying("fx_pop"));
  // Comparing the whole list also proves that the looped fx_pop received no stop.
  EXPECT_EQ(CallsNamed("stop"), (std::vector<NullAudioBackend::Call>{{"stop", "music", 1.0f}}));
}

TEST_F(AudioMixerTest, StopByHandleEndsOnlyThatPlay) {
  auto first = mixer_->Play("fx_cast");
  auto second = mixer_->Play("fx_cast");
  mixer_->Stop(first);
  EXPECT_FALSE(mixer_->IsPlaying(first));
  EXPECT_TRUE(mixer_->IsPlaying(second));
  // Asking by name stays true as long as one play of the group is left.
  EXPECT_TRUE(mixer_->IsPlaying("fx_cast"));
}

TEST_F(AudioMixerTest, DelayedPlayStartsAfterItsDelayAndCanBeStoppedWhileWaiting) {
  PlayOptions delayed;
  delayed.delaySeconds = 0.5f;
  auto handle = mixer_->Play("fx_pop", delayed);
  EXPECT_TRUE(mixer_->IsPlaying(handle));  // waiting counts as playing
  Step(0.4f, 4);
  EXPECT_TRUE(CallsNamed("play").empty());
  Step(0.15f, 3);
  EXPECT_EQ(CallsNamed("play").size(), 1u);

  auto waiting = mixer_->Play("fx_cast", delayed);
  // Stopping by name also drops a play that has not started yet; the count below stays at the one
  // fx_pop play.
  mixer_->Stop("fx_cast");
  Step(1, 10);
  EXPECT_FALSE(mixer_->IsPlaying(waiting));
  EXPECT_EQ(CallsNamed("play").size(), 1u);
}

TEST_F(AudioMixerTest, PauseAllHoldsPlaysAndDelaysButLaterPlaysSound) {
  mixer_->Play("fx_cast");
  PlayOptions delayed;
  delayed.delaySeconds = 0.2f;
  mixer_->Play("music", delayed);
  mixer_->PauseAll();
  // Two seconds would outlast both the half-second sound and the 0.2-second delay, so both clocks
  // must stand still.
  Step(2, 20);
  EXPECT_TRUE(mixer_->IsPlaying("fx_cast"));  // paused, not ended
  EXPECT_EQ(CallsNamed("play").size(), 1u);   // the delayed music still waits
  mixer_->Play("fx_pop");                     // e.g. a button of the pause menu
  EXPECT_EQ(CallsNamed("play").back().group, "fx_pop");
  mixer_->ResumeAll();
  // One resume, for fx_cast: the music has not started, and fx_pop began after the pause and was
  // not held.
  EXPECT_EQ(CallsNamed("resume").size(), 1u);
  // Longer than the whole delay of 0.2 seconds. With the next step, fx_cast gets 0.75 seconds and
  // runs past its end.
  Step(0.25f, 5);
  EXPECT_EQ(CallsNamed("play").back().group, "music");
  Step(0.5f, 5);
  EXPECT_FALSE(mixer_->IsPlaying("fx_cast"));
}

TEST_F(AudioMixerTest, SuspensionHoldsEveryVoiceAndGivesBackOnlyWhatTheGameHadNotPaused) {
  mixer_->Play("fx_cast");
  mixer_->Play("music");
  mixer_->Pause("fx_cast");  // the game's own pause
  null_->ClearCalls();
  mixer_->SetSuspended(true);
  // Suspension is a state and not a count: the repeat adds no second pause, and one release below
  // ends it.
  mixer_->SetSuspended(true);
  ASSERT_EQ(CallsNamed("pause").size(), 1u);
  EXPECT_EQ(CallsNamed("pause")[0].group, "music");
  mixer_->SetSuspended(false);
  ASSERT_EQ(CallsNamed("resume").size(), 1u);
  EXPECT_EQ(CallsNamed("resume")[0].group, "music");
  EXPECT_TRUE(mixer_->IsPlaying("fx_cast"));  // still held by the game

  mixer_->SetSuspended(true);
  mixer_->Resume("fx_cast");  // asked while in the background: waits for the foreground
  EXPECT_EQ(CallsNamed("resume").size(), 1u);
  mixer_->SetSuspended(false);
  // The one resume from before, plus music and now fx_cast as well, since the game has dropped its
  // own pause.
  EXPECT_EQ(CallsNamed("resume").size(), 3u);
}

TEST_F(AudioMixerTest, PauseBusTouchesOnlyItsGroups) {
  mixer_->Play("fx_cast");
  mixer_->Play("music");
  mixer_->PauseBus("Music");
  EXPECT_EQ(CallsNamed("pause"), (std::vector<NullAudioBackend::Call>{{"pause", "music", 1.0f}}));
  mixer_->ResumeBus("Music");
  EXPECT_EQ(CallsNamed("resume").size(), 1u);
}

TEST_F(AudioMixerTest, BusMuteSilencesItsGroupsAndUnmuteRestoresThem) {
  mixer_->SetGroupVolume("fx_cast", 0.5f);
  mixer_->Play("fx_cast");
  mixer_->Play("music");
  null_->ClearCalls();
  mixer_->MuteBus("Effect", true);
  // The mute reaches the playing voice as volume 0, and music, on the other bus, gets no call.
  EXPECT_EQ(null_->Calls(), (std::vector<NullAudioBackend::Call>{{"volume", "fx_cast", 0.0f}}));
  PlayOptions looped;
  looped.loop = true;
  mixer_->Play("fx_pop", looped);
  EXPECT_EQ(CallsNamed("play").back().volume, 0.0f);  // a new play on a muted bus starts silent
  null_->ClearCalls();
  mixer_->MuteBus("Effect", false);
  // Each voice gets its volume without the mute: fx_cast its group's 0.5, and fx_pop, which
  // started silent, the full 1.
  EXPECT_EQ(null_->Calls(),
            (std::vector<NullAudioBackend::Call>{{"volume", "fx_cast", 0.5f}, {"volume", "fx_pop", 1.0f}}));
}

TEST_F(AudioMixerTest, FadeOutRampsOnRealTimeStopsAndCallsBackOnce) {
  mixer_->Play("music");
  int calls = 0;
  mixer_->FadeOut("music", 1.0f, [&] {
    ++calls;
    mixer_->Play("fx_pop");  // callbacks may use the mixer
  });
  // Five steps of 0.1 are half of the one-second fade, so the voice stands at 0.5.
  Step(0.5f, 5);
  EXPECT_NEAR(CallsNamed("volume").back().volume, 0.5f, 1e-4);
  EXPECT_EQ(calls, 0);
  EXPECT_NEAR(mixer_->GroupVolume("music"), 1.0f, 1e-6);  // the group volume is not the fade
  Step(0.5f, 5);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(mixer_->IsPlaying("music"));
  EXPECT_TRUE(mixer_->IsPlaying("fx_pop"));
  // Time running on after the fade must not call back a second time.
  Step(1, 5);
  EXPECT_EQ(calls, 1);
}

TEST_F(AudioMixerTest, FadeToRampsTheGroupVolumeAndPlaysStartedDuringItFollow) {
  mixer_->Play("music");
  int calls = 0;
  mixer_->FadeTo("music", 0.2f, 2.0f, [&] { ++calls; });
  Step(1, 10);
  // Halfway from 1 to 0.2: 1 - 0.8 * 0.5 = 0.6. A play started now takes the same 0.6, because
  // this fade moves the group volume itself.
  EXPECT_NEAR(mixer_->GroupVolume("music"), 0.6f, 1e-4);
  mixer_->Play("music");
  EXPECT_NEAR(CallsNamed("play").back().volume, 0.6f, 1e-4);
  // The extra 0.05 seconds make sure that rounding cannot leave the fade a step short of its end.
  Step(1.05f, 10);
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(mixer_->GroupVolume("music"), 0.2f, 1e-6);
}

TEST_F(AudioMixerTest, FadesCutShortCallBackOnceAndFadeToLandsOnItsTarget) {
  int fadeToCalls = 0, fadeOutCalls = 0;
  mixer_->Play("music");
  mixer_->FadeTo("music", 0.2f, 2.0f, [&] { ++fadeToCalls; });
  mixer_->FadeOut("music", 2.0f, [&] { ++fadeOutCalls; });
  Step(0.5f, 5);
  mixer_->Stop("music");
  EXPECT_EQ(fadeToCalls, 1);
  EXPECT_EQ(fadeOutCalls, 1);
  // After 0.5 of its 2 seconds the ramp itself would stand at 0.8; a fade cut short jumps to its
  // target instead.
  EXPECT_FLOAT_EQ(mixer_->GroupVolume("music"), 0.2f);
  Step(3, 10);
  mixer_->StopAll();
  EXPECT_EQ(fadeToCalls, 1);
  EXPECT_EQ(fadeOutCalls, 1);
}

TEST_F(AudioMixerTest, NewerFadeOrSetVolumeCutsTheOlderFadeShort) {
  std::vector<std::string> done;
  mixer_->FadeTo("music", 0, 1, [&] { done.push_back("first"); });
  mixer_->FadeTo("music", 0.5f, 1, [&] { done.push_back("second"); });
  // The first callback runs inside the second FadeTo call, with no Update in between.
  EXPECT_EQ(done, (std::vector<std::string>{"first"}));
  mixer_->SetGroupVolume("music", 0.9f);
  EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
  // Longer than either fade, so a ramp still alive would have moved the volume away from 0.9.
  Step(2, 4);
  EXPECT_FLOAT_EQ(mixer_->GroupVolume("music"), 0.9f);
}

TEST_F(AudioMixerTest, FadeOfZeroLengthOrOverNothingCompletesAtOnce) {
  int calls = 0;
  mixer_->FadeOut("fx_cast", 1.0f, [&] { ++calls; });  // nothing plays
  EXPECT_EQ(calls, 1);
  mixer_->Play("fx_cast");
  mixer_->FadeOut("fx_cast", 0, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(mixer_->IsPlaying("fx_cast"));
  // A negative length counts as zero: the target is set and the callback runs before FadeTo
  // returns.
  mixer_->FadeTo("fx_cast", 0.3f, -1, [&] { ++calls; });
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(mixer_->GroupVolume("fx_cast"), 0.3f);
}

TEST_F(AudioMixerTest, VariationJittersWithinItsFractionAndRepeatsForTheSameSeed) {
  auto playMany = [&] {
    null_->ClearCalls();
    PlayOptions options;
    options.volume = 0.5f;
    options.variation = 0.1f;
    for (int i = 0; i < 30; ++i) mixer_->Play("fx_pop", options);
    return CallsNamed("play");
  };
  mixer_->SetSeed(7);
  auto first = playMany();
  std::set<float> pitches;
  for (const auto& call : first) {
    // A variation of 0.1 allows ten percent either way, so 0.5 may become 0.45 to 0.55. The wider
    // margin on pitch leaves room for its rounding.
    EXPECT_GE(call.volume, 0.45f - 1e-5f);
    EXPECT_LE(call.volume, 0.55f + 1e-5f);
    EXPECT_GE(call.pitch, 0.9f - 0.006f);
    EXPECT_LE(call.pitch, 1.1f + 0.006f);
    pitches.insert(call.pitch);
  }
  // Plays without any jitter would pass the range checks above, so this asks for several different
  // pitches.
  EXPECT_GT(pitches.size(), 5u);
  // The first thirty plays used up random numbers; seeding again starts the same sequence over,
  // and the calls must match exactly.
  mixer_->SetSeed(7);
  EXPECT_EQ(playMany(), first);
}

TEST_F(AudioMixerTest, UndefinedGroupsAndNamesWithoutRecipesPlayAndAreReportedOnce) {
  mixer_->Play("fx_unknown");
  mixer_->Play("fx_unknown");
  EXPECT_EQ(CallsNamed("play").size(), 2u);
  // Two lines for two plays, one per problem; reporting on each play would give four.
  EXPECT_EQ(Logs().size(), 2u);  // not defined; no file or recipe
  EXPECT_NE(Logs()[0].find("fx_unknown"), std::string::npos);
}

TEST_F(AudioMixerTest, UnreadableFileFallsBackToTheRecipe) {
  // The sound bank was built in SetUp, before this file existed, so it has to look for files when
  // a sound is played.
  std::ofstream(directory_ / "fx_cast.wav") << "not a wave file";
  auto handle = mixer_->Play("fx_cast");
  EXPECT_TRUE(mixer_->IsPlaying(handle));
  EXPECT_EQ(Logs().size(), 2u);  // the file's error and the fallback
  Step(0.45f, 3);
  EXPECT_TRUE(mixer_->IsPlaying(handle));  // the recipe's half second
  Step(0.1f, 1);
  EXPECT_FALSE(mixer_->IsPlaying(handle));
}

TEST_F(AudioMixerTest, BadUpdateTimesDoNotAdvanceAnything) {
  mixer_->Play("fx_pop");
  // NaN compares false with everything, so a mere test for less than zero would let it through.
  // The -5 covers that other case.
  mixer_->Update(std::nanf(""));
  mixer_->Update(-5);
  EXPECT_TRUE(mixer_->IsPlaying("fx_pop"));
}

}  // namespace

namespace {

// A device whose opening the test holds up until it lets go, as a missing sound card does.
class HeldDevice {
 public:
  // Says when it is closed.
  class Backend : public NullAudioBackend {
   public:
    explicit Backend(std::shared_ptr<bool> closed) : NullAudioBackend(8000), closed_(std::move(closed)) {}
    ~Backend() override { *closed_ = true; }

   private:
    // Shared with HeldDevice, because the flag is read after the backend that sets it has been
    // destroyed.
    std::shared_ptr<bool> closed_;
  };

  // Uses closed_ before the constructor body, which works because closed_ is declared ahead of
  // device_.
  HeldDevice() : device_(std::make_shared<std::unique_ptr<eng::IAudioBackend>>(std::make_unique<Backend>(closed_))) {
    opened_ = static_cast<NullAudioBackend*>(device_->get());
  }
  bool closed() const { return *closed_; }
  AudioMixer::DeviceOpener Opener() {
    // Captures copies of the shared pointers and not this object. The device is moved out, so an
    // opener can hand it over once.
    return [device = device_, released = released_](std::string& error) -> std::unique_ptr<eng::IAudioBackend> {
      // The time limit ends the wait of an opener whose test did not call Release.
      if (released.wait_for(std::chrono::seconds(10)) != std::future_status::ready) error = "never released";
      return std::move(*device);
    };
  }
  // May be called once per object; a promise throws when its value is set again.
  void Release() { release_.set_value(); }
  NullAudioBackend* opened() const { return opened_; }

 private:
  std::shared_ptr<bool> closed_ = std::make_shared<bool>(false);
  // The extra shared layer keeps the opener copyable, which a lambda holding the unique_ptr itself
  // would not be.
  std::shared_ptr<std::unique_ptr<eng::IAudioBackend>> device_;
  // Not an owner: it dangles once the device is destroyed, and closed() is what can still be asked
  // then.
  NullAudioBackend* opened_;
  std::promise<void> release_;
  std::shared_future<void> released_ = release_.get_future().share();
};

void FinishOpening(AudioMixer& mixer) {
  while (mixer.deviceOpening()) {
    // A zero-length update lets the mixer take over a finished device without moving any sound or
    // delay forward.
    mixer.Update(0);
    std::this_thread::yield();
  }
}

}  // namespace

TEST_F(AudioMixerTest, FramesRunWhileTheDeviceOpensAndItsPlaysMoveOntoItOnceOpen) {
  HeldDevice held;
  mixer_->OpenDeviceAsync(held.Opener());
  mixer_->Play("music");
  mixer_->PlayOneShot("fx_cast");
  mixer_->Play("fx_pop", {.delaySeconds = 1});
  Step(0.1f, 6);  // the frames go on while the device is still opening
  EXPECT_TRUE(mixer_->deviceOpening());
  EXPECT_EQ(mixer_->Backend().Name(), "null");
  EXPECT_TRUE(held.opened()->Calls().empty());

  held.Release();
  FinishOpening(*mixer_);
  EXPECT_EQ(&mixer_->Backend(), held.opened());
  null_ = nullptr;  // the silent backend is gone with its voices
  // The two sounding plays start again on the new device in their old order; fx_pop is still
  // waiting and is not among them.
  EXPECT_EQ(held.opened()->Calls(), (std::vector<NullAudioBackend::Call>{{"play", "music", 1.0f}, {"play", "fx_cast", 1.0f}}));
  Step(1.0f, 10);
  EXPECT_TRUE(mixer_->IsPlaying("music"));
  EXPECT_EQ(held.opened()->Calls().back(), (NullAudioBackend::Call{"play", "fx_pop", 1.0f}));  // its delay ran on
}

TEST_F(AudioMixerTest, DeviceThatFailsToOpenAsideLeavesTheMixerSilentAndSaysSoOnce) {
  mixer_->OpenDeviceAsync([](std::string& error) -> std::unique_ptr<eng::IAudioBackend> {
    // A null result means failure, and this text turns up in the log line checked below.
    error = "no sound card";
    return nullptr;
  });
  mixer_->Play("music");
  FinishOpening(*mixer_);
  EXPECT_EQ(mixer_->Backend().Name(), "null");
  EXPECT_TRUE(mixer_->IsPlaying("music"));
  EXPECT_EQ(Logs(), (std::vector<std::string>{"No audio device (no sound card): running silent"}));
}

TEST_F(AudioMixerTest, CloseWaitsForADeviceStillOpeningAndReleasesIt) {
  HeldDevice held;
  mixer_->OpenDeviceAsync(held.Opener());
  // Released before Close, because Close waits on this same thread and nothing else could let the
  // device go.
  held.Release();
  mixer_->Close();
  EXPECT_FALSE(mixer_->deviceOpening());
  EXPECT_EQ(mixer_->Backend().Name(), "null");
  // No Update ran to take the device over, yet Close must still destroy it.
  EXPECT_TRUE(held.closed());
}

namespace {

TEST_F(AudioMixerTest, OnePlaysOwnVolumeAndMuteLeaveTheOtherPlaysOfItsGroupAlone) {
  mixer_->SetGroupVolume("music", 0.5f);
  const eng::SoundHandle first = mixer_->Play("music");
  mixer_->Play("music");
  null_->ClearCalls();
  mixer_->SetPlayVolume(first, 0.4f);
  ASSERT_EQ(CallsNamed("volume").size(), 1u);
  // The play's own 0.4 times the group's 0.5 gives 0.2, and unmuting below must bring back the
  // same value.
  EXPECT_NEAR(CallsNamed("volume")[0].volume, 0.2f, 1e-5);
  mixer_->MutePlay(first, true);
  EXPECT_EQ(CallsNamed("volume").back().volume, 0.0f);
  mixer_->MutePlay(first, false);
  EXPECT_NEAR(CallsNamed("volume").back().volume, 0.2f, 1e-5);
  EXPECT_EQ(CallsNamed("volume").size(), 3u);  // the second play never changed
  mixer_->Stop(first);
  mixer_->SetPlayVolume(first, 1);  // an ended play is ignored
  EXPECT_EQ(CallsNamed("volume").size(), 3u);
}

}  // namespace

namespace {

// A backend that plays nothing keeps only lengths: the samples are never made, and the length is
// the one rendering would give.
TEST(NullAudioBackendRendering, ASynthesisedSoundIsNeverRenderedButKeepsItsLength) {
  NullAudioBackend null(8000);
  bool rendered = false;
  // The caller states the length, 0.25 seconds, and the callback would make the samples; the voice
  // below ends by that length alone.
  auto sound = null.LoadRendered("fx", 0.25, [&] {
    rendered = true;
    return eng::PcmSound{};
  });
  ASSERT_TRUE(sound);
  EXPECT_FALSE(rendered);
  auto voice = null.StartVoice({*sound, "fx", 1, 1, false});
  // Together the updates make 0.2 and then 0.3 seconds, one on each side of the stated 0.25.
  null.Update(0.2f);
  EXPECT_TRUE(null.IsVoiceActive(voice));
  null.Update(0.1f);
  EXPECT_FALSE(null.IsVoiceActive(voice));

  test::TempDir temp{"audio-length"};
  std::ofstream(temp.path() / "synth.json") << kRecipes;
  eng::SoundBank bank(temp.path());
  // A voice without samples ends by its stated length, so that figure has to equal the rendered
  // sound's at the same sample rate.
  EXPECT_DOUBLE_EQ(bank.SynthesisedSeconds("fx_cast", 8000), bank.Synthesise("fx_cast", 8000).DurationSeconds());
}

}  // namespace
