#pragma once
#include <string>
#include <string_view>

namespace eng {

// UTF-8 checks and conversions. Decoding turns malformed bytes into U+FFFD, so outside text never
// breaks layout; IsValid is for formats that must refuse such text instead.
class Utf8 {
 public:
  // Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
  static bool IsValid(std::string_view text);
  static std::u32string Decode(std::string_view text);
  static void Append(std::string& out, char32_t codePoint);
  static std::string Encode(std::u32string_view text);
};

}  // namespace eng
