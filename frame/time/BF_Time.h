#pragma once
#include <string>

#include "data/bundle/DateTime.h"

namespace BaseFrame {

// A stored last save time on the cheat-resistant clock, with an elapsed-time test
// ("BF_SaveTime" in BF_PlayerPrefs).
class BF_Time {
 public:
  static constexpr const char* _saveTimeName = "BF_SaveTime";

  static DateTime GetNowDateTime(bool isServerTime = false);
  static void SaveSaveTime();
  static std::string LoadSaveTime();
  // Seconds since the stored save time (compareTime 0), or what is left of a cool-down of compareTime
  // seconds; a missing or unreadable save time counts as none (0, logged).
  static double DoElapsedTime(double _CompareTime);
  static double DoElapsedTime(const DateTime& _time, double _coolTime);

  static inline DateTime nowDateTime;
  static inline std::string _saveTime;
};

}  // namespace BaseFrame
