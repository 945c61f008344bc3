#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/AppInfomation.h"

// "CrossPromotion.dat": the apps whose banners were fetched, as the binary object serializer writes
// a generic list of AppInfomation. Reading accepts exactly that graph within fixed bounds; anything
// else is refused with a log line and the file dropped, so a damaged cache costs one fetch.
class CrossPromotionCache {
 public:
  static constexpr const char* kTypeName = "AppInfomation";
  static constexpr const char* kLibrary = "Tarnwick, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr std::size_t kMaximumFileBytes = 256 * 1024;
  static constexpr std::size_t kMaximumEntries = 1024;
  static constexpr std::size_t kMaximumTextBytes = 2048;

  static std::vector<std::uint8_t> Encode(const std::vector<AppInfomation>& apps);
  // None when the bytes are not exactly a list of AppInfomation within the bounds.
  static std::optional<std::vector<AppInfomation>> Decode(std::span<const std::uint8_t> bytes);

  // The cached list; empty when there is no file, or when it was refused (and then deleted).
  static std::vector<AppInfomation> Load(const std::filesystem::path& file);
  // Writes the whole list through a temporary file and a rename; false (logged) when it cannot.
  static bool Save(const std::filesystem::path& file, const std::vector<AppInfomation>& apps);
};
