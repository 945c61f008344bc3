#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/crypto/Bytes.h"

namespace eng {

// Ed25519 signatures through OpenSSL. Keys travel as the Base64 text of their raw
// 32 bytes (the private key is its seed), so either fits in a setting.
class Ed25519 {
 public:
  static constexpr std::size_t kKeySize = 32;
  static constexpr std::size_t kSignatureSize = 64;

  // A fresh private key from OpenSSL's generator.
  static std::string GeneratePrivateKey();
  // The public key of a private key; nothing when the text is not a key.
  static std::optional<std::string> PublicKeyOf(const std::string& privateKey);
  // The signature of `message`; nothing when the text is not a private key.
  static std::optional<Bytes> Sign(const std::string& privateKey, std::span<const std::uint8_t> message);
  // False for a bad key, a bad signature or any other failure; never throws.
  static bool Verify(const std::string& publicKey, std::span<const std::uint8_t> message,
                     std::span<const std::uint8_t> signature);
};

}  // namespace eng
