/*
 * Plays voices on SDL_mixer channels, using chunks already converted to the device format. Open
 * sets up the library and the destructor takes it down, with one backend allowed at a time.
 * StartVoice picks a chunk for the pitch, then a channel, and links voice and channel in two
 * tables that must agree. Channels are reused while voice ids are handed out afresh, so later
 * calls go through ChannelOf. Finished voices leave the tables in Update, or earlier when
 * FreeChannel takes their channel.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/PitchShifter.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

constexpr int kFirstChannelCount = 32;
constexpr int kMaxChannelCount = 256;
// SDL_mixer's state is process-wide, so a second backend would share channels with the first and
// close the device under it.
bool deviceOpen = false;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int MixVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void PutLittleEndian(std::vector<Uint8>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(Uint8(value >> (8 * i)));
}

// A RIFF WAV image of mono or stereo 16-bit PCM, so SDL_mixer converts it to the device format itself.
std::vector<Uint8> WavImage(const PcmSound& pcm) {
  auto dataBytes = std::uint32_t(pcm.samples.size() * sizeof(std::int16_t));
  auto channels = std::uint32_t(pcm.channels);
  std::vector<Uint8> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes minus 8, plus the data.
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, channels, 2);
  PutLittleEndian(out, std::uint32_t(pcm.sampleRate), 4);
  // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
  PutLittleEndian(out, std::uint32_t(pcm.sampleRate) * channels * 2, 4);
  PutLittleEndian(out, channels * 2, 2);
  PutLittleEndian(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutLittleEndian(out, dataBytes, 4);
  for (std::int16_t sample : pcm.samples) PutLittleEndian(out, std::uint16_t(sample), 2);
  return out;
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
  if (deviceOpen) {
    error = "the SDL audio device is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // Keeps what the device really runs at, since ChunkFor interprets chunk bytes by this format and
  // channel count.
  Mix_QuerySpec(&rate, &format, &channels);
  Mix_AllocateChannels(kFirstChannelCount);
  deviceOpen = true;
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(rate, format, channels));
}

SdlAudioBackend::SdlAudioBackend(int sampleRate, std::uint16_t format, int deviceChannels)
    : sampleRate_(sampleRate), format_(format), deviceChannels_(deviceChannels), channelOwners_(kFirstChannelCount, 0) {}

SdlAudioBackend::~SdlAudioBackend() {
  Mix_HaltChannel(-1);  // no channel may read a chunk while it is freed
  for (Sound& sound : sounds_) {
    // Frees only the chunk header; the samples belong to the vector beside it and go when sounds_
    // is destroyed.
    for (auto& [step, pitched] : sound.pitched) Mix_FreeChunk(pitched->chunk);
    Mix_FreeChunk(sound.chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  deviceOpen = false;
}

std::optional<IAudioBackend::SoundId> SdlAudioBackend::LoadFile(const std::string& name,
                                                                 const std::filesystem::path& file) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) {
    Log::Info(LogCategory::System, "Sound '" + name + "': cannot load " + file.string() + ": " + Mix_GetError());
    return std::nullopt;
  }
  return AddSound(name, chunk);
}

std::optional<IAudioBackend::SoundId> SdlAudioBackend::LoadPcm(const std::string& name, const PcmSound& pcm) {
  if (pcm.samples.empty() || pcm.sampleRate <= 0 || pcm.channels < 1 || pcm.channels > 2) {
    Log::Info(LogCategory::System, "Sound '" + name + "': no playable samples");
    return std::nullopt;
  }
  std::vector<Uint8> image = WavImage(pcm);
  // The final 1 makes SDL_mixer close the stream. The chunk gets its own converted buffer, so the
  // image need only outlive this call.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), int(image.size())), 1);
  if (!chunk) {
    Log::Info(LogCategory::System, "Sound '" + name + "': SDL_mixer refused the synthesised samples: " + Mix_GetError());
    return std::nullopt;
  }
  return AddSound(name, chunk);
}

IAudioBackend::VoiceId SdlAudioBackend::StartVoice(const VoiceStart& start) {
  Mix_Chunk* chunk = ChunkFor(start.sound, start.pitch);
  if (!chunk) return 0;
  int channel = FreeChannel();
  if (channel < 0) {
    Log::Info(LogCategory::System, "Sound '" + start.group + "' not played: all " + std::to_string(kMaxChannelCount) +
                    " channels are busy");
    return 0;
  }
  // Volume first: the audio thread may mix the channel as soon as it plays.
  Mix_Volume(channel, MixVolume(start.volume));
  // The loop argument counts repeats: -1 repeats forever, 0 plays once.
  if (Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) {
    Log::Info(LogCategory::System, "Sound '" + start.group + "' not played: " + Mix_GetError());
    return 0;
  }
  VoiceId voice = nextVoice_++;
  voiceChannels_[voice] = channel;
  channelOwners_[std::size_t(channel)] = voice;
  return voice;
}

void SdlAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudioBackend::PauseVoice(VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioBackend::ResumeVoice(VoiceId voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlAudioBackend::StopVoice(VoiceId voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  voiceChannels_.erase(voice);
  channelOwners_[std::size_t(channel)] = 0;
}

bool SdlAudioBackend::IsVoiceActive(VoiceId voice) const {
  int channel = ChannelOf(voice);
  // Mix_Playing also reports paused channels, so a paused voice stays active and Update keeps it.
  return channel >= 0 && Mix_Playing(channel);
}

void SdlAudioBackend::Update(float) {
  for (auto it = voiceChannels_.begin(); it != voiceChannels_.end();) {
    if (Mix_Playing(it->second)) {
      ++it;
      continue;
    }
    channelOwners_[std::size_t(it->second)] = 0;
    it = voiceChannels_.erase(it);
  }
}

IAudioBackend::SoundId SdlAudioBackend::AddSound(const std::string& name, Mix_Chunk* chunk) {
  sounds_.push_back({name, chunk, {}});
  // Ids are the index plus one, leaving 0 free to mean no sound; ChunkFor subtracts it again.
  return SoundId(sounds_.size());
}

Mix_Chunk* SdlAudioBackend::ChunkFor(SoundId id, float pitch) {
  if (id == 0 || id > sounds_.size()) return nullptr;
  Sound& sound = sounds_[id - 1];
  int step = PitchShifter::StepOf(pitch);
  // Comparing whole steps avoids float equality; step 100 is normal pitch and needs no copy.
  if (step == PitchShifter::kStepsPerUnit) return sound.chunk;
  // Resample reads the chunk as native 16-bit samples, so other formats would turn into noise.
  if (format_ != AUDIO_S16SYS) {
    if (!pitchWarningGiven_) Log::Info(LogCategory::System, "Audio device is not 16-bit: pitch is ignored");
    pitchWarningGiven_ = true;
    return sound.chunk;
  }
  // One copy is kept per step and sound, so a repeated pitch is resampled only once.
  auto& pitched = sound.pitched[step];
  if (!pitched) {
    pitched = std::make_unique<PitchedChunk>();
    auto* frames = reinterpret_cast<const std::int16_t*>(sound.chunk->abuf);
    pitched->samples = PitchShifter::Resample({frames, sound.chunk->alen / sizeof(std::int16_t)}, deviceChannels_, pitch);
    // Mix_QuickLoad_RAW points at the samples without copying them, so the vector must stay
    // unchanged for as long as the chunk may play.
    pitched->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pitched->samples.data()),
                                       Uint32(pitched->samples.size() * sizeof(std::int16_t)));
  }
  return pitched->chunk ? pitched->chunk : sound.chunk;
}

int SdlAudioBackend::FreeChannel() {
  for (std::size_t channel = 0; channel < channelOwners_.size(); ++channel) {
    if (Mix_Playing(int(channel))) continue;
    // A voice may have finished since the last Update. Its entry must go now, or the old id would
    // still reach this channel and could stop or change the new sound.
    if (VoiceId finished = channelOwners_[channel]) voiceChannels_.erase(finished);
    channelOwners_[channel] = 0;
    return int(channel);
  }
  if (channelOwners_.size() >= std::size_t(kMaxChannelCount)) return -1;
  // The old size is the index of the first added channel: growing from 32 to 64 returns 32.
  // Doubling from 32 lands exactly on the limit of 256.
  auto first = int(channelOwners_.size());
  channelOwners_.resize(channelOwners_.size() * 2, 0);
  Mix_AllocateChannels(int(channelOwners_.size()));
  return first;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  auto it = voiceChannels_.find(voice);
  // Ended or unknown voices give -1, which callers must test first, because SDL_mixer takes -1 to
  // mean all channels.
  return it == voiceChannels_.end() ? -1 : it->second;
}

}  // namespace eng
