#pragma once
#include <string>

// Android build data of the device; nothing fills or reads it.
struct DeviceInfo {
  std::string CODENAME;
  std::string INCREMENTAL;
  std::string RELEASE;
  int SDK = 0;
};
