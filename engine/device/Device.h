#pragma once
#include <memory>

#include "engine/device/IDeviceInfo.h"
#include "engine/device/ILinkOpener.h"
#include "engine/device/ILocale.h"
#include "engine/device/IReachability.h"
#include "engine/device/ITelephony.h"
#include "engine/device/IVibrator.h"

namespace eng {

// The device services in use, set by the app (desktop ones) or by tests (fakes). Asking for one
// that was never set is a programming error and throws std::logic_error naming it.
class Device {
public:
  static IDeviceInfo& Info();
  static IVibrator& Vibrator();
  static ITelephony& Telephony();
  static ILocale& Locale();
  static ILinkOpener& LinkOpener();
  static IReachability& Reachability();

  static void SetInfo(std::shared_ptr<IDeviceInfo> service);
  static void SetVibrator(std::shared_ptr<IVibrator> service);
  static void SetTelephony(std::shared_ptr<ITelephony> service);
  static void SetLocale(std::shared_ptr<ILocale> service);
  static void SetLinkOpener(std::shared_ptr<ILinkOpener> service);
  static void SetReachability(std::shared_ptr<IReachability> service);

  // Forgets every service (between tests).
  static void Reset();
};

}  // namespace eng
