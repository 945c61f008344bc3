#pragma once
#include <string>

#include "data/prefs/TypedPrefs.h"

// The secure store's device-wide entries: the empty user prefix, whoever is signed in. The consent
// answers live here, so the next start reads what any player last answered.
class DeviceConsentPrefs : public TypedPrefs<DeviceConsentPrefs> {
 public:
  static const std::string& IdPrefix() {
    static const std::string kDevice;
    return kDevice;
  }
};
