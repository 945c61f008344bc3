#pragma once
#include <string>
#include <string_view>

// Texts another device sends about its player, made safe to show: a name is drawn as plain text
// and a country names a flag sprite, so neither may carry more than it should.
class MultiPeerText {
 public:
  static constexpr std::size_t kMaxNameLength = 13;   // characters kept whole
  static constexpr std::size_t kShortNameLength = 10; // characters kept before "..."
  static constexpr const char* kDefaultCountry = "aq";

  // Longer than 13 characters: the first 10 and "..."; control characters become spaces.
  static std::string ShortenName(std::string_view name);
  static bool IsAcceptedCountry(std::string_view country);
  // The country when accepted, else "aq".
  static std::string CheckedCountry(std::string_view country);
};
