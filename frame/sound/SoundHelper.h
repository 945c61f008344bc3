#pragma once
#include <functional>
#include <string>

namespace BaseFrame {

// The older sound facade: sounds by free text, its own switches kept as plain preference integers
// (1 on). Used by the older settings page and the animator state sounds.
class SoundHelper {
 public:
  // First use reads the stored switches; this reads them again.
  static void LoadSwitches();

  // Setting a switch stores it; it mutes nothing.
  static bool IsEnable();
  static void IsEnable(bool value);
  static bool IsEnableBgm();
  static void IsEnableBgm(bool value);
  static bool IsEnableEffect();
  static void IsEnableEffect(bool value);
  static const std::string& NowBgm();

  // Only with sound and music on, and only for a music other than the current one.
  static void PlayBgm(const std::string& name);
  // Stops the current music and forgets it.
  static void StopNowBgm();
  // Stops the current music and keeps its name.
  static void StopBgm();
  static void StopEverything();
  // Only with sound and effects on: once, at full volume, after `delaySeconds` of real time.
  static void PlayEffect(const std::string& name, float delaySeconds = 0);

  static void SetMasterVolumeLevel(float volume);
  static void PauseEverything();
  static void MuteEverything();
  static void UnmuteEverything();
  static void PlaySoundAndForget(const std::string& name, float volume = 1, float delaySeconds = 0);
  static void StopAllOfSound(const std::string& name);
  static void StopEffect(const std::string& name);
  static bool IsPlaying(const std::string& name);
  static void SetGroupVolume(const std::string& name, float volume);
  static float GetGroupVolume(const std::string& name);
  static void SetMuteGroup(const std::string& name, bool mute);
  static void FadeOutAllOfSound(const std::string& name, float fadeSeconds);
  static void FadeSoundGroupToVolume(const std::string& name, float targetVolume, float fadeSeconds,
                                     std::function<void()> onDone);
  static void StopBus(const std::string& bus);

  static constexpr const char* kKeySound = "KEY_SETTING_SOUND";
  static constexpr const char* kKeyBgm = "KEY_SETTING_SOUND_BGM";
  static constexpr const char* kKeyEffect = "KEY_SETTING_SOUND_EFFECT";

 private:
  struct State {
    bool isEnable = true;
    bool isEnableBgm = true;
    bool isEnableEffect = true;
    std::string nowBgm;  // empty: no music
  };
  static State& Current();
  static void Store(const char* key, bool& field, bool value);
};

}  // namespace BaseFrame
