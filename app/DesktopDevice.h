#pragma once
#include <string>

// Puts the desktop's device services in place: device info, vibrator (none), telephony,
// locale, link opener and network reachability (forced off by --offline). A network country
// (--country) replaces the locale's for the telephony service; a device id (--device-id) the
// one kept in the data directory.
void InstallDesktopDevice(bool offline, const std::string& networkCountry, const std::string& deviceId = {});
