#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// Length of a WAV or Ogg Vorbis file without an audio device, so a silent run still knows when a
// one-shot sound would have ended.
class SoundFileInfo {
public:
  // nullopt with the reason in `error` for unreadable or malformed files.
  static std::optional<double> DurationSeconds(const std::filesystem::path& file, std::string& error);

private:
  static std::optional<double> WavDuration(const std::filesystem::path& file, std::string& error);
  static std::optional<double> OggVorbisDuration(const std::filesystem::path& file, std::string& error);
};

}  // namespace eng
