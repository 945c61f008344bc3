#pragma once
#include <filesystem>
#include <string>

#include "engine/device/IDeviceInfo.h"
#include "engine/device/LocaleName.h"

namespace eng {

// Language and country from the locale environment; the unique id is made once and kept in
// <dataDir>/device_id, since the guest's saved data is named after it.
class DesktopDeviceInfo : public IDeviceInfo {
public:
  explicit DesktopDeviceInfo(const std::filesystem::path& dataDir, LocaleName locale = LocaleName::FromEnvironment());

  std::string Language() const override { return locale_.language; }
  std::string Country() const override { return locale_.country; }
  std::string UniqueId() const override { return uniqueId_; }
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  void SetScreenSize(int width, int height) override;

  static bool IsWellFormedId(const std::string& id);

private:
  static std::string LoadOrCreateId(const std::filesystem::path& dataDir);
  static std::string NewId();
  static bool Store(const std::filesystem::path& file, const std::string& id, std::string& error);

  LocaleName locale_;
  std::string uniqueId_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace eng
