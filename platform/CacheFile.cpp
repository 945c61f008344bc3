/*
 * Moves whole cache files between disk and memory and reports file errors through its results,
 * with Remove clearing away what a failed write leaves.
 */
#include "platform/CacheFile.h"

#include <fstream>
#include <system_error>

#include "engine/services/Log.h"

std::optional<std::vector<std::uint8_t>> CacheFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
  return bytes;
}

bool CacheFile::Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::filesystem::path partial = file;
  partial += ".partial";
  {
    // The block closes the stream before the rename, which some systems refuse for an open file.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors of buffered writes; a failed open ends here too.
    if (!out.flush()) {
      eng::Log::Error(eng::LogCategory::Service, "cache: cannot write " + file.string());
      Remove(partial);
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  if (error) {
    eng::Log::Error(eng::LogCategory::Service, "cache: cannot replace " + file.string() + ": " + error.message());
    Remove(partial);
    return false;
  }
  return true;
}

// A missing file is no error, and other failures are ignored.
void CacheFile::Remove(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::remove(file, error);
}
