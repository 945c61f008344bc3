/*
 * Turns ids and addresses into paths under a given folder, with IsPackageName as the gate for
 * both. ForId refuses a name that fails it, while ForAddress falls back to an MD5 digest and so
 * still returns a path.
 */
#include "platform/CacheFileName.h"

#include "engine/crypto/Md5.h"
#include "engine/net/WebRequest.h"
#include "engine/services/Log.h"

namespace {

// Spelled-out ranges keep the test to ASCII whatever the locale; slashes, colons and the bytes of
// accented UTF-8 letters fail.
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

}  // namespace

bool CacheFileName::IsPackageName(std::string_view text) {
  if (text.empty() || text.size() > kMaximumLength || text.find("..") != std::string_view::npos) return false;
  for (char c : text)
    if (!IsNameCharacter(c)) return false;
  return true;
}

std::optional<std::filesystem::path> CacheFileName::ForId(const std::filesystem::path& folder, std::string_view id,
                                                          std::string_view extension) {
  if (!IsPackageName(id)) {
    eng::Log::Warning(eng::LogCategory::Service, "cache file: app id of " + std::to_string(id.size()) +
                                                     " characters is not a package name; refused");
    return std::nullopt;
  }
  return folder / (std::string(id) + std::string(extension));
}

std::filesystem::path CacheFileName::ForAddress(const std::filesystem::path& folder, const std::string& address) {
  // For "a/b/icon.png" the name is "icon.png"; "icon.png?v=2" fails on the "?", and an address
  // ending in "/" fails as empty.
  const std::size_t slash = address.rfind('/');
  const std::string last = slash == std::string::npos ? address : address.substr(slash + 1);
  if (IsPackageName(last)) return folder / last;
  eng::Log::Warning(eng::LogCategory::Service, "cache file: the name in " + eng::WebRequest::LoggableAddress(address) +
                                                   " is not a plain file name; kept under its digest");
  // The digest covers the whole address, so addresses with the same last part stay apart.
  return folder / eng::Md5::Hex(address);
}
