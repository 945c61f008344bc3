#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "frame/util/Singleton.h"
#include "frame/sound/eSound.h"

namespace BaseFrame {

// The game's one sound service: plays each eSound through the mixer and gates every play by the
// player's switches (all sound, music, effects), which it keeps in the encrypted store.
class BF_Sound : public Singleton<BF_Sound> {
 public:
  // Defines the mixer's groups, so the service works before Init; the switches read as on until then.
  explicit BF_Sound(eng::AudioMixer& mixer = eng::AudioMixer::Instance());

  // One group per sound: music looping on BusBgm, effects and voices on BusEffect.
  static void DefineGroups(eng::AudioMixer& mixer);

  // Once: reads the stored switches and mutes the music bus when music is off.
  void Init();

  bool LoadSoundOnOff();
  bool LoadBGMOnOff();
  bool LoadEffectOnOff();
  // Stores the master switch and mutes both buses, or unmutes each whose own switch is on.
  void SaveSoundOnOff(bool on);
  // Store the switch only; the settings popup calls SaveSoundOnOff after them to touch the buses.
  void SaveBGMOnOff(bool on);
  void SaveEffectOnOff(bool on);

  void MuteBus(eSound bus);
  // Unmutes BusBgm or BusEffect only when its own stored switch is on; other values do nothing.
  void UnMuteBus(eSound bus);
  void MuteBusAll();
  void UnMuteBusAll();

  // Dropped, not queued, unless sound and effects are on at the moment of the call.
  void PlayEffect(eSound sound, bool loop = false);
  // Always remembered as the current music; heard only while sound and music are on.
  void PlayBgm(eSound sound);
  void PlayNowBgm();
  void StopNowBgm();
  eSound GetNowBgmType() const { return nowBgm; }

  void StopBgm(eSound sound) { StopAllOfSound(sound); }
  void StopEffect(eSound sound) { StopAllOfSound(sound); }
  void StopAllOfSound(eSound sound);

  // No switch test. Volume 1 is full; a missing pitch plays at the normal rate.
  void PlaySound(eSound sound, bool loop, float volume, std::optional<float> pitch = std::nullopt,
                 float delaySeconds = 0);
  void PlaySoundAndForget(eSound sound, float volume, std::optional<float> pitch = std::nullopt,
                          float delaySeconds = 0);

  bool IsPlaying(eSound sound) const;
  void SetGroupVolume(eSound sound, float volume);
  float GetGroupVolume(eSound sound) const;
  void SetMuteGroup(eSound sound, bool mute);
  void FadeOutAllOfSound(eSound sound, float fadeSeconds);
  void FadeSoundGroupToVolume(eSound sound, float targetVolume, float fadeSeconds, std::function<void()> onDone);

  void PauseBus(eSound bus);
  void UnpauseBus(eSound bus);
  void StopBus(eSound bus);
  void PauseEverything();
  void UnppauseEverything();
  void StopEverything();
  void MasterVolumeLevel(float volume);

 private:
  static std::string Name(eSound sound) { return std::string(ToString(sound)); }

  eng::AudioMixer& _mixer;
  bool bInit = false;
  bool bSound = true;                 // master switch
  bool bBGM = true;                   // music switch
  bool bEffect = true;                // effect and voice switch
  eSound nowBgm = eSound::BGM_Award;  // the music last asked for
};

}  // namespace BaseFrame
