#pragma once
#include <string>

namespace BaseFrame {

// The device-locale plug-in's country query.
class DeviceLocale {
 public:
  // The SIM card's country (lower case, or empty); with osDeep, the device locale's country.
  static std::string GetCountryCode(bool osDeep);
  static std::string GetCountry() { return GetCountryCode(false); }
};

}  // namespace BaseFrame
