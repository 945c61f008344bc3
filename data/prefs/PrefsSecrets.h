#pragma once
#include <string_view>

// The two passwords and the salt of the encrypted stores are build settings
// (cmake/Secrets.cmake). These fallbacks equal the committed defaults, so a build
// without the settings still reads what others wrote. Never log them.
#ifndef TARNWICK_PREFS_KEY_SALT_PASSWORD
#define TARNWICK_PREFS_KEY_SALT_PASSWORD "105be3acf71c8c2e892c51bfb015ec2e"
#endif
#ifndef TARNWICK_PREFS_CIPHER_PASSWORD
#define TARNWICK_PREFS_CIPHER_PASSWORD "2256357ad14d3a37b95c6e96a6ee8bcc"
#endif
#ifndef TARNWICK_PREFS_SALT_HEX
#define TARNWICK_PREFS_SALT_HEX "c86a248ec9ff20d5"
#endif

namespace prefs_secrets {

constexpr bool IsLowerHex(std::string_view text, std::size_t length) {
  if (text.size() != length) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

inline constexpr std::string_view kKeySaltPassword = TARNWICK_PREFS_KEY_SALT_PASSWORD;
inline constexpr std::string_view kCipherPassword = TARNWICK_PREFS_CIPHER_PASSWORD;
inline constexpr std::string_view kSaltHex = TARNWICK_PREFS_SALT_HEX;

static_assert(IsLowerHex(kKeySaltPassword, 32), "TARNWICK_PREFS_KEY_SALT_PASSWORD: 32 lowercase hex characters");
static_assert(IsLowerHex(kCipherPassword, 32), "TARNWICK_PREFS_CIPHER_PASSWORD: 32 lowercase hex characters");
static_assert(IsLowerHex(kSaltHex, 16), "TARNWICK_PREFS_SALT_HEX: 16 lowercase hex characters");

}  // namespace prefs_secrets
