/*
 * Turns price text into whole millionths and back into text with integers only, so no binary
 * fraction ever blurs a price.
 */
#include "engine/store/StorePrice.h"

#include <cstdio>
#include <regex>

namespace eng {

std::optional<std::int64_t> StorePrice::ParseMicros(const std::string& text) {
  static const std::regex kDecimal("([0-9]{1,9})(?:\\.([0-9]{1,6}))?");
  std::smatch parts;
  if (!std::regex_match(text, parts, kDecimal)) return std::nullopt;
  std::string fraction = parts[2].str();
  // Zeros go on the right: "0.5" gives "500000", hence 500000 micros, and a missing fraction
  // becomes six zeros.
  fraction.resize(6, '0');
  return std::stoll(parts[1].str()) * 1000000 + std::stoll(fraction);
}

std::string StorePrice::Decimal(std::int64_t micros) {
  char amount[32];
  // Anything below a cent is cut, not rounded: 1999999 gives "1.99".
  std::snprintf(amount, sizeof amount, "%lld.%02lld", static_cast<long long>(micros / 1000000),
                static_cast<long long>(micros % 1000000 / 10000));
  return amount;
}

std::string StorePrice::Display(std::int64_t micros, const std::string& currency) {
  if (currency == "USD") return "$" + Decimal(micros);
  return Decimal(micros) + " " + currency;
}

}  // namespace eng
