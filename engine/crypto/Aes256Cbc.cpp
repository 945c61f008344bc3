/*
 * Runs AES-256-CBC through OpenSSL's EVP interface, with a fresh context for each call, so calls
 * share no state. Both directions go through init, update and final in that order, write into a
 * buffer one block larger than the input, and trim it to the two lengths reported. A refused
 * encryption throws, while a refused decryption gives nullopt.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace eng {
namespace {

constexpr std::size_t kBlockSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherContext NewContext() {
  CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  if (!context) throw std::bad_alloc();
  return context;
}

}  // namespace

Bytes Aes256Cbc::Encrypt(const Key& key, const Iv& iv, std::span<const std::uint8_t> plaintext) {
  // The length goes to OpenSSL as an int; the one-block margin keeps the padded size within an int
  // as well.
  if (plaintext.size() > INT_MAX - kBlockSize) throw std::length_error("Aes256Cbc: plaintext too long");
  CipherContext context = NewContext();
  // PKCS7 adds 1 to 16 bytes, even to block-sized input: 5 bytes become 16, and 16 become 32.
  Bytes out(plaintext.size() + kBlockSize);
  int written = 0;
  int finalWritten = 0;
  const bool ok =
      EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
      EVP_EncryptUpdate(context.get(), out.data(), &written, plaintext.data(),
                        static_cast<int>(plaintext.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), out.data() + written, &finalWritten) == 1;
  if (!ok) {
    ERR_clear_error();
    throw std::runtime_error("Aes256Cbc: OpenSSL refused to encrypt");
  }
  out.resize(static_cast<std::size_t>(written + finalWritten));
  return out;
}

std::optional<Bytes> Aes256Cbc::Decrypt(const Key& key, const Iv& iv,
                                        std::span<const std::uint8_t> ciphertext) {
  // Padded ciphertext has at least one block and no partial ones, so 0 or 20 bytes are refused
  // before OpenSSL is involved.
  if (ciphertext.empty() || ciphertext.size() % kBlockSize != 0 || ciphertext.size() > INT_MAX) {
    return std::nullopt;
  }
  CipherContext context = NewContext();
  Bytes out(ciphertext.size() + kBlockSize);
  int written = 0;
  int finalWritten = 0;
  const bool ok =
      EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data()) == 1 &&
      EVP_DecryptUpdate(context.get(), out.data(), &written, ciphertext.data(),
                        static_cast<int>(ciphertext.size())) == 1 &&
      EVP_DecryptFinal_ex(context.get(), out.data() + written, &finalWritten) == 1;
  if (!ok) {
    // A bad pad leaves an error on OpenSSL's thread queue; don't let it leak into later calls.
    ERR_clear_error();
    return std::nullopt;
  }
  out.resize(static_cast<std::size_t>(written + finalWritten));
  return out;
}

}  // namespace eng
