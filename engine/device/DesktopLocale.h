#pragma once
#include <string>

#include "engine/device/ILocale.h"
#include "engine/device/LocaleName.h"

namespace eng {

// A desktop has no SIM card: the locale's country stands in for both answers.
class DesktopLocale : public ILocale {
public:
  explicit DesktopLocale(const LocaleName& locale = LocaleName::FromEnvironment());

  std::string SimCountry() const override;
  std::string DeviceCountry() const override;

private:
  std::string country_;
};

}  // namespace eng
