/*
 * Works out a sound file's length in seconds, choosing the method by the file's extension. A WAV
 * is loaded through SDL and its sample bytes are counted; an Ogg Vorbis file is read into memory
 * and only its page headers are followed, with no decoding. DurationSeconds checks the size before
 * either method runs, because both hold the file's data in memory.
 */
#include "engine/audio/SoundFileInfo.h"

#include <SDL.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace eng {

namespace {

constexpr std::uintmax_t kMaxSoundFileBytes = 64u << 20;

std::uint64_t ReadLittleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int width) {
  std::uint64_t value = 0;
  // Goes from the highest byte down, so the bytes 44 AC 00 00 give 0xAC44, or 44100. Callers must
  // make sure that `width` bytes exist from `at` on.
  for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[at + std::size_t(i)];
  return value;
}

std::string LowerExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

std::optional<double> SoundFileInfo::DurationSeconds(const std::filesystem::path& file, std::string& error) {
  std::error_code code;
  auto size = std::filesystem::file_size(file, code);
  if (code) {
    error = "cannot read " + file.string() + ": " + code.message();
    return std::nullopt;
  }
  if (size > kMaxSoundFileBytes) {
    error = file.string() + " is larger than 64 MiB";
    return std::nullopt;
  }
  std::string extension = LowerExtension(file);
  if (extension == ".wav") return WavDuration(file, error);
  if (extension == ".ogg") return OggVorbisDuration(file, error);
  error = file.string() + " is neither .wav nor .ogg";
  return std::nullopt;
}

std::optional<double> SoundFileInfo::WavDuration(const std::filesystem::path& file, std::string& error) {
  SDL_AudioSpec audioSpec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &audioSpec, &buffer, &length)) {
    error = file.string() + ": " + SDL_GetError();
    return std::nullopt;
  }
  // Only the length and the format are needed, and freeing here also covers the early return
  // below.
  SDL_FreeWAV(buffer);
  // 16-bit stereo has 2 * 2 = 4 bytes per frame, so 176400 bytes at 44100 Hz last one second.
  int frameBytes = int(SDL_AUDIO_BITSIZE(audioSpec.format) / 8) * audioSpec.channels;
  if (audioSpec.freq <= 0 || frameBytes <= 0) {
    error = file.string() + ": WAV header has no rate or channels";
    return std::nullopt;
  }
  return double(length / Uint32(frameBytes)) / audioSpec.freq;
}

// Walks the Ogg pages: the identification header on the first page gives the rate, the granule position
// of the stream's last page the number of frames.
std::optional<double> SoundFileInfo::OggVorbisDuration(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr std::size_t kPageHeader = 27;
  auto isPageAt = [&](std::size_t at) {
    // The length test comes first, so once this holds every field of the fixed header can be read.
    return at + kPageHeader <= bytes.size() && std::memcmp(&bytes[at], "OggS", 4) == 0;
  };
  if (!isPageAt(0)) {
    error = file.string() + ": not an Ogg file";
    return std::nullopt;
  }
  std::uint32_t serial = std::uint32_t(ReadLittleEndian(bytes, 14, 4));
  // Byte 26 counts the entries of the segment table, which lies between the fixed header and the
  // data.
  std::size_t firstData = kPageHeader + bytes[26];
  // The 16 bytes are the packet type, "vorbis", a 4-byte version, the channel count and the 4-byte
  // rate, which therefore starts at offset 12.
  if (firstData + 16 > bytes.size() || bytes[firstData] != 1 || std::memcmp(&bytes[firstData + 1], "vorbis", 6) != 0) {
    error = file.string() + ": not an Ogg Vorbis stream";
    return std::nullopt;
  }
  auto rate = std::uint32_t(ReadLittleEndian(bytes, firstData + 12, 4));
  if (rate == 0) {
    error = file.string() + ": Vorbis header has sample rate 0";
    return std::nullopt;
  }
  std::int64_t lastGranule = -1;
  for (std::size_t at = 0; isPageAt(at);) {
    std::size_t segments = bytes[at + 26];
    // The table itself may be cut off in a truncated file; the last granule found so far then
    // stands.
    if (at + kPageHeader + segments > bytes.size()) break;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += bytes[at + kPageHeader + i];
    auto granule = std::int64_t(ReadLittleEndian(bytes, at + 6, 8));
    // Pages of other streams are passed over, and so is a granule of -1, which marks a page where
    // no packet ends.
    if (std::uint32_t(ReadLittleEndian(bytes, at + 14, 4)) == serial && granule >= 0) lastGranule = granule;
    at += kPageHeader + segments + body;
  }
  // Header pages carry granule 0, so a file with nothing after them ends here.
  if (lastGranule <= 0) {
    error = file.string() + ": Ogg stream holds no audio";
    return std::nullopt;
  }
  return double(lastGranule) / rate;
}

}  // namespace eng
