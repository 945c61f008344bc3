#include "engine/device/DesktopTelephony.h"

#include "engine/device/CountryCase.h"

namespace eng {

DesktopTelephony::DesktopTelephony(const LocaleName& locale) : country_(CountryCase::Lower(locale.country)) {}

}  // namespace eng
