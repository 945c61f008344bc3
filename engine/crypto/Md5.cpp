/*
 * Hashes the whole input in one OpenSSL call and spells the digest out in hex; the text overload
 * forwards its bytes unchanged.
 */
#include "engine/crypto/Md5.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace eng {

std::string Md5::Hex(std::span<const std::uint8_t> data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  if (EVP_Digest(data.data(), data.size(), digest, &digestLength, EVP_md5(), nullptr) != 1) {
    ERR_clear_error();
    throw std::runtime_error("Md5: OpenSSL refused to hash");
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digestLength * 2);
  for (unsigned int i = 0; i < digestLength; ++i) {
    // The high half of the byte comes first, so 0x3A becomes "3a" and 16 digest bytes become 32
    // digits.
    hex.push_back(kDigits[digest[i] >> 4]);
    hex.push_back(kDigits[digest[i] & 0x0F]);
  }
  return hex;
}

std::string Md5::Hex(std::string_view text) {
  return Hex(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace eng
