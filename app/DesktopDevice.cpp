#include "DesktopDevice.h"

#include <memory>

#include "engine/device/DesktopDeviceInfo.h"
#include "engine/device/DesktopLinkOpener.h"
#include "engine/device/DesktopLocale.h"
#include "engine/device/DesktopReachability.h"
#include "engine/device/DesktopTelephony.h"
#include "engine/device/DesktopVibrator.h"
#include "engine/device/Device.h"
#include "engine/services/DataDirectory.h"

void InstallDesktopDevice(bool offline) {
  eng::Device::SetInfo(std::make_shared<eng::DesktopDeviceInfo>(eng::DataDirectory::Path()));
  eng::Device::SetVibrator(std::make_shared<eng::DesktopVibrator>());
  eng::Device::SetTelephony(std::make_shared<eng::DesktopTelephony>());
  eng::Device::SetLocale(std::make_shared<eng::DesktopLocale>());
  eng::Device::SetLinkOpener(std::make_shared<eng::DesktopLinkOpener>());
  auto reachability = std::make_shared<eng::DesktopReachability>();
  reachability->SetOffline(offline);
  eng::Device::SetReachability(reachability);
}
