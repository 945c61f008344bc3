/*
 * Checks PBKDF2 with HMAC-SHA1 against published vectors and against properties that hold for any
 * input. The vectors pin exact bytes, while the other tests cover the prefix property, refused
 * parameters and empty input. Text is turned into bytes first, since the salt is passed as bytes
 * and the password as a string.
 */
#include "engine/crypto/Pbkdf2HmacSha1.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Works from the string's length and not from a terminator, so zero bytes inside a salt survive.
std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

struct DerivationCase {
  std::string password;
  std::string salt;
  int iterations;
  std::vector<std::uint8_t> expected;
};

// RFC 6070 section 2; the 16 777 216-round case is left out to keep the suite fast.
TEST(Pbkdf2HmacSha1Test, MatchesRfc6070Vectors) {
  // The expected bytes also set the requested length. 25 bytes need a second SHA-1 block of 20
  // bytes, and 16 bytes cut the first one short. The strings with a zero byte are given explicit
  // lengths, as they would otherwise end at that byte.
  const DerivationCase cases[] = {
      {"password", "salt", 1,
       {0x0c, 0x60, 0xc8, 0x0f, 0x96, 0x1f, 0x0e, 0x71, 0xf3, 0xa9,
        0xb5, 0x24, 0xaf, 0x60, 0x12, 0x06, 0x2f, 0xe0, 0x37, 0xa6}},
      {"password", "salt", 2,
       {0xea, 0x6c, 0x01, 0x4d, 0xc7, 0x2d, 0x6f, 0x8c, 0xcd, 0x1e,
        0xd9, 0x2a, 0xce, 0x1d, 0x41, 0xf0, 0xd8, 0xde, 0x89, 0x57}},
      {"password", "salt", 4096,
       {0x4b, 0x00, 0x79, 0x01, 0xb7, 0x65, 0x48, 0x9a, 0xbe, 0xad,
        0x49, 0xd9, 0x26, 0xf7, 0x21, 0xd0, 0x65, 0xa4, 0x29, 0xc1}},
      {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
       {0x3d, 0x2e, 0xec, 0x4f, 0xe4, 0x1c, 0x84, 0x9b, 0x80, 0xc8, 0xd8, 0x36, 0x62,
        0xc0, 0xe4, 0x4a, 0x8b, 0x29, 0x1a, 0x96, 0x4c, 0xf2, 0xf0, 0x70, 0x38}},
      {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096,
       {0x56, 0xfa, 0x6a, 0xa7, 0x55, 0x48, 0x09, 0x9d, 0xcc, 0x37, 0xd7, 0xf0, 0x34, 0x25, 0xe0, 0xc3}},
  };
  for (const DerivationCase& c : cases) {
    EXPECT_EQ(eng::Pbkdf2HmacSha1(c.password, BytesOf(c.salt), c.iterations, c.expected.size()), c.expected)
        << c.password.size() << "-byte password, " << c.iterations << " rounds";
  }
}

// The stores take a key and then an IV from one derivation, so a longer output must
// start with the shorter one.
TEST(Pbkdf2HmacSha1Test, LongerOutputExtendsShorterOne) {
  const auto salt = BytesOf("8bytesal");
  const auto key = eng::Pbkdf2HmacSha1("some password", salt, 1000, 32);
  // Blocks are derived independently in order, so 32 bytes take two blocks, 48 take three, and the
  // first 32 bytes agree.
  const auto keyAndIv = eng::Pbkdf2HmacSha1("some password", salt, 1000, 48);
  ASSERT_EQ(keyAndIv.size(), 48u);
  EXPECT_TRUE(std::equal(key.begin(), key.end(), keyAndIv.begin()));
}

TEST(Pbkdf2HmacSha1Test, RefusesNonsenseParameters) {
  const auto salt = BytesOf("salt");
  EXPECT_THROW(eng::Pbkdf2HmacSha1("password", salt, 0, 20), std::invalid_argument);
  EXPECT_THROW(eng::Pbkdf2HmacSha1("password", salt, -5, 20), std::invalid_argument);
  EXPECT_THROW(eng::Pbkdf2HmacSha1("password", salt, 1, 0), std::invalid_argument);
}

TEST(Pbkdf2HmacSha1Test, AcceptsEmptyPasswordAndSalt) {
  EXPECT_EQ(eng::Pbkdf2HmacSha1("", {}, 1, 20).size(), 20u);
  EXPECT_NE(eng::Pbkdf2HmacSha1("", {}, 1, 20), eng::Pbkdf2HmacSha1("x", {}, 1, 20));
}

}  // namespace
