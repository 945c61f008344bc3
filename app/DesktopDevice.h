#pragma once

// Puts the desktop's device services in place: device info, vibrator (none), telephony,
// locale, link opener and network reachability (forced off by --offline).
void InstallDesktopDevice(bool offline);
