/*
 * Keeps downloaded bodies on disk, one file per URL and version, named by the URL's MD5, a dot and
 * the version. Store writes to a side file, renames it into place and then deletes the URL's other
 * files; Load finds only an exact version match.
 */
#include "engine/net/DownloadCache.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/crypto/Md5.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"

namespace eng {

std::filesystem::path DownloadCache::Folder() { return DataDirectory::Path() / "DownloadCache"; }

std::string DownloadCache::Stem(const std::string& url) { return Md5::Hex(url) + "."; }

std::optional<std::string> DownloadCache::Load(const std::string& url, std::int32_t version) {
  std::ifstream file(Folder() / (Stem(url) + std::to_string(version)), std::ios::binary);
  // No file for this version is a miss; a stored empty body comes back as an empty string instead.
  if (!file) return std::nullopt;
  std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return body;
}

bool DownloadCache::Store(const std::string& url, std::int32_t version, const std::string& body) {
  std::error_code error;
  std::filesystem::create_directories(Folder(), error);
  const std::string stem = Stem(url);
  const auto target = Folder() / (stem + std::to_string(version));
  const auto partial = Folder() / (stem + "partial");
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(body.data(), static_cast<std::streamsize>(body.size()));
    // Writes are buffered, so a full disk may show only at the flush.
    if (!file.flush()) {
      Log::Warning(LogCategory::Service, "Download cache: cannot write " + partial.string());
      std::filesystem::remove(partial, error);
      return false;
    }
  }
  // Whole or not at all: a reader never sees half a file under the version's name.
  std::filesystem::rename(partial, target, error);
  if (error) {
    Log::Warning(LogCategory::Service, "Download cache: cannot keep " + target.string() + ": " + error.message());
    return false;
  }
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    const std::string name = entry.path().filename().string();
    // Storing version 3 removes version 2, and equally a newer 4. Failures here leave the result
    // true, since the new file is already in place.
    if (name.starts_with(stem) && entry.path() != target) std::filesystem::remove(entry.path(), error);
  }
  return true;
}

}  // namespace eng
