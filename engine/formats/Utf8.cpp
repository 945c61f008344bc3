#include "engine/formats/Utf8.h"

#include <cstdint>

namespace eng {
namespace {

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Length of the sequence that starts with lead, with the allowed range of its
// second byte (RFC 3629 table), or 0 for a byte that cannot start one.
std::size_t SequenceLength(std::uint8_t lead, std::uint8_t& secondMin, std::uint8_t& secondMax) {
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

}  // namespace eng
