#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "data/prefs/TypedPrefs.h"

// The player's store: its id prefix is the signed-in user's id, so each account on a
// device has its own entries. Changing UserID takes effect at the next read or write.
class SecurityPlayerPrefs : public TypedPrefs<SecurityPlayerPrefs> {
 public:
  static inline std::string UserID;    // id prefix; empty at start
  static inline std::string UserName;  // display name of the signed-in user; in no entry name

  static const std::string& IdPrefix() { return UserID; }

  static bool SetLong(std::string_view key, std::int64_t value) {
    return SetSecurityValue(key, PrefsTextForm::Int(value));
  }
  static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return Parsed(key, PrefsTextForm::ParseLong, defaultValue);
  }
  static bool SetULong(std::string_view key, std::uint64_t value) {
    return SetSecurityValue(key, PrefsTextForm::ULong(value));
  }
  static std::uint64_t GetULong(std::string_view key, std::uint64_t defaultValue) {
    return Parsed(key, PrefsTextForm::ParseULong, defaultValue);
  }
};
