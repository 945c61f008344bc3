/*
 * Creates the desktop implementation of each device service and hands it to eng::Device. The
 * device info is built on the data directory's path, so a directory given by the user has to be
 * set before this runs.
 */
#include "DesktopDevice.h"

#include <memory>

#include "engine/device/DesktopDeviceInfo.h"
#include "engine/device/DesktopLinkOpener.h"
#include "engine/device/DesktopLocale.h"
#include "engine/device/DesktopReachability.h"
#include "engine/device/DesktopTelephony.h"
#include "engine/device/DesktopVibrator.h"
#include "ToldDeviceInfo.h"
#include "engine/device/Device.h"
#include "engine/services/DataDirectory.h"

void InstallDesktopDevice(bool offline, const std::string& networkCountry, const std::string& deviceId) {
  auto info = std::make_shared<eng::DesktopDeviceInfo>(eng::DataDirectory::Path());
  // A told id wraps the desktop info instead of replacing it: language, country and screen size
  // still come from `info`.
  if (deviceId.empty()) eng::Device::SetInfo(info);
  else eng::Device::SetInfo(std::make_shared<ToldDeviceInfo>(info, deviceId));
  eng::Device::SetVibrator(std::make_shared<eng::DesktopVibrator>());
  // An empty country leaves the telephony service to its default construction.
  eng::Device::SetTelephony(networkCountry.empty()
                                ? std::make_shared<eng::DesktopTelephony>()
                                : std::make_shared<eng::DesktopTelephony>(eng::DesktopTelephony::WithCountry(networkCountry)));
  eng::Device::SetLocale(std::make_shared<eng::DesktopLocale>());
  eng::Device::SetLinkOpener(std::make_shared<eng::DesktopLinkOpener>());
  auto reachability = std::make_shared<eng::DesktopReachability>();
  reachability->SetOffline(offline);
  eng::Device::SetReachability(reachability);
}
