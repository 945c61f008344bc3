#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace eng {

// PBKDF2 with HMAC-SHA1 (RFC 8018). The password enters as its raw bytes.
// iterations < 1 or length 0 are programming errors and throw std::invalid_argument.
Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length);

}  // namespace eng
