#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

// Whole files of the download caches: read with a size bound, written through a temporary file and a
// rename so a crash never leaves half a file under the real name.
class CacheFile {
 public:
  // None when the file is missing, cannot be read or is larger than maxBytes.
  static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& file, std::size_t maxBytes);
  static bool Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
  static void Remove(const std::filesystem::path& file);
};
