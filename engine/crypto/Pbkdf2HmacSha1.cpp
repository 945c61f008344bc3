/*
 * Derives key bytes through OpenSSL's EVP_KDF interface, which takes its inputs as a parameter
 * array instead of function arguments. The algorithm is fetched, a context is made from it, and
 * one derive call reads the array and fills the output. Failures surface as exceptions, so a
 * returned buffer is always fully derived.
 */
#include "engine/crypto/Pbkdf2HmacSha1.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/kdf.h>
#include <openssl/params.h>

#include <memory>
#include <stdexcept>

namespace eng {
namespace {

using Kdf = std::unique_ptr<EVP_KDF, decltype(&EVP_KDF_free)>;
using KdfContext = std::unique_ptr<EVP_KDF_CTX, decltype(&EVP_KDF_CTX_free)>;

// OpenSSL's parameter structs take non-const pointers but only read through them.
void* Readable(const void* data) { return const_cast<void*>(data); }

}  // namespace

Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                     std::size_t length) {
  // Checked before the cast to unsigned below, where -1 would turn into an enormous round count.
  if (iterations < 1) throw std::invalid_argument("Pbkdf2HmacSha1: iterations must be at least 1");
  if (length == 0) throw std::invalid_argument("Pbkdf2HmacSha1: length must be at least 1");

  Kdf kdf(EVP_KDF_fetch(nullptr, OSSL_KDF_NAME_PBKDF2, nullptr), &EVP_KDF_free);
  // A failed fetch leaves the context null as well, so one check covers both steps.
  KdfContext context(kdf ? EVP_KDF_CTX_new(kdf.get()) : nullptr, &EVP_KDF_CTX_free);
  if (!context) {
    ERR_clear_error();
    throw std::runtime_error("Pbkdf2HmacSha1: PBKDF2 is not available in OpenSSL");
  }

  static const std::uint8_t kNoBytes = 0;  // OpenSSL wants a non-null pointer even for empty input
  // The parameter array stores pointers to these locals, not their values, so they must stay alive
  // until EVP_KDF_derive returns.
  std::uint64_t iterationCount = static_cast<std::uint64_t>(iterations);
  int legacyPkcs5 = 1;  // no SP 800-132 minimums: the stores use short salts, RFC 6070 uses 1 round
  char digest[] = "SHA1";
  const OSSL_PARAM params[] = {
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_PASSWORD,
                                        Readable(password.empty() ? &kNoBytes : static_cast<const void*>(password.data())),
                                        password.size()),
      OSSL_PARAM_construct_octet_string(OSSL_KDF_PARAM_SALT,
                                        Readable(salt.empty() ? &kNoBytes : salt.data()), salt.size()),
      OSSL_PARAM_construct_uint64(OSSL_KDF_PARAM_ITER, &iterationCount),
      OSSL_PARAM_construct_utf8_string(OSSL_KDF_PARAM_DIGEST, digest, 0),
      OSSL_PARAM_construct_int(OSSL_KDF_PARAM_PKCS5, &legacyPkcs5),
      OSSL_PARAM_construct_end(),
  };
  // SHA-1 yields 20 bytes per block and each block runs the full iteration count: 48 bytes take
  // three blocks, with the last cut to 8.
  Bytes out(length);
  if (EVP_KDF_derive(context.get(), out.data(), out.size(), params) != 1) {
    ERR_clear_error();
    throw std::runtime_error("Pbkdf2HmacSha1: OpenSSL refused the derivation");
  }
  return out;
}

}  // namespace eng
