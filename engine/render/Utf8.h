#pragma once
#include <string>
#include <string_view>

namespace eng {

// UTF-8 helpers; malformed bytes decode to U+FFFD so outside text never breaks layout.
class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
  static void Append(std::string& out, char32_t codePoint);
  static std::string Encode(std::u32string_view text);
};

}  // namespace eng
