#include "engine/crypto/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

struct EncodingCase {
  std::string data;
  std::string text;
};

// RFC 4648 section 10.
TEST(Base64Test, MatchesRfc4648Vectors) {
  const EncodingCase cases[] = {
      {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},          {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const EncodingCase& c : cases) {
    EXPECT_EQ(eng::Base64::Encode(BytesOf(c.data)), c.text);
    EXPECT_EQ(eng::Base64::Decode(c.text), BytesOf(c.data)) << c.text;
  }
}

TEST(Base64Test, RoundTripsEveryByteValueAndLongInput) {
  std::vector<std::uint8_t> data;
  std::uint32_t state = 12345;
  for (int i = 0; i < 200001; ++i) {  // crosses the chunk size of both directions, odd length
    state = state * 1103515245u + 12345u;
    data.push_back(static_cast<std::uint8_t>(state >> 16));
  }
  for (int b = 0; b < 256; ++b) data.push_back(static_cast<std::uint8_t>(b));
  const std::string text = eng::Base64::Encode(data);
  EXPECT_EQ(text.size(), (data.size() + 2) / 3 * 4);
  EXPECT_EQ(eng::Base64::Decode(text), data);
}

TEST(Base64Test, RefusesMalformedText) {
  const std::string bad[] = {
      "Zg",          // missing padding
      "Zg=",         // short padding
      "Z===",        // three pad characters
      "====",        // padding only
      "=Zm9",        // padding in front
      "Zg==Zg==",    // padding in the middle
      "Zm9v\n",      // line break
      "Zm9 v",       // space
      "Zm9v ",       // trailing space
      "Zm-v",        // URL-safe alphabet
      "Zm_v",
      "Zm9*",
      std::string("Zm\0v", 4),
      "Zh==",        // bits set past the last byte
      "Zm9=",
      "\xC3\xA9\xC3\xA9",
  };
  for (const std::string& text : bad) EXPECT_EQ(eng::Base64::Decode(text), std::nullopt) << text;
}

}  // namespace
