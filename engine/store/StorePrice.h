#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace eng {

// A listing's decimal price text ("0.99") in millionths, and the text a player sees.
class StorePrice {
 public:
  // Digits with at most six decimals; nothing for anything else (signs, exponents, spaces).
  static std::optional<std::int64_t> ParseMicros(const std::string& text);
  // Units and cents: "0.99".
  static std::string Decimal(std::int64_t micros);
  static std::string Display(std::int64_t micros, const std::string& currency);
};

}  // namespace eng
