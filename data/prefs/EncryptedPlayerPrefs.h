#pragma once
#include <string>

#include "data/prefs/FrameworkPrefs.h"

// The framework's store of device-wide start-up values. Its id prefix stays empty, so it
// shares every entry with BF_PlayerPrefs (and with SecurityPlayerPrefs while that
// store's user id is empty).
class EncryptedPlayerPrefs : public FrameworkPrefs<EncryptedPlayerPrefs> {
 public:
  static inline std::string UniqueId;  // id prefix; never set after start

  static const std::string& IdPrefix() { return UniqueId; }
};
