#include "engine/formats/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
  std::string text;
  bool valid;
};

TEST(Utf8Test, AcceptsWellFormedAndRefusesMalformedText) {
  const Utf8Case cases[] = {
      {"", true},
      {"plain ascii", true},
      {std::string("nul\0inside", 10), true},
      {"\xC3\xA9", true},                  // U+00E9
      {"\xE2\x82\xAC", true},              // U+20AC
      {"\xF0\x9F\x90\x9F", true},          // U+1F41F, four bytes
      {"\xF4\x8F\xBF\xBF", true},          // U+10FFFF, the last code point
      {"\x80", false},                     // lone continuation byte
      {"\xC3", false},                     // truncated two-byte sequence
      {"\xE2\x82", false},                 // truncated three-byte sequence
      {"\xC0\xAF", false},                 // overlong '/'
      {"\xE0\x80\xAF", false},             // overlong three-byte form
      {"\xF0\x80\x80\xAF", false},         // overlong four-byte form
      {"\xED\xA0\x80", false},             // UTF-16 surrogate D800
      {"\xF4\x90\x80\x80", false},         // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", false},     // five-byte form
      {"\xC3\x28", false},                 // bad continuation
      {"ok\xFF", false},
  };
  for (const Utf8Case& c : cases) {
    EXPECT_EQ(eng::Utf8::IsValid(c.text), c.valid) << "case of " << c.text.size() << " bytes";
  }
}

}  // namespace
