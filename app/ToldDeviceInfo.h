#pragma once
#include <memory>
#include <string>

#include "engine/device/IDeviceInfo.h"

// The desktop's device info with the unique id told on the command line, so that several game
// processes on one machine are several devices; nothing of it is stored.
class ToldDeviceInfo : public eng::IDeviceInfo {
 public:
  ToldDeviceInfo(std::shared_ptr<eng::IDeviceInfo> device, std::string uniqueId)
      : device_(std::move(device)), uniqueId_(std::move(uniqueId)) {}

  std::string Language() const override { return device_->Language(); }
  std::string Country() const override { return device_->Country(); }
  std::string UniqueId() const override { return uniqueId_; }
  int ScreenWidth() const override { return device_->ScreenWidth(); }
  int ScreenHeight() const override { return device_->ScreenHeight(); }
  void SetScreenSize(int width, int height) override { device_->SetScreenSize(width, height); }

 private:
  std::shared_ptr<eng::IDeviceInfo> device_;
  std::string uniqueId_;
};
