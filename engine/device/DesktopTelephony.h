#pragma once
#include "engine/device/ITelephony.h"
#include "engine/device/LocaleName.h"

namespace eng {

// No phone network on a desktop: the locale's country stands in for it, unless the user names one
// (the --country option), so the flows that depend on the network's country can be seen.
class DesktopTelephony : public ITelephony {
public:
  explicit DesktopTelephony(const LocaleName& locale = LocaleName::FromEnvironment());
  // A two-letter code in either case; reported in lower case, as phones do.
  static DesktopTelephony WithCountry(const std::string& country);

  std::string NetworkCountryIso() const override { return country_; }

private:
  std::string country_;
};

}  // namespace eng
