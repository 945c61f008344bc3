#pragma once
#include <string>

namespace BaseFrame {

// The device-locale plug-in's country query.
class DeviceLocale {
 public:
  // The SIM card's country; with osDeep, the device locale's country stands in when the SIM
  // names none. Empty when neither is known.
  static std::string GetCountryCode(bool osDeep);
  static std::string GetCountry() { return GetCountryCode(false); }
};

}  // namespace BaseFrame
