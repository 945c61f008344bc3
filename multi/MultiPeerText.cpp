/*
 * Shortens names and checks country codes that come from other players.
 */
#include "multi/MultiPeerText.h"

#include "engine/formats/Utf8.h"

std::string MultiPeerText::ShortenName(std::string_view name) {
  // Decoded to whole characters first, so the cut below cannot split a multi-byte UTF-8 sequence.
  std::u32string characters = eng::Utf8::Decode(name);
  for (char32_t& c : characters)
    if (c < 0x20 || c == 0x7f) c = U' ';
  // A name of exactly kMaxNameLength characters stays whole; a longer one keeps its first
  // kShortNameLength and gains three dots.
  if (characters.size() > kMaxNameLength) {
    characters.resize(kShortNameLength);
    characters += U"...";
  }
  return eng::Utf8::Encode(characters);
}

bool MultiPeerText::IsAcceptedCountry(std::string_view country) {
  if (country.empty()) return true;
  return country.size() == 2 && country[0] >= 'a' && country[0] <= 'z' && country[1] >= 'a' && country[1] <= 'z';
}

std::string MultiPeerText::CheckedCountry(std::string_view country) {
  return IsAcceptedCountry(country) ? std::string(country) : std::string(kDefaultCountry);
}
