#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/PcmSound.h"

namespace eng {

// The voices under the mixer: loaded sounds and playing instances of them. Groups, buses, fades and
// delays live in AudioMixer; a backend only starts, adjusts and ends voices.
class IAudioBackend {
public:
  using SoundId = std::uint32_t;
  using VoiceId = std::uint32_t;  // 0 is never a voice

  struct VoiceStart {
    SoundId sound = 0;
    std::string group;  // for logs and records
    float volume = 1;   // effective volume 0..1
    float pitch = 1;    // already quantised by the mixer
    bool loop = false;
  };

  virtual ~IAudioBackend() = default;

  virtual std::string_view Name() const = 0;
  // Rate synthesised sounds are rendered at.
  virtual int SampleRate() const = 0;

  // nullopt when the file cannot be read; the reason is logged.
  virtual std::optional<SoundId> LoadFile(const std::string& name, const std::filesystem::path& file) = 0;
  virtual std::optional<SoundId> LoadPcm(const std::string& name, const PcmSound& pcm) = 0;
  // A sound made by `render`, `seconds` long; a backend that plays nothing need not render it.
  virtual std::optional<SoundId> LoadRendered(const std::string& name, double /*seconds*/,
                                              const std::function<PcmSound()>& render) {
    return LoadPcm(name, render());
  }

  // 0 when the voice could not start; the reason is logged.
  virtual VoiceId StartVoice(const VoiceStart& start) = 0;
  virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
  virtual void PauseVoice(VoiceId voice) = 0;
  virtual void ResumeVoice(VoiceId voice) = 0;
  virtual void StopVoice(VoiceId voice) = 0;
  // True from start until the voice ends or is stopped; a paused voice is still active.
  virtual bool IsVoiceActive(VoiceId voice) const = 0;

  // Called once per frame with real time, before the mixer looks at its voices.
  virtual void Update(float unscaledDeltaSeconds) = 0;
};

}  // namespace eng
