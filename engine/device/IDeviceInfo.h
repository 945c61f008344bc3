#pragma once
#include <string>

namespace eng {

class IDeviceInfo {
public:
  virtual ~IDeviceInfo() = default;

  virtual std::string Language() const = 0;  // "ko"; empty when the system names none
  virtual std::string Country() const = 0;   // "KR"; empty when the system names none
  // 32 lower-case hex digits, the same on every start of the game on this device.
  virtual std::string UniqueId() const = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // Overrides the size reported (the desktop one follows the window otherwise).
  virtual void SetScreenSize(int width, int height) = 0;
};

}  // namespace eng
