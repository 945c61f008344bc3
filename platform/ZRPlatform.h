#pragma once
#include <string>

#include "frame/global/Singleton.h"

// The games-service facade. Only the start-up and binding steps the frame calls are here; the
// platform layer adds sign-in, leaderboards, achievements and the cloud save.
class ZRPlatform : public Singleton<ZRPlatform> {
 public:
  static constexpr const char* kAutoSaveName = "ZRAutosaved_v3";

  // Start-up step: not logged in, the cloud auto-save name set.
  void Init();
  // End of the app object's bindings: the cloud record is read from the live store.
  void CloudInit();

  bool isNowLogin = false;
  std::string mAutoSaveName;
  int cloudInitCount = 0;  // how often the bindings asked for the cloud record
};
