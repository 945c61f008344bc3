/*
 * Checks, decodes and encodes UTF-8. IsValid stops at the first bad sequence, using the range
 * allowed for the byte after the lead. Decode instead builds the code point and then tests it,
 * putting a replacement character for a bad byte and going on, so it has no failure result.
 */
#include "engine/formats/Utf8.h"

#include <cstdint>

namespace eng {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence that starts with lead, with the allowed range of its
// second byte (RFC 3629 table), or 0 for a byte that cannot start one.
std::size_t SequenceLength(std::uint8_t lead, std::uint8_t& secondMin, std::uint8_t& secondMax) {
  // The narrower ranges below rule out bad values early: E0 and F0 raise the minimum against
  // overlong forms, ED stops before the surrogates at U+D800, and F4 stops at U+10FFFF.
  secondMin = 0x80;
  secondMax = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead == 0xE0) { secondMin = 0xA0; return 3; }
  if (lead == 0xED) { secondMax = 0x9F; return 3; }
  if (lead >= 0xE1 && lead <= 0xEF) return 3;
  if (lead == 0xF0) { secondMin = 0x90; return 4; }
  if (lead == 0xF4) { secondMax = 0x8F; return 4; }
  if (lead >= 0xF1 && lead <= 0xF3) return 4;
  return 0;
}

}  // namespace

bool Utf8::IsValid(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::uint8_t secondMin = 0;
    std::uint8_t secondMax = 0;
    const std::size_t length = SequenceLength(static_cast<std::uint8_t>(text[i]), secondMin, secondMax);
    // Compares with the bytes that are left, so a sequence cut off by the end is refused before it
    // is read.
    if (length == 0 || length > text.size() - i) return false;
    if (length > 1) {
      const auto second = static_cast<std::uint8_t>(text[i + 1]);
      if (second < secondMin || second > secondMax) return false;
      for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(static_cast<std::uint8_t>(text[i + k]))) return false;
      }
    }
    i += length;
  }
  return true;
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead. E2 82 AC starts with 2, grows to 0x82 and ends
    // as 0x20AC.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      unsigned char c = static_cast<unsigned char>(text[i + k]);
      if (!IsContinuation(c)) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest code point for each length, with the length as index. C0 80 decodes to 0, which is
    // below 0x80 and so overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(kReplacement);
      // Skips one byte only, so a good character right after a broken lead is still found.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += length;
  }
  return out;
}

// Uses the shortest form for the value: U+20AC is below 0x10000 and becomes E2 82 AC.
void Utf8::Append(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Utf8::Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) Append(out, cp);
  return out;
}

}  // namespace eng
