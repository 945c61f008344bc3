#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// Versioned downloads kept in the data directory, one file per address named by the address's digest
// and the version, so nothing a server sends chooses a path. Storing a version drops the older ones
// of that address.
class DownloadCache {
 public:
  static std::filesystem::path Folder();
  static std::optional<std::string> Load(const std::string& url, std::int32_t version);
  // False (with a log line) when the file cannot be written; the cache is then only missing an entry.
  static bool Store(const std::string& url, std::int32_t version, const std::string& body);

 private:
  static std::string Stem(const std::string& url);
};

}  // namespace eng
