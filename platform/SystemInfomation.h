#pragma once
#include <string>

#include "platform/SystemLanguage.h"

// What the device tells about itself.
class SystemInfomation {
 public:
  // From the device's language code, and for Chinese its country (TW, HK, MO: traditional script).
  static SystemLanguage Language();
  static SystemLanguage LanguageOf(const std::string& languageCode, const std::string& country);
};
