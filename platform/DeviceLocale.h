#pragma once
#include <string>

// The phone network's country, asked of the telephony service. Not the device-locale plug-in's
// SIM query, which is BaseFrame::DeviceLocale.
class DeviceLocale {
 public:
  // Two lower-case letters, or empty when the network reports none; logs "Country Code : " and the code.
  static std::string GetCountry();
};
