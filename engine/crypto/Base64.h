#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace eng {

// Standard Base64 alphabet with '=' padding (RFC 4648 section 4).
class Base64 {
 public:
  static std::string Encode(std::span<const std::uint8_t> data);
  // Strict: refuses whitespace, other alphabets, missing or misplaced padding and
  // non-zero bits in the last character, so each byte string has exactly one text.
  static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace eng
