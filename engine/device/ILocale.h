#pragma once
#include <string>

namespace eng {

class ILocale {
public:
  virtual ~ILocale() = default;

  virtual std::string SimCountry() const = 0;     // the SIM card's country, lower case ("kr"), or empty
  virtual std::string DeviceCountry() const = 0;  // the device locale's country, upper case ("KR"), or empty
};

}  // namespace eng
