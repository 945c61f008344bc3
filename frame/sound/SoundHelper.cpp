/*
 * Plays and controls sounds by mixer name, with three stored switches deciding whether music and
 * effects may start. The first call that needs the shared state defines the mixer groups and reads
 * the switches; later calls reuse that state, which also remembers the current music. PlayBgm and
 * PlayEffect check the switches, while the direct play, volume, mute and stop calls go to the
 * mixer without asking them.
 */
#include "frame/sound/SoundHelper.h"

#include <utility>

#include "engine/audio/AudioMixer.h"
#include "engine/services/PlayerPrefs.h"
#include "frame/sound/BF_Sound.h"
#include "frame/sound/eSound.h"

namespace BaseFrame {

namespace {

eng::AudioMixer& Mixer() { return eng::AudioMixer::Instance(); }

// A missing key counts as on; any stored value other than 1 is off.
bool StoredSwitch(const char* key) { return eng::PlayerPrefs::GetInt(key, 1) == 1; }

}  // namespace

SoundHelper::State& SoundHelper::Current() {
  // The initialiser runs once, on first use. It reads the keys itself because LoadSwitches calls
  // Current and would re-enter this unfinished initialisation.
  static State state = [] {
    BF_Sound::DefineGroups(Mixer());  // the names it plays are the game's groups
    State loaded;
    loaded.isEnable = StoredSwitch(kKeySound);
    loaded.isEnableBgm = StoredSwitch(kKeyBgm);
    loaded.isEnableEffect = StoredSwitch(kKeyEffect);
    return loaded;
  }();
  return state;
}

// Refreshes the three switches only; music already playing goes on and nowBgm keeps its name.
void SoundHelper::LoadSwitches() {
  State& state = Current();
  state.isEnable = StoredSwitch(kKeySound);
  state.isEnableBgm = StoredSwitch(kKeyBgm);
  state.isEnableEffect = StoredSwitch(kKeyEffect);
}

void SoundHelper::Store(const char* key, bool& field, bool value) {
  field = value;
  eng::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

bool SoundHelper::IsEnable() { return Current().isEnable; }
void SoundHelper::IsEnable(bool value) { Store(kKeySound, Current().isEnable, value); }
bool SoundHelper::IsEnableBgm() { return Current().isEnableBgm; }
void SoundHelper::IsEnableBgm(bool value) { Store(kKeyBgm, Current().isEnableBgm, value); }
bool SoundHelper::IsEnableEffect() { return Current().isEnableEffect; }
void SoundHelper::IsEnableEffect(bool value) { Store(kKeyEffect, Current().isEnableEffect, value); }
const std::string& SoundHelper::NowBgm() { return Current().nowBgm; }

void SoundHelper::PlayBgm(const std::string& name) {
  State& state = Current();
  // StopBgm keeps the name, so the same music is refused after it until StopNowBgm, StopEverything
  // or another music changes nowBgm.
  if (!state.isEnable || !state.isEnableBgm || name == state.nowBgm) return;
  // Has to run before the new name is stored, since it stops and clears whatever nowBgm holds.
  StopNowBgm();
  state.nowBgm = name;
  Mixer().PlayOneShot(name, 1);
}

void SoundHelper::StopNowBgm() {
  State& state = Current();
  if (state.nowBgm.empty()) return;
  Mixer().Stop(state.nowBgm);
  state.nowBgm.clear();
}

void SoundHelper::StopBgm() {
  if (!Current().nowBgm.empty()) Mixer().Stop(Current().nowBgm);
}

void SoundHelper::StopEverything() {
  Mixer().StopAll();
  // Forgetting the name lets the next PlayBgm start the same music again.
  Current().nowBgm.clear();
}

void SoundHelper::PlayEffect(const std::string& name, float delaySeconds) {
  const State& state = Current();
  if (!state.isEnable || !state.isEnableEffect) return;
  PlaySoundAndForget(name, 1, delaySeconds);
}

void SoundHelper::SetMasterVolumeLevel(float volume) { Mixer().SetMasterVolume(volume); }

void SoundHelper::PauseEverything() { Mixer().PauseAll(); }

// Mutes the two buses and leaves the switches alone, so PlayBgm and PlayEffect still send their
// sounds to the mixer meanwhile.
void SoundHelper::MuteEverything() {
  Mixer().MuteBus(std::string(ToString(eSound::BusBgm)), true);
  Mixer().MuteBus(std::string(ToString(eSound::BusEffect)), true);
}

void SoundHelper::UnmuteEverything() {
  Mixer().MuteBus(std::string(ToString(eSound::BusBgm)), false);
  Mixer().MuteBus(std::string(ToString(eSound::BusEffect)), false);
}

// Called directly, this ignores the switches; PlayEffect is the gated way in.
void SoundHelper::PlaySoundAndForget(const std::string& name, float volume, float delaySeconds) {
  eng::PlayOptions options;
  options.volume = volume;
  options.delaySeconds = delaySeconds;
  Mixer().Play(name, options);
}

// Does not touch nowBgm, so music stopped by this route is still recorded as current.
void SoundHelper::StopAllOfSound(const std::string& name) { Mixer().Stop(name); }
void SoundHelper::StopEffect(const std::string& name) { Mixer().Stop(name); }
bool SoundHelper::IsPlaying(const std::string& name) { return Mixer().IsPlaying(name); }
void SoundHelper::SetGroupVolume(const std::string& name, float volume) { Mixer().SetGroupVolume(name, volume); }
float SoundHelper::GetGroupVolume(const std::string& name) { return Mixer().GroupVolume(name); }
void SoundHelper::SetMuteGroup(const std::string& name, bool mute) { Mixer().MuteGroup(name, mute); }
void SoundHelper::FadeOutAllOfSound(const std::string& name, float fadeSeconds) { Mixer().FadeOut(name, fadeSeconds); }

void SoundHelper::FadeSoundGroupToVolume(const std::string& name, float targetVolume, float fadeSeconds,
                                         std::function<void()> onDone) {
  Mixer().FadeTo(name, targetVolume, fadeSeconds, std::move(onDone));
}

void SoundHelper::StopBus(const std::string& bus) { Mixer().StopBus(bus); }

}  // namespace BaseFrame
