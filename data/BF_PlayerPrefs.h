#pragma once
#include <string>
#include <string_view>

// The framework's encrypted preference store (only the accessors the frame uses).
class BF_PlayerPrefs {
 public:
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
};
