#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/crypto/Bytes.h"

namespace eng {

// AES-256 in CBC mode with PKCS7 padding. CBC carries no integrity check: a wrong
// key is caught only when the padding comes out malformed, so callers that must
// tell a wrong key apart (about 1 in 256 wrong keys still pads cleanly) add their
// own digest to the plaintext.
class Aes256Cbc {
 public:
  using Key = std::array<std::uint8_t, 32>;
  using Iv = std::array<std::uint8_t, 16>;

  static Bytes Encrypt(const Key& key, const Iv& iv, std::span<const std::uint8_t> plaintext);
  // Empty, not block-sized, badly padded or undecryptable input gives nullopt.
  static std::optional<Bytes> Decrypt(const Key& key, const Iv& iv,
                                      std::span<const std::uint8_t> ciphertext);
};

}  // namespace eng
