#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// A POSIX locale name split into its language and country: "ko_KR.UTF-8" -> "ko", "KR".
// Parts that are not well formed come out empty ("C", "POSIX", "en_419" has no country).
struct LocaleName {
  std::string language;  // ISO 639, lower case
  std::string country;   // ISO 3166 alpha-2, upper case

  using Lookup = std::function<std::optional<std::string>(const char* variable)>;

  static LocaleName Parse(std::string_view text);
  // The first non-empty of LC_ALL, LC_MESSAGES and LANG, as the C library orders them.
  static LocaleName FromEnvironment(const Lookup& lookup = ProcessEnvironment);
  static std::optional<std::string> ProcessEnvironment(const char* variable);

  bool operator==(const LocaleName&) const = default;
};

}  // namespace eng
