#pragma once
#include <string>

#include "data/prefs/FrameworkPrefs.h"

// The framework's second store (sound switches, saved times, needles at quit); the same
// operations and the same empty prefix as EncryptedPlayerPrefs.
class BF_PlayerPrefs : public FrameworkPrefs<BF_PlayerPrefs> {
 public:
  static inline std::string mUserID;    // id prefix; never set after start
  static inline std::string mUserName;  // in no entry name

  static const std::string& IdPrefix() { return mUserID; }
};
