#pragma once
#include <string>

#include "engine/device/ITelephony.h"

namespace eng {

class FakeTelephony : public ITelephony {
public:
  std::string NetworkCountryIso() const override { return networkCountry; }

  std::string networkCountry = "us";
};

}  // namespace eng
