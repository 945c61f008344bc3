#include "frame/localization/DeviceLocale.h"

#include "engine/device/Device.h"

namespace BaseFrame {

std::string DeviceLocale::GetCountryCode(bool osDeep) {
  const eng::ILocale& locale = eng::Device::Locale();
  // The plug-in is asked for both, whichever is used.
  std::string simCountry = locale.SimCountry();
  std::string deviceCountry = locale.DeviceCountry();
  if (osDeep && simCountry.empty()) return deviceCountry;
  return simCountry;
}

}  // namespace BaseFrame
