#pragma once
#include <string>

#include "platform/RuntimePlatform.h"
#include "platform/SystemLanguage.h"

// What the device tells about itself.
class SystemInfomation {
 public:
  static constexpr std::size_t kUserIdLength = 12;

  // The local player id of the device: the last 12 characters of its identifier, upper-cased.
  static std::string USER_ID();
  static std::string UserIdOf(const std::string& deviceIdentifier);
  // The device's identifier as the device reports it.
  static std::string UDID();
  // From the device's language code, and for Chinese its country (TW, HK, MO: traditional script).
  static SystemLanguage Language();
  static SystemLanguage LanguageOf(const std::string& languageCode, const std::string& country);
  static bool IsLanguage(SystemLanguage language) { return Language() == language; }

  static RuntimePlatform Platform() { return RuntimePlatform::LinuxPlayer; }
  static bool IsAndroid() { return Platform() == RuntimePlatform::Android; }
  static bool IsIPhone() { return Platform() == RuntimePlatform::IPhonePlayer; }
  static bool IsPhone() { return IsAndroid() || IsIPhone(); }

  static std::string OSName();
  static std::string ProcessorType();
  static int SystemMemorySize();    // megabytes
  static int GraphicsMemorySize();  // megabytes; 0: the software renderer has none of its own
  static int ShaderLevel();         // 0: no shaders
  static bool FlagShadow() { return false; }
  static std::string EngineVersion();
  // Blanks replaced by "_".
  static std::string DeviceModel();
};
