/*
 * Asks the telephony service for the network's country on each call and logs the answer, keeping
 * no copy.
 */
#include "platform/DeviceLocale.h"

#include "engine/device/Device.h"
#include "engine/services/Log.h"

std::string DeviceLocale::GetCountry() { return GetCountryCode(false); }

std::string DeviceLocale::GetCountryCode(bool /*osDeep*/) {
  std::string code = eng::Device::Telephony().NetworkCountryIso();
  eng::Log::Info(eng::LogCategory::Service, "Country Code : " + code);
  return code;
}
