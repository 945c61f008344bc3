/*
 * Checks signing and verification against a published vector, then against altered input. Keys
 * travel as Base64 text while messages and signatures are raw bytes, so the signature is encoded
 * before it is compared. Failure shows as an empty optional from signing and key derivation, and
 * as false from verification.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/Base64.h"
#include "engine/crypto/Ed25519.h"

namespace {

using eng::Bytes;
using eng::Ed25519;

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

// RFC 8032 section 7.1, test 2: a one-byte message.
constexpr const char* kRfcSeed = "TM0Imyj/ltqdtsNG7BFOD1uKMZ81q6Yk2oz27U+4pvs=";
constexpr const char* kRfcPublic = "PUAXw+hDiVqStwqnTRt+vJyYLM8uxJaMwM1V8Sr0Zgw=";
constexpr const char* kRfcSignature =
    "kqAJqfDUyrhyDoILX2QlQKKye1QWUD+Ps3YiI+vbadoIWsHkPhWZbkWPNhPQ8R2MOHsurrQwKu6wDSkWErsMAA==";

TEST(Ed25519Test, MatchesTheStandardsVectors) {
  EXPECT_EQ(Ed25519::PublicKeyOf(kRfcSeed), kRfcPublic);
  const Bytes message = {0x72};
  // Ed25519 signatures are deterministic: the same seed and message give the same bytes, so an
  // exact comparison works.
  const std::optional<Bytes> signature = Ed25519::Sign(kRfcSeed, message);
  ASSERT_TRUE(signature);
  EXPECT_EQ(eng::Base64::Encode(*signature), kRfcSignature);
  EXPECT_TRUE(Ed25519::Verify(kRfcPublic, message, *signature));
}

TEST(Ed25519Test, RefusesEveryChangeAndEveryBadKey) {
  const std::string key = Ed25519::GeneratePrivateKey();
  const std::string publicKey = *Ed25519::PublicKeyOf(key);
  const Bytes message = Of("a receipt");
  Bytes signature = *Ed25519::Sign(key, message);
  ASSERT_TRUE(Ed25519::Verify(publicKey, message, signature));

  // The untouched combination passed just above, so a refusal here comes from the one thing that
  // was changed.
  EXPECT_FALSE(Ed25519::Verify(publicKey, Of("a receipt!"), signature));
  EXPECT_FALSE(Ed25519::Verify(*Ed25519::PublicKeyOf(Ed25519::GeneratePrivateKey()), message, signature));
  EXPECT_FALSE(Ed25519::Verify("not base64", message, signature));
  // Valid Base64, but it decodes to five bytes where a public key has 32.
  EXPECT_FALSE(Ed25519::Verify(eng::Base64::Encode(Of("short")), message, signature));
  EXPECT_FALSE(Ed25519::Verify(publicKey, message, Bytes(signature.begin(), signature.end() - 1)));
  signature[10] ^= 1;
  EXPECT_FALSE(Ed25519::Verify(publicKey, message, signature));
  EXPECT_FALSE(Ed25519::Sign("not a key", message));
  EXPECT_FALSE(Ed25519::PublicKeyOf(""));
}

}  // namespace
