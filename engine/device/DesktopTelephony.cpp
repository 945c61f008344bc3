#include "engine/device/DesktopTelephony.h"

#include "engine/device/CountryCase.h"

namespace eng {

DesktopTelephony::DesktopTelephony(const LocaleName& locale) : country_(CountryCase::Lower(locale.country)) {}

DesktopTelephony DesktopTelephony::WithCountry(const std::string& country) {
  DesktopTelephony telephony;
  telephony.country_ = CountryCase::Lower(country);
  return telephony;
}

}  // namespace eng
