#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Names of cache files that a server's ids and addresses choose. Only a plain name is taken as it
// is, so nothing a server sends can name a file outside the cache folder.
class CacheFileName {
 public:
  static constexpr std::size_t kMaximumLength = 128;

  // Letters, digits, dots and underscores, no "..", not empty, at most kMaximumLength characters:
  // the shape of a store package id.
  static bool IsPackageName(std::string_view text);
  // folder/<id><extension>; none (with a log line) when the id is not a package name.
  static std::optional<std::filesystem::path> ForId(const std::filesystem::path& folder, std::string_view id,
                                                    std::string_view extension);
  // folder/<the address's part after its last "/"> when that part is a package name; else the file is
  // named by the address's digest (with a log line).
  static std::filesystem::path ForAddress(const std::filesystem::path& folder, const std::string& address);
};
