#pragma once
#include <string>

#include "engine/device/IDeviceInfo.h"

namespace eng {

class FakeDeviceInfo : public IDeviceInfo {
public:
  std::string Language() const override { return language; }
  std::string Country() const override { return country; }
  std::string UniqueId() const override { return uniqueId; }
  int ScreenWidth() const override { return width; }
  int ScreenHeight() const override { return height; }
  void SetScreenSize(int w, int h) override { width = w, height = h; }

  std::string language = "en";
  std::string country = "US";
  std::string uniqueId = "0123456789abcdef0123456789abcdef";
  int width = 720;
  int height = 1280;
};

}  // namespace eng
