#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text forms of the typed store values: decimal integers, floats in the general form of
// up to 7 significant digits ("C" locale), bools as "True" or "False". Readers accept white space
// around numbers, a sign, either exponent letter and bools in any letter case.
class PrefsTextForm {
 public:
  static std::string Int(std::int64_t value) { return std::to_string(value); }
  static std::string ULong(std::uint64_t value) { return std::to_string(value); }
  static std::string Float(float value);
  static std::string Bool(bool value) { return value ? "True" : "False"; }

  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<std::int64_t> ParseLong(std::string_view text);
  static std::optional<std::uint64_t> ParseULong(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);
};
