#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace eng {

// Silent voices that still keep time, so a headless or device-less run behaves like a real one
// (one-shots end after their length, loops run until stopped). Keeps a log of what it was asked.
class NullAudioBackend : public IAudioBackend {
public:
  // One readable record per call: {"play", "FX_UI_Pop", 0.8f, 1.0f}. Actions: play, volume, pause,
  // resume, stop (asked for) and end (a one-shot ran out).
  struct Call {
    std::string action;
    std::string group;
    float volume = 0;
    float pitch = 1;

    bool operator==(const Call&) const = default;
  };

  explicit NullAudioBackend(int sampleRate = 44100);

  std::string_view Name() const override { return "null"; }
  int SampleRate() const override { return sampleRate_; }
  std::optional<SoundId> LoadFile(const std::string& name, const std::filesystem::path& file) override;
  std::optional<SoundId> LoadPcm(const std::string& name, const PcmSound& pcm) override;
  // Only the length counts here: the samples are never made.
  std::optional<SoundId> LoadRendered(const std::string& name, double seconds,
                                      const std::function<PcmSound()>& render) override;
  VoiceId StartVoice(const VoiceStart& start) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void StopVoice(VoiceId voice) override;
  bool IsVoiceActive(VoiceId voice) const override;
  void Update(float unscaledDeltaSeconds) override;

  const std::vector<Call>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // Length of a loaded sound, for tests that time one-shots.
  double SoundLength(SoundId sound) const { return soundLengths_.at(sound); }

private:
  struct Voice {
    std::string group;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    double remainingSeconds = 0;
  };

  SoundId AddSound(double lengthSeconds);
  void Record(std::string action, const Voice& voice, float pitch = 1);

  int sampleRate_;
  std::vector<double> soundLengths_;  // index is the SoundId
  std::map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 1;
  std::vector<Call> calls_;
};

}  // namespace eng
