#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace eng {

// Voices on SDL2_mixer channels. Pitched plays use resampled copies of the chunk, cached per pitch step.
// Only one can be open at a time (SDL_mixer has one device).
class SdlAudioBackend : public IAudioBackend {
public:
  // nullptr with SDL's reason in `error` when no audio device opens.
  static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  std::string_view Name() const override { return "SDL2_mixer"; }
  int SampleRate() const override { return sampleRate_; }
  std::optional<SoundId> LoadFile(const std::string& name, const std::filesystem::path& file) override;
  std::optional<SoundId> LoadPcm(const std::string& name, const PcmSound& pcm) override;
  VoiceId StartVoice(const VoiceStart& start) override;
  void SetVoiceVolume(VoiceId voice, float volume) override;
  void PauseVoice(VoiceId voice) override;
  void ResumeVoice(VoiceId voice) override;
  void StopVoice(VoiceId voice) override;
  bool IsVoiceActive(VoiceId voice) const override;
  void Update(float unscaledDeltaSeconds) override;

  int DeviceChannels() const { return deviceChannels_; }

private:
  struct PitchedChunk {
    std::vector<std::int16_t> samples;  // owned here: Mix_QuickLoad_RAW does not copy
    Mix_Chunk* chunk = nullptr;
  };
  struct Sound {
    std::string name;
    Mix_Chunk* chunk = nullptr;
    std::map<int, std::unique_ptr<PitchedChunk>> pitched;  // by pitch step
  };

  SdlAudioBackend(int sampleRate, std::uint16_t format, int deviceChannels);
  SoundId AddSound(const std::string& name, Mix_Chunk* chunk);
  Mix_Chunk* ChunkFor(SoundId sound, float pitch);
  int FreeChannel();
  int ChannelOf(VoiceId voice) const;

  int sampleRate_;
  std::uint16_t format_;
  int deviceChannels_;
  std::vector<Sound> sounds_;  // index is SoundId - 1
  std::map<VoiceId, int> voiceChannels_;
  std::vector<VoiceId> channelOwners_;
  VoiceId nextVoice_ = 1;
  bool pitchWarningGiven_ = false;
};

}  // namespace eng
