#pragma once
#include <string_view>

// The encrypted preference store the frame reads its settings from (only the typed accessors the
// frame uses; the data layer brings the encrypted scheme behind them).
class EncryptedPlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static bool HasKey(std::string_view key);
};
