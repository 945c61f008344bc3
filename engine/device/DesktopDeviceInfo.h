#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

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
  // The window's size as the engine's screen has it, unless a size was told.
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  void SetScreenSize(int width, int height) override;

  static bool IsWellFormedId(const std::string& id);

private:
  static std::string LoadOrCreateId(const std::filesystem::path& dataDir);
  static std::string NewId();
  static bool Store(const std::filesystem::path& file, const std::string& id, std::string& error);

  LocaleName locale_;
  std::string uniqueId_;
  std::optional<std::pair<int, int>> toldSize_;
};

}  // namespace eng
