#include "engine/crypto/Md5.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

struct DigestCase {
  std::string message;
  std::string hex;
};

// The test suite of RFC 1321, appendix A.5.
TEST(Md5Test, MatchesRfc1321Suite) {
  const DigestCase cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const DigestCase& c : cases) EXPECT_EQ(eng::Md5::Hex(c.message), c.hex) << '"' << c.message << '"';
}

TEST(Md5Test, HashesBytesLikeTheSameText) {
  const std::string text("bytes\0with nul", 14);
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  EXPECT_EQ(eng::Md5::Hex(bytes), eng::Md5::Hex(text));
  EXPECT_NE(eng::Md5::Hex(text), eng::Md5::Hex(std::string("bytes")));
}

}  // namespace
