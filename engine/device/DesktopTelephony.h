#pragma once
#include "engine/device/ITelephony.h"
#include "engine/device/LocaleName.h"

namespace eng {

// No phone network on a desktop: the locale's country stands in for it.
class DesktopTelephony : public ITelephony {
public:
  explicit DesktopTelephony(const LocaleName& locale = LocaleName::FromEnvironment());

  std::string NetworkCountryIso() const override { return country_; }

private:
  std::string country_;
};

}  // namespace eng
