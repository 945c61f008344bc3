/*
 * Chooses between the SIM card and the device locale as source of the country.
 */
#include "frame/DeviceLocale.h"

#include "engine/device/Device.h"

namespace BaseFrame {

std::string DeviceLocale::GetCountryCode(bool osDeep) {
  const eng::ILocale& locale = eng::Device::Locale();
  return osDeep ? locale.DeviceCountry() : locale.SimCountry();
}

}  // namespace BaseFrame
