#pragma once
#include <string>

// The phone network's country, asked of the telephony service. Not the device-locale plug-in's
// SIM query, which is BaseFrame::DeviceLocale.
class DeviceLocale {
 public:
  // Language codes of the two phone systems; nothing uses them.
  static constexpr const char* AndroidLocaleKr = "ko";
  static constexpr const char* AndroidLocaleJp = "ja";
  static constexpr const char* AndroidLocaleUs = "en";
  static constexpr const char* AndroidLocaleTw = "zh";
  static constexpr const char* AndroidLocaleTh = "th";
  static constexpr const char* iOSLocaleKo = "ko";
  static constexpr const char* iOSLocaleJa = "ja";
  static constexpr const char* iOSLocaleEn = "en";
  static constexpr const char* iOSLocaleZhHans = "zh-Hans";
  static constexpr const char* iOSLocaleZhHant = "zh-Hant";
  static constexpr const char* iOSLocaleTh = "th";
  enum class Country { KR, US, JP, CN, TW, TH, Unknow };
  enum class Language { KO, EN, JA, CN, TW, TH, Unknow };

  // Two lower-case letters, or empty when the network reports none; logs "Country Code : " and the code.
  static std::string GetCountry();
  // The same query as the phone's telephony service answers it; the flag changes nothing.
  static std::string GetCountryCode(bool osDeep);
};
