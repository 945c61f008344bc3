/*
 * Keeps just the country of the given locale and returns it in lower case for the SIM and upper
 * case for the device.
 */
#include "engine/device/DesktopLocale.h"

#include "engine/device/CountryCase.h"

namespace eng {

DesktopLocale::DesktopLocale(const LocaleName& locale) : country_(locale.country) {}

std::string DesktopLocale::SimCountry() const { return CountryCase::Lower(country_); }

std::string DesktopLocale::DeviceCountry() const { return CountryCase::Upper(country_); }

}  // namespace eng
