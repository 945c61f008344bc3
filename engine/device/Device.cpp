#include "engine/device/Device.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace eng {

namespace {

struct Services {
  std::shared_ptr<IDeviceInfo> info;
  std::shared_ptr<IVibrator> vibrator;
  std::shared_ptr<ITelephony> telephony;
  std::shared_ptr<ILocale> locale;
  std::shared_ptr<ILinkOpener> linkOpener;
  std::shared_ptr<IReachability> reachability;
};

Services& Current() {
  static Services services;
  return services;
}

template <typename T>
T& Require(const std::shared_ptr<T>& service, const char* name) {
  if (!service) throw std::logic_error(std::string("Device::") + name + " was asked for before Device::Set" + name);
  return *service;
}

}  // namespace

IDeviceInfo& Device::Info() { return Require(Current().info, "Info"); }
IVibrator& Device::Vibrator() { return Require(Current().vibrator, "Vibrator"); }
ITelephony& Device::Telephony() { return Require(Current().telephony, "Telephony"); }
ILocale& Device::Locale() { return Require(Current().locale, "Locale"); }
ILinkOpener& Device::LinkOpener() { return Require(Current().linkOpener, "LinkOpener"); }
IReachability& Device::Reachability() { return Require(Current().reachability, "Reachability"); }

void Device::SetInfo(std::shared_ptr<IDeviceInfo> service) { Current().info = std::move(service); }
void Device::SetVibrator(std::shared_ptr<IVibrator> service) { Current().vibrator = std::move(service); }
void Device::SetTelephony(std::shared_ptr<ITelephony> service) { Current().telephony = std::move(service); }
void Device::SetLocale(std::shared_ptr<ILocale> service) { Current().locale = std::move(service); }
void Device::SetLinkOpener(std::shared_ptr<ILinkOpener> service) { Current().linkOpener = std::move(service); }
void Device::SetReachability(std::shared_ptr<IReachability> service) { Current().reachability = std::move(service); }

void Device::Reset() { Current() = Services{}; }

}  // namespace eng
