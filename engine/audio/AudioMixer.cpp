/*
 * Tracks every requested sound as a Playback in plays_ and drives an audio backend from it. Play
 * adds an entry, which starts a backend voice at once or, with a delay, during a later Update. A
 * sound's name is also its group, and the group's settings name its bus; volumes, mutes and fades
 * at these levels combine into one voice volume that ApplyVolumes sends on. Update must run each
 * frame to adopt an opened device, advance delays and fades and drop ended plays. Fade callbacks
 * are collected first and run last, so they can call back into the mixer.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/PitchShifter.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

float Clamp01(float value) { return value >= 0 ? std::min(value, 1.0f) : 0.0f; }  // NaN gives 0

float Seconds(float value) { return value > 0 ? value : 0.0f; }  // NaN and negatives give 0

}  // namespace

AudioMixer::AudioMixer(std::unique_ptr<IAudioBackend> backend, SoundBank bank)
    : backend_(std::move(backend)), bank_(std::move(bank)) {}

AudioMixer::~AudioMixer() {
  if (opening_.valid()) opening_.wait();  // the worker must not outlive the mixer
}

// Starts on the silent backend, so plays can be requested and tracked before a device is opened.
AudioMixer& AudioMixer::Instance() {
  static AudioMixer mixer(std::make_unique<NullAudioBackend>(), SoundBank(SoundBank::DefaultDirectory()));
  return mixer;
}

std::unique_ptr<IAudioBackend> AudioMixer::OpenSdlDevice(std::string& error) { return SdlAudioBackend::Open(error); }

bool AudioMixer::OpenDevice() {
  OpenedDevice opened;
  opened.device = OpenSdlDevice(opened.error);
  return Adopt(std::move(opened));
}

void AudioMixer::OpenDeviceAsync(DeviceOpener open) {
  // The future stays valid until AdoptOpenedDevice or Close takes its result, so a second request
  // before then is ignored.
  if (opening_.valid()) return;
  // SDL's audio start-up touches nothing the main thread uses while a window is open.
  opening_ = std::async(std::launch::async, [open = std::move(open)] {
    OpenedDevice opened;
    opened.device = open(opened.error);
    SDL_TLSCleanup();  // SDL keeps per-thread data (its error text) for threads it did not start
    return opened;
  });
}

void AudioMixer::AdoptOpenedDevice() {
  // A zero wait only polls, so the frame never blocks on the device. Taking the result also makes
  // opening_ invalid, which allows another attempt.
  if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  Adopt(opening_.get());
}

// On failure the current backend stays in use, and the reason is logged only the first time.
bool AudioMixer::Adopt(OpenedDevice opened) {
  if (!opened.device) {
    if (!silenceLogged_) Log::Info(LogCategory::System, "No audio device (" + opened.error + "): running silent");
    silenceLogged_ = true;
    return false;
  }
  MovePlaysTo(std::move(opened.device));
  return true;
}

// Voices and sound ids belong to the backend that issued them, so voices are stopped and ids
// forgotten before it goes away. Started plays then begin again on the new backend with their
// handles, volumes and pause state kept; delayed ones just go on counting down.
void AudioMixer::MovePlaysTo(std::unique_ptr<IAudioBackend> backend) {
  for (const Playback& play : plays_) {
    if (play.started) backend_->StopVoice(play.voice);
  }
  ForgetSounds();
  backend_.reset();
  backend_ = std::move(backend);
  for (Playback& play : plays_) {
    if (!play.started) continue;
    Start(play);
    if (play.paused || suspended_) backend_->PauseVoice(play.voice);
  }
}

void AudioMixer::Close() {
  if (opening_.valid()) opening_.get();  // a device that opens now is closed with it
  // The sample rate is read from the old backend before UseBackend destroys it.
  UseBackend(std::make_unique<NullAudioBackend>(backend_->SampleRate()));
}

void AudioMixer::UseBackend(std::unique_ptr<IAudioBackend> backend) {
  StopAll();
  ForgetSounds();
  backend_.reset();  // the old device closes before the new backend is used
  backend_ = std::move(backend);
}

void AudioMixer::ForgetSounds() {
  for (auto& [name, group] : groups_) {
    // Makes SoundOf load again on next use; the group's volume, settings and fades are untouched.
    group.soundResolved = false;
    group.sound.reset();
  }
}

void AudioMixer::DefineGroup(const std::string& name, GroupSettings settings) {
  Group& group = groups_[name];
  group.settings = std::move(settings);
  group.defined = true;
  // A new bus can change the volume of plays already running. Their looping does not change, since
  // Play copied that flag.
  ApplyVolumes();
}

SoundHandle AudioMixer::Play(const std::string& name, const PlayOptions& options) {
  Group& group = GroupNamed(name);
  if (!group.defined && !group.undefinedLogged) {
    Log::Info(LogCategory::System, "Sound group '" + name + "' is not defined: playing it on no bus, not looping");
    group.undefinedLogged = true;
  }
  Playback play;
  play.handle = nextHandle_++;
  play.group = name;
  play.clipVolume = options.volume;
  play.pitch = options.pitch;
  // A variation of 0.1 scales volume and pitch by separate random factors between 0.9 and 1.1. The
  // clamp to 1 keeps the factors from going negative.
  if (float variation = Clamp01(options.variation); variation > 0) {
    std::uniform_real_distribution<float> jitter(-variation, variation);
    play.clipVolume *= 1 + jitter(random_);
    play.pitch *= 1 + jitter(random_);
  }
  // Clamped after the variation, so a play at full volume can only come out quieter, not louder.
  play.clipVolume = Clamp01(play.clipVolume);
  play.pitch = PitchShifter::Quantise(play.pitch);
  play.loop = options.loop || group.settings.loop;
  play.delayLeft = Seconds(options.delaySeconds);
  plays_.push_back(play);
  // Starts the stored entry, not the local copy, because the voice id has to be recorded in
  // plays_.
  if (play.delayLeft == 0) Start(plays_.back());
  DropEndedPlays();
  // Read from the local copy: the stored entry may just have been dropped if its voice is not
  // active.
  return SoundHandle{play.handle};
}

void AudioMixer::PlayOneShot(const std::string& group, float volume) {
  PlayOptions options;
  options.volume = volume;
  Play(group, options);
}

// Goes by group, so running fades of that name end too and their callbacks run.
void AudioMixer::Stop(const std::string& name) {
  StopGroups([&](const std::string& groupName, const Group&) { return groupName == name; });
}

// Ends a single play and leaves its group's fades running; a handle that matches nothing is
// ignored.
void AudioMixer::Stop(SoundHandle handle) {
  StopPlays([&](const Playback& play) { return play.handle == handle.id; });
}

void AudioMixer::StopBus(const std::string& bus) {
  StopGroups([&](const std::string&, const Group& group) { return group.settings.bus == bus; });
}

void AudioMixer::StopAll() {
  StopGroups([](const std::string&, const Group&) { return true; });
}

// Marks only the plays that exist now; one started later in the same group is not paused.
void AudioMixer::Pause(const std::string& group) {
  SetPaused([&](const Playback& play) { return play.group == group; }, true);
}

void AudioMixer::Resume(const std::string& group) {
  SetPaused([&](const Playback& play) { return play.group == group; }, false);
}

void AudioMixer::PauseBus(const std::string& bus) {
  SetPaused([&](const Playback& play) { return OnBus(play, bus); }, true);
}

void AudioMixer::ResumeBus(const std::string& bus) {
  SetPaused([&](const Playback& play) { return OnBus(play, bus); }, false);
}

void AudioMixer::PauseAll() {
  SetPaused([](const Playback&) { return true; }, true);
}

void AudioMixer::ResumeAll() {
  SetPaused([](const Playback&) { return true; }, false);
}

// Kept apart from each play's own paused flag, so plays paused individually stay paused when the
// suspension ends.
void AudioMixer::SetSuspended(bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  for (const Playback& play : plays_) {
    if (!play.started || play.paused) continue;
    if (suspended) {
      backend_->PauseVoice(play.voice);
    } else {
      backend_->ResumeVoice(play.voice);
    }
  }
}

bool AudioMixer::IsPlaying(const std::string& group) const {
  return std::any_of(plays_.begin(), plays_.end(), [&](const Playback& play) {
    // A play still waiting out its delay counts as playing, although it has no voice yet.
    return play.group == group && (!play.started || backend_->IsVoiceActive(play.voice));
  });
}

bool AudioMixer::IsPlaying(SoundHandle handle) const {
  return std::any_of(plays_.begin(), plays_.end(), [&](const Playback& play) {
    return play.handle == handle.id && (!play.started || backend_->IsVoiceActive(play.voice));
  });
}

// Null once the play has ended or been stopped. The pointer must not be kept across changes to
// plays_.
AudioMixer::Playback* AudioMixer::PlayOf(SoundHandle handle) {
  auto play = std::find_if(plays_.begin(), plays_.end(), [&](const Playback& p) { return p.handle == handle.id; });
  return play == plays_.end() ? nullptr : &*play;
}

void AudioMixer::SetPlayVolume(SoundHandle handle, float volume) {
  // Replaces the volume chosen at Play, including its random variation.
  if (Playback* play = PlayOf(handle)) play->clipVolume = Clamp01(volume);
  ApplyVolumes();
}

void AudioMixer::MutePlay(SoundHandle handle, bool muted) {
  if (Playback* play = PlayOf(handle)) play->muted = muted;
  ApplyVolumes();
}

void AudioMixer::SetGroupVolume(const std::string& name, float volume) {
  Group& group = GroupNamed(name);
  std::vector<Callback> done;
  // A fade cut off by a direct volume change still reports completion, so whoever waits on its
  // callback is not left hanging.
  if (group.fadeTo) done.push_back(std::move(group.fadeTo->onDone));
  group.fadeTo.reset();
  group.volume = Clamp01(volume);
  ApplyVolumes();
  RunCallbacks(done);
}

float AudioMixer::GroupVolume(const std::string& name) const {
  // Uses find rather than GroupNamed, so asking about an unknown group does not create it.
  auto it = groups_.find(name);
  return it == groups_.end() ? 1.0f : it->second.volume;
}

void AudioMixer::SetBusVolume(const std::string& bus, float volume) {
  // Creates the bus entry on first use, so a volume can be set before any group is put on that
  // bus.
  buses_[bus].volume = Clamp01(volume);
  ApplyVolumes();
}

void AudioMixer::SetMasterVolume(float volume) {
  masterVolume_ = Clamp01(volume);
  ApplyVolumes();
}

void AudioMixer::MuteGroup(const std::string& group, bool muted) {
  GroupNamed(group).muted = muted;
  ApplyVolumes();
}

void AudioMixer::MuteBus(const std::string& bus, bool muted) {
  buses_[bus].muted = muted;
  ApplyVolumes();
}

void AudioMixer::FadeOut(const std::string& name, float seconds, Callback onDone) {
  Group& group = GroupNamed(name);
  std::vector<Callback> done;
  // The replaced fade will not finish by itself, so its callback is run here.
  if (group.fadeOut) done.push_back(std::move(group.fadeOut->onDone));
  FadeOutJob job{Seconds(seconds), 0, {}, std::move(onDone)};
  // Fading begins at each play's present factor: one already faded to 0.5 goes on from 0.5 without
  // a jump. Plays started after this point are not in the job and are neither faded nor stopped by
  // it.
  for (const Playback& play : plays_) {
    if (play.group == name) job.startFactors[play.handle] = play.fade;
  }
  if (job.startFactors.empty()) job.seconds = 0;  // nothing to fade: done now
  group.fadeOut = std::move(job);
  AdvanceFades(0, done);  // completes a zero-length fade now
  ApplyVolumes();
  RunCallbacks(done);
}

void AudioMixer::FadeTo(const std::string& name, float volume, float seconds, Callback onDone) {
  Group& group = GroupNamed(name);
  std::vector<Callback> done;
  if (group.fadeTo) done.push_back(std::move(group.fadeTo->onDone));
  // Begins at the current group volume, so replacing a fade halfway causes no jump.
  group.fadeTo = FadeToJob{group.volume, Clamp01(volume), Seconds(seconds), 0, std::move(onDone)};
  AdvanceFades(0, done);
  ApplyVolumes();
  RunCallbacks(done);
}

// The order matters: a ready device is adopted before voices are advanced, volumes are applied
// once after delays and fades have moved, and callbacks come last, when no loop is walking the
// mixer's containers.
void AudioMixer::Update(float unscaledDeltaSeconds) {
  AdoptOpenedDevice();
  float seconds = Seconds(unscaledDeltaSeconds);
  backend_->Update(seconds);
  DropEndedPlays();
  AdvanceDelays(seconds);
  std::vector<Callback> done;
  AdvanceFades(seconds, done);
  // Clears plays that AdvanceDelays has just started but that have no active voice.
  DropEndedPlays();
  ApplyVolumes();
  RunCallbacks(done);
}

AudioMixer::Group& AudioMixer::GroupNamed(const std::string& name) { return groups_[name]; }

std::optional<IAudioBackend::SoundId> AudioMixer::SoundOf(const std::string& name, Group& group) {
  if (group.soundResolved) return group.sound;
  // Set before loading, so a failure is remembered as well and not retried on every play;
  // ForgetSounds resets it.
  group.soundResolved = true;
  if (auto file = bank_.FindFile(name)) {
    group.sound = backend_->LoadFile(name, *file);
    if (group.sound) return group.sound;
    Log::Info(LogCategory::System, "Sound '" + name + "': falling back to its synthesised sound");
  }
  const int rate = backend_->SampleRate();
  // The length goes along with a function that renders the samples. It captures locals by
  // reference, so it must not be called after LoadRendered returns.
  group.sound = backend_->LoadRendered(name, bank_.SynthesisedSeconds(name, rate),
                                       [&] { return bank_.Synthesise(name, rate); });
  return group.sound;
}

void AudioMixer::Start(Playback& play) {
  auto sound = SoundOf(play.group, groups_[play.group]);
  play.delayLeft = 0;
  // Set even when no sound was found, so that DropEndedPlays can remove the play instead of it
  // waiting forever.
  play.started = true;
  play.appliedVolume = EffectiveVolume(play);
  if (sound) play.voice = backend_->StartVoice({*sound, play.group, play.appliedVolume, play.pitch, play.loop});
}

// Multiplies the levels: clip 0.8, group 0.5, bus 1, master 0.5 and fade 1 give 0.2. A mute on the
// play, group or bus gives 0 but leaves the stored volumes alone, so unmuting restores them. A bus
// without an entry counts as volume 1.
float AudioMixer::EffectiveVolume(const Playback& play) const {
  auto group = groups_.find(play.group);
  if (play.muted || group == groups_.end() || group->second.muted) return 0;
  float busVolume = 1;
  if (auto bus = buses_.find(group->second.settings.bus); bus != buses_.end()) {
    if (bus->second.muted) return 0;
    busVolume = bus->second.volume;
  }
  return play.clipVolume * group->second.volume * busVolume * masterVolume_ * play.fade;
}

void AudioMixer::ApplyVolumes() {
  for (Playback& play : plays_) {
    if (!play.started) continue;
    float volume = EffectiveVolume(play);
    // Only changes reach the backend, which makes calling this after every setter and every frame
    // cheap.
    if (volume == play.appliedVolume) continue;
    play.appliedVolume = volume;
    backend_->SetVoiceVolume(play.voice, volume);
  }
}

void AudioMixer::DropEndedPlays() {
  std::erase_if(plays_, [&](const Playback& play) { return play.started && !backend_->IsVoiceActive(play.voice); });
}

void AudioMixer::AdvanceDelays(float seconds) {
  for (Playback& play : plays_) {
    // A paused play does not count down; it keeps the rest of its delay until resumed.
    if (play.started || play.paused) continue;
    // A delay of 0.05 s with steps of 0.016 s drops below zero on the fourth step and starts
    // there.
    play.delayLeft -= seconds;
    if (play.delayLeft <= 0) Start(play);
  }
}

// Only gathers finished callbacks in done; running one here could change groups_ or plays_ during
// the loops.
void AudioMixer::AdvanceFades(float seconds, std::vector<Callback>& done) {
  for (auto& [name, group] : groups_) {
    if (auto& job = group.fadeTo) {
      job->elapsed += seconds;
      // A zero length counts as complete at once and avoids dividing by zero.
      float progress = job->seconds > 0 ? std::min(job->elapsed / job->seconds, 1.0f) : 1.0f;
      // From 1 to 0.2 over 2 s, 0.5 s in: progress is 0.25 and the volume 0.8.
      group.volume = job->from + (job->to - job->from) * progress;
      if (progress >= 1) {
        done.push_back(std::move(job->onDone));
        job.reset();
      }
    }
    if (auto& job = group.fadeOut) {
      job->elapsed += seconds;
      float progress = job->seconds > 0 ? std::min(job->elapsed / job->seconds, 1.0f) : 1.0f;
      for (Playback& play : plays_) {
        auto start = job->startFactors.find(play.handle);
        if (start != job->startFactors.end()) play.fade = start->second * (1 - progress);
      }
      if (progress >= 1) {
        // Moved out first because resetting the job destroys it, while StopPlays still needs the
        // handles. Stopping by handle spares plays of the group that started during the fade.
        auto faded = std::move(job->startFactors);
        done.push_back(std::move(job->onDone));
        job.reset();
        StopPlays([&](const Playback& play) { return faded.contains(play.handle); });
      }
    }
  }
}

// Erases matching plays without touching fades; a delayed play has no voice to stop.
void AudioMixer::StopPlays(const std::function<bool(const Playback&)>& which) {
  std::erase_if(plays_, [&](const Playback& play) {
    if (!which(play)) return false;
    if (play.started) backend_->StopVoice(play.voice);
    return true;
  });
}

void AudioMixer::CutFadesShort(Group& group, std::vector<Callback>& done) {
  if (group.fadeTo) {
    // Jumps to the target, so the group's next play has the volume the fade was heading for.
    group.volume = group.fadeTo->to;
    done.push_back(std::move(group.fadeTo->onDone));
    group.fadeTo.reset();
  }
  if (group.fadeOut) {
    done.push_back(std::move(group.fadeOut->onDone));
    group.fadeOut.reset();
  }
}

void AudioMixer::StopGroups(const std::function<bool(const std::string&, const Group&)>& which) {
  std::vector<Callback> done;
  // Covers groups without plays too, since a volume fade can run on a silent group. Callbacks wait
  // until the plays are gone.
  for (auto& [name, group] : groups_) {
    if (which(name, group)) CutFadesShort(group, done);
  }
  StopPlays([&](const Playback& play) {
    auto group = groups_.find(play.group);
    return group != groups_.end() && which(group->first, group->second);
  });
  ApplyVolumes();
  RunCallbacks(done);
}

void AudioMixer::SetPaused(const std::function<bool(const Playback&)>& which, bool paused) {
  for (Playback& play : plays_) {
    if (!which(play) || play.paused == paused) continue;
    play.paused = paused;
    // For a delayed play the flag alone is enough, as AdvanceDelays checks it.
    if (!play.started) continue;
    if (paused) {
      backend_->PauseVoice(play.voice);
    } else if (!suspended_) {
      backend_->ResumeVoice(play.voice);
    }
  }
}

bool AudioMixer::OnBus(const Playback& play, const std::string& bus) const {
  auto group = groups_.find(play.group);
  return group != groups_.end() && group->second.settings.bus == bus;
}

// The list must be the caller's own, because a callback may start or stop fades that fill other
// lists.
void AudioMixer::RunCallbacks(std::vector<Callback>& done) {
  for (Callback& callback : done) {
    if (callback) callback();
  }
  done.clear();
}

}  // namespace eng
