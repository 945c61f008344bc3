#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/audio/PlayOptions.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundHandle.h"

namespace eng {

// The game's sounds by name. A group is one sound name; each group sits on one bus ("BusBgm",
// "BusEffect"). Effective volume of a play = clip x group x bus x master, 0 while its group or bus is
// muted. Delays and fades run in Update on real time. Main thread only. See engine/audio/README.md.
class AudioMixer {
public:
  using Callback = std::function<void()>;

  struct GroupSettings {
    std::string bus;    // the bus the group's volume and mute pass through
    bool loop = false;  // every play loops (music)
  };

  AudioMixer(std::unique_ptr<IAudioBackend> backend, SoundBank bank);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Engine-wide mixer: silent (null backend) until OpenDevice.
  static AudioMixer& Instance();

  // Opens a device, filling `error` with the reason when it returns null.
  using DeviceOpener = std::function<std::unique_ptr<IAudioBackend>(std::string& error)>;
  // The SDL2_mixer device.
  static std::unique_ptr<IAudioBackend> OpenSdlDevice(std::string& error);

  // Switches to the SDL2_mixer device. Without one the mixer stays silent, says so once and
  // returns false; that is not an error.
  bool OpenDevice();
  // Opens the device on a worker thread and returns at once: with no sound card behind it, a
  // device can take a tenth of a second to refuse, which the first frame must not wait for. The
  // mixer plays silently meanwhile; the first Update after the device is open moves every play
  // onto it (started ones start again there), so the music begun in the first frames is heard.
  void OpenDeviceAsync(DeviceOpener open = OpenSdlDevice);
  bool deviceOpening() const { return opening_.valid(); }
  // Back to silence, releasing the device (after waiting for one still opening); call before SDL_Quit.
  void Close();
  // Stops everything on the old backend (fade callbacks fire) and plays on the new one from now on.
  void UseBackend(std::unique_ptr<IAudioBackend> backend);
  const IAudioBackend& Backend() const { return *backend_; }

  void DefineGroup(const std::string& group, GroupSettings settings);
  void SetSeed(std::uint32_t seed) { random_.seed(seed); }

  // Always gives a handle; a sound that cannot start is logged and its handle ends at once.
  SoundHandle Play(const std::string& group, const PlayOptions& options = {});
  void PlayOneShot(const std::string& group, float volume = 1);

  // Stopping ends every play of the group, waiting ones included, and cuts its fades short.
  void Stop(const std::string& group);
  void Stop(SoundHandle handle);
  void StopBus(const std::string& bus);
  void StopAll();

  // Pauses what plays or waits now; plays started later sound normally (a button in the pause menu).
  void Pause(const std::string& group);
  void Resume(const std::string& group);
  void PauseBus(const std::string& bus);
  void ResumeBus(const std::string& bus);
  void PauseAll();
  void ResumeAll();
  // The app in the background: every voice holds, whatever the game paused; lifting it lets go
  // only of the voices the game had not paused itself.
  void SetSuspended(bool suspended);

  // True while a play of the group waits for its delay, sounds or is paused.
  bool IsPlaying(const std::string& group) const;
  bool IsPlaying(SoundHandle handle) const;

  // Volumes are clamped to 0..1. Setting a group's volume cuts its FadeTo short.
  void SetGroupVolume(const std::string& group, float volume);
  float GroupVolume(const std::string& group) const;
  void SetBusVolume(const std::string& bus, float volume);
  void SetMasterVolume(float volume);
  void MuteGroup(const std::string& group, bool muted);
  void MuteBus(const std::string& bus, bool muted);
  // One play's own volume (clamped to 0..1) and mute, under its group's and bus's; an ended play is ignored.
  void SetPlayVolume(SoundHandle handle, float volume);
  void MutePlay(SoundHandle handle, bool muted);

  // Fade callbacks fire exactly once: when the fade completes, or at once when it is cut short
  // (Stop of the group, StopAll, a newer fade of the same kind, SetGroupVolume for FadeTo).
  // A FadeTo cut short by Stop lands on its target volume. A zero-length fade completes at once.
  // FadeOut ramps every current play of the group to silence and stops it; the group volume stays.
  void FadeOut(const std::string& group, float seconds, Callback onDone = {});
  // Ramps the group volume linearly to `volume`.
  void FadeTo(const std::string& group, float volume, float seconds, Callback onDone = {});

  // Once per frame, with real (unscaled) seconds: ends finished sounds, starts delayed ones, runs fades.
  void Update(float unscaledDeltaSeconds);

private:
  struct Playback {
    std::uint64_t handle = 0;
    std::string group;
    float clipVolume = 1;
    float pitch = 1;
    bool loop = false;
    float delayLeft = 0;  // seconds until it starts
    bool started = false;
    bool paused = false;
    bool muted = false;
    float fade = 1;                    // FadeOut factor
    IAudioBackend::VoiceId voice = 0;  // 0 once started: the backend could not play it
    float appliedVolume = -1;
  };
  struct FadeOutJob {
    float seconds = 0, elapsed = 0;
    std::map<std::uint64_t, float> startFactors;  // by handle
    Callback onDone;
  };
  struct FadeToJob {
    float from = 0, to = 0, seconds = 0, elapsed = 0;
    Callback onDone;
  };
  struct Group {
    GroupSettings settings;
    bool defined = false;
    bool undefinedLogged = false;
    float volume = 1;
    bool muted = false;
    bool soundResolved = false;
    std::optional<IAudioBackend::SoundId> sound;
    std::optional<FadeOutJob> fadeOut;
    std::optional<FadeToJob> fadeTo;
  };
  struct Bus {
    float volume = 1;
    bool muted = false;
  };

  Group& GroupNamed(const std::string& name);
  Playback* PlayOf(SoundHandle handle);
  std::optional<IAudioBackend::SoundId> SoundOf(const std::string& name, Group& group);
  void Start(Playback& play);
  float EffectiveVolume(const Playback& play) const;
  void ApplyVolumes();
  void DropEndedPlays();
  void AdvanceDelays(float seconds);
  void AdvanceFades(float seconds, std::vector<Callback>& done);
  void StopPlays(const std::function<bool(const Playback&)>& which);
  void CutFadesShort(Group& group, std::vector<Callback>& done);
  void StopGroups(const std::function<bool(const std::string&, const Group&)>& which);
  void SetPaused(const std::function<bool(const Playback&)>& which, bool paused);
  bool suspended_ = false;
  bool OnBus(const Playback& play, const std::string& bus) const;
  struct OpenedDevice {
    std::unique_ptr<IAudioBackend> device;
    std::string error;
  };
  bool Adopt(OpenedDevice opened);
  void AdoptOpenedDevice();
  void MovePlaysTo(std::unique_ptr<IAudioBackend> backend);
  void ForgetSounds();
  static void RunCallbacks(std::vector<Callback>& done);

  std::unique_ptr<IAudioBackend> backend_;
  SoundBank bank_;
  std::map<std::string, Group> groups_;
  std::map<std::string, Bus> buses_;
  std::vector<Playback> plays_;  // in start order
  float masterVolume_ = 1;
  std::uint64_t nextHandle_ = 1;
  std::mt19937 random_;
  bool silenceLogged_ = false;
  std::future<OpenedDevice> opening_;  // valid while a device opens on its worker thread
};

}  // namespace eng
