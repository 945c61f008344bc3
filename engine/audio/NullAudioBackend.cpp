/*
 * Simulates playback by counting down each voice's remaining seconds, with no device behind it.
 * Loading stores only a length, and the index of that length is the SoundId StartVoice later looks
 * up. Update ends one-shots whose time has run out, and each change to a voice is appended to the
 * call log.
 */
#include "engine/audio/NullAudioBackend.h"

#include <utility>

#include "engine/audio/SoundFileInfo.h"
#include "engine/services/Log.h"

namespace eng {

NullAudioBackend::NullAudioBackend(int sampleRate) : sampleRate_(sampleRate) {
  soundLengths_.push_back(0);  // SoundId 0 stays unused
}

std::optional<IAudioBackend::SoundId> NullAudioBackend::LoadFile(const std::string& name,
                                                                  const std::filesystem::path& file) {
  std::string error;
  auto length = SoundFileInfo::DurationSeconds(file, error);
  if (!length) {
    Log::Info(LogCategory::System, "Sound '" + name + "': " + error);
    return std::nullopt;
  }
  return AddSound(*length);
}

std::optional<IAudioBackend::SoundId> NullAudioBackend::LoadPcm(const std::string&, const PcmSound& pcm) {
  return AddSound(pcm.DurationSeconds());
}

std::optional<IAudioBackend::SoundId> NullAudioBackend::LoadRendered(const std::string&, double seconds,
                                                                      const std::function<PcmSound()>&) {
  return AddSound(seconds);
}

IAudioBackend::VoiceId NullAudioBackend::StartVoice(const VoiceStart& start) {
  // An unknown sound gives 0, which is no voice's id because numbering starts at 1.
  if (start.sound == 0 || start.sound >= soundLengths_.size()) return 0;
  // A higher pitch shortens the voice: 3 seconds at pitch 2 last 1.5. A pitch that is not positive
  // counts as 1, which avoids dividing by zero, though the log keeps the pitch as asked.
  double pitch = start.pitch > 0 ? start.pitch : 1.0;
  Voice voice{start.group, start.volume, start.loop, false, soundLengths_[start.sound] / pitch};
  Record("play", voice, start.pitch);
  VoiceId id = nextVoice_++;
  voices_.emplace(id, std::move(voice));
  return id;
}

void NullAudioBackend::SetVoiceVolume(VoiceId id, float volume) {
  auto it = voices_.find(id);
  // An unchanged volume adds no record, so repeating the same value leaves the log alone.
  if (it == voices_.end() || it->second.volume == volume) return;
  it->second.volume = volume;
  Record("volume", it->second);
}

void NullAudioBackend::PauseVoice(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end() || it->second.paused) return;
  it->second.paused = true;
  Record("pause", it->second);
}

void NullAudioBackend::ResumeVoice(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end() || !it->second.paused) return;
  it->second.paused = false;
  Record("resume", it->second);
}

void NullAudioBackend::StopVoice(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  // Recorded before the erase, which destroys the voice being read.
  Record("stop", it->second);
  voices_.erase(it);
}

bool NullAudioBackend::IsVoiceActive(VoiceId id) const { return voices_.contains(id); }

void NullAudioBackend::Update(float unscaledDeltaSeconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    // Loops never run down, and paused voices keep their remaining time.
    if (!voice.loop && !voice.paused) voice.remainingSeconds -= unscaledDeltaSeconds;
    if (!voice.loop && voice.remainingSeconds <= 0) {
      Record("end", voice);
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

IAudioBackend::SoundId NullAudioBackend::AddSound(double lengthSeconds) {
  soundLengths_.push_back(lengthSeconds);
  return SoundId(soundLengths_.size() - 1);
}

void NullAudioBackend::Record(std::string action, const Voice& voice, float pitch) {
  calls_.push_back({std::move(action), voice.group, voice.volume, pitch});
}

}  // namespace eng
