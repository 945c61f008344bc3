/*
 * Makes, derives and uses Ed25519 keys through OpenSSL, building the key object from its Base64
 * text on each call, so nothing is kept between calls. Key text passes strict Base64 decoding and
 * a length check before OpenSSL sees it. Smart pointers own the OpenSSL handles, which frees them
 * on the early returns and throws too. Failed key generation throws, while the other operations
 * report failure as nullopt or false.
 */
#include "engine/crypto/Ed25519.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/crypto/Base64.h"

namespace eng {

namespace {

// A deleter type, unlike a plain function pointer, lets the unique_ptr be built from nullptr
// alone, which MakeKey relies on for its early return.
struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextDeleter {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

// A 32-byte key is 44 Base64 characters ending in one '='; text that decodes to another size is
// refused.
std::optional<Bytes> RawKey(const std::string& text) {
  std::optional<Bytes> raw = Base64::Decode(text);
  if (!raw || raw->size() != Ed25519::kKeySize) return std::nullopt;
  return raw;
}

using RawKeyMaker = EVP_PKEY* (*)(int, ENGINE*, const unsigned char*, std::size_t);

// Shared path for both kinds of key: `make` decides whether the 32 bytes are taken as a private
// seed or a public key. The result is null when the text is malformed or OpenSSL refuses the
// bytes.
Key MakeKey(const std::string& text, RawKeyMaker make) {
  const std::optional<Bytes> raw = RawKey(text);
  if (!raw) return nullptr;
  Key key(make(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size()));
  if (!key) ERR_clear_error();
  return key;
}

Key PrivateKey(const std::string& text) { return MakeKey(text, &EVP_PKEY_new_raw_private_key); }
Key PublicKey(const std::string& text) { return MakeKey(text, &EVP_PKEY_new_raw_public_key); }

}  // namespace

std::string Ed25519::GeneratePrivateKey() {
  EVP_PKEY* made = nullptr;
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                      &EVP_PKEY_CTX_free);
  if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &made) != 1) {
    ERR_clear_error();
    throw std::runtime_error("Ed25519: OpenSSL could not make a key");
  }
  // Ownership is taken before the export, so the throw below does not leak the key.
  Key key(made);
  Bytes seed(kKeySize);
  // Goes in as the room in the buffer and comes back as the number of bytes written.
  std::size_t length = seed.size();
  if (EVP_PKEY_get_raw_private_key(key.get(), seed.data(), &length) != 1 || length != kKeySize) {
    ERR_clear_error();
    throw std::runtime_error("Ed25519: OpenSSL could not export a key");
  }
  return Base64::Encode(seed);
}

std::optional<std::string> Ed25519::PublicKeyOf(const std::string& privateKey) {
  const Key key = PrivateKey(privateKey);
  if (!key) return std::nullopt;
  Bytes raw(kKeySize);
  std::size_t length = raw.size();
  if (EVP_PKEY_get_raw_public_key(key.get(), raw.data(), &length) != 1 || length != kKeySize) {
    ERR_clear_error();
    return std::nullopt;
  }
  return Base64::Encode(raw);
}

std::optional<Bytes> Ed25519::Sign(const std::string& privateKey, std::span<const std::uint8_t> message) {
  const Key key = PrivateKey(privateKey);
  const Context context(EVP_MD_CTX_new());
  if (!key || !context) return std::nullopt;
  Bytes signature(kSignatureSize);
  std::size_t length = signature.size();
  // The digest argument stays null because Ed25519 does its own hashing. For the same reason the
  // whole message is passed in a single call, with no update steps.
  if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &length, message.data(), message.size()) != 1) {
    ERR_clear_error();
    return std::nullopt;
  }
  signature.resize(length);
  return signature;
}

bool Ed25519::Verify(const std::string& publicKey, std::span<const std::uint8_t> message,
                     std::span<const std::uint8_t> signature) {
  const Key key = PublicKey(publicKey);
  const Context context(EVP_MD_CTX_new());
  if (!key || !context || signature.size() != kSignatureSize) return false;
  // EVP_DigestVerify can return a negative value for errors other than a mismatch, so the result
  // is compared with 1; a plain truth test would accept such an error as a valid signature.
  const bool valid = EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                     EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(),
                                      message.size()) == 1;
  // Runs whatever the outcome, since a failed verification may leave an entry on the thread's
  // queue that a later OpenSSL caller would take for its own.
  ERR_clear_error();
  return valid;
}

}  // namespace eng
