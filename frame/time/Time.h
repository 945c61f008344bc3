#pragma once
#include <string>

#include "data/bundle/DateTime.h"

namespace BaseFrame {

// The twin of BF_Time over the encrypted store ("SaveTime" in EncryptedPlayerPrefs); the cloud
// load and the settings page read its now.
class Time {
 public:
  static constexpr const char* SAVE_TIME_KEY = "SaveTime";

  static DateTime GetNowDateTime(bool isServerTime = false);
  static void SaveSaveTime();
  static std::string LoadSaveTime();
  static double DoElapsedTime(double compareTime);
  static double DoElapsedTime(const DateTime& time, double coolTime);

  static inline DateTime _nowDateTime;
  static inline std::string _saveTime;
};

}  // namespace BaseFrame
