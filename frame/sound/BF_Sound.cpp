/*
 * Turns eSound values into group and bus names and passes the requests on to the audio mixer. The
 * three switches are held as flags and in BF_PlayerPrefs, and act in two places: PlayEffect and
 * PlayBgm test the flags before playing, while the bus mutes silence whole groups of sounds. Init
 * loads the flags; the remaining play, group and bus calls go to the mixer without testing a
 * switch.
 */
#include "frame/sound/BF_Sound.h"

#include <utility>

#include "data/define/Define.h"
#include "data/prefs/BF_PlayerPrefs.h"

namespace BaseFrame {

namespace {

// Stored text of the music and effect switches; the master switch is stored as a bool. With
// another text for on, choices already saved as on would read as off.
constexpr const char* kOn = "Y";
constexpr const char* kOff = "N";

// Only the exact text "Y" is on.
bool IsOnText(const std::string& stored) { return stored == kOn; }

}  // namespace

BF_Sound::BF_Sound(eng::AudioMixer& mixer) : _mixer(mixer) { DefineGroups(_mixer); }

void BF_Sound::DefineGroups(eng::AudioMixer& mixer) {
  // Expects the sounds to be numbered from 0 without gaps up to kSoundCount.
  for (int value = 0; value < kSoundCount; ++value) {
    auto sound = static_cast<eSound>(value);
    eSound bus = IsMusic(sound) ? eSound::BusBgm : eSound::BusEffect;
    mixer.DefineGroup(Name(sound), {Name(bus), IsMusic(sound)});
  }
}

void BF_Sound::Init() {
  if (bInit) return;
  LoadSoundOnOff();
  LoadBGMOnOff();
  LoadEffectOnOff();
  // Effects need no mute here, as PlayEffect drops them by its own test.
  if (!bBGM) MuteBus(eSound::BusBgm);
  bInit = true;
}

bool BF_Sound::LoadSoundOnOff() {
  bSound = BF_PlayerPrefs::GetBool(Define::KEY_SETTING_SOUND, true);
  return bSound;
}

bool BF_Sound::LoadBGMOnOff() {
  // Nothing stored reads as on; any stored text other than "Y", even "y", reads as off.
  bBGM = IsOnText(BF_PlayerPrefs::GetString(Define::KEY_SETTING_SOUND_BGM, kOn));
  return bBGM;
}

bool BF_Sound::LoadEffectOnOff() {
  bEffect = IsOnText(BF_PlayerPrefs::GetString(Define::KEY_SETTING_SOUND_EFFECT, kOn));
  return bEffect;
}

void BF_Sound::SaveSoundOnOff(bool on) {
  bSound = on;
  BF_PlayerPrefs::SetBool(Define::KEY_SETTING_SOUND, on);
  if (on) {
    UnMuteBusAll();
  } else {
    MuteBusAll();
  }
}

void BF_Sound::SaveBGMOnOff(bool on) {
  bBGM = on;
  BF_PlayerPrefs::SetString(Define::KEY_SETTING_SOUND_BGM, on ? kOn : kOff);
}

void BF_Sound::SaveEffectOnOff(bool on) {
  bEffect = on;
  BF_PlayerPrefs::SetString(Define::KEY_SETTING_SOUND_EFFECT, on ? kOn : kOff);
}

void BF_Sound::MuteBus(eSound bus) { _mixer.MuteBus(Name(bus), true); }

void BF_Sound::UnMuteBus(eSound bus) {
  // Reads the switch from the store again, which also refreshes the flag, so a choice saved just
  // before counts.
  if (bus == eSound::BusEffect && LoadEffectOnOff()) _mixer.MuteBus(Name(bus), false);
  if (bus == eSound::BusBgm && LoadBGMOnOff()) _mixer.MuteBus(Name(bus), false);
}

void BF_Sound::MuteBusAll() {
  MuteBus(eSound::BusBgm);
  MuteBus(eSound::BusEffect);
}

void BF_Sound::UnMuteBusAll() {
  UnMuteBus(eSound::BusBgm);
  UnMuteBus(eSound::BusEffect);
}

void BF_Sound::PlayEffect(eSound sound, bool loop) {
  if (!bSound || !bEffect) return;
  if (loop) {
    PlaySound(sound, true, 1);
  } else {
    PlaySoundAndForget(sound, 1);
  }
}

void BF_Sound::PlayBgm(eSound sound) {
  // Set before the test, so PlayNowBgm can start this music once sound is turned on. The earlier
  // music is not stopped here; StopNowBgm reaches it only if called first, while nowBgm still
  // names it.
  nowBgm = sound;
  // Asks for no loop: music loops through its group, set up in DefineGroups.
  if (bSound && bBGM) PlaySoundAndForget(sound, 1);
}

// Tests no switch, so the caller decides whether music may start.
void BF_Sound::PlayNowBgm() { PlaySoundAndForget(nowBgm, 1); }

void BF_Sound::StopNowBgm() { StopAllOfSound(nowBgm); }

void BF_Sound::StopAllOfSound(eSound sound) { _mixer.Stop(Name(sound)); }

void BF_Sound::PlaySound(eSound sound, bool loop, float volume, std::optional<float> pitch, float delaySeconds) {
  eng::PlayOptions options;
  options.volume = volume;
  options.pitch = pitch.value_or(1.0f);
  options.delaySeconds = delaySeconds;
  options.loop = loop;
  _mixer.Play(Name(sound), options);
}

void BF_Sound::PlaySoundAndForget(eSound sound, float volume, std::optional<float> pitch, float delaySeconds) {
  PlaySound(sound, false, volume, pitch, delaySeconds);
}

bool BF_Sound::IsPlaying(eSound sound) const { return _mixer.IsPlaying(Name(sound)); }

void BF_Sound::SetGroupVolume(eSound sound, float volume) { _mixer.SetGroupVolume(Name(sound), volume); }

float BF_Sound::GetGroupVolume(eSound sound) const { return _mixer.GroupVolume(Name(sound)); }

// Mutes this one group; its bus and the saved switches are untouched.
void BF_Sound::SetMuteGroup(eSound sound, bool mute) { _mixer.MuteGroup(Name(sound), mute); }

void BF_Sound::FadeOutAllOfSound(eSound sound, float fadeSeconds) { _mixer.FadeOut(Name(sound), fadeSeconds); }

void BF_Sound::FadeSoundGroupToVolume(eSound sound, float targetVolume, float fadeSeconds,
                                      std::function<void()> onDone) {
  _mixer.FadeTo(Name(sound), targetVolume, fadeSeconds, std::move(onDone));
}

void BF_Sound::PauseBus(eSound bus) { _mixer.PauseBus(Name(bus)); }

void BF_Sound::UnpauseBus(eSound bus) { _mixer.ResumeBus(Name(bus)); }

void BF_Sound::StopBus(eSound bus) { _mixer.StopBus(Name(bus)); }

void BF_Sound::PauseEverything() { _mixer.PauseAll(); }

void BF_Sound::UnppauseEverything() { _mixer.ResumeAll(); }

void BF_Sound::StopEverything() { _mixer.StopAll(); }

// The level is only passed on, not saved with the switches.
void BF_Sound::MasterVolumeLevel(float volume) { _mixer.SetMasterVolume(volume); }

}  // namespace BaseFrame
