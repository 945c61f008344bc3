#pragma once
#include <string>

#include "engine/device/ILocale.h"

namespace eng {

class FakeLocale : public ILocale {
public:
  std::string SimCountry() const override { return simCountry; }
  std::string DeviceCountry() const override { return deviceCountry; }

  std::string simCountry = "us";
  std::string deviceCountry = "US";
};

}  // namespace eng
