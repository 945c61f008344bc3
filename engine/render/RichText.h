#pragma once
#include <string_view>
#include <vector>

#include "engine/render/TextSpan.h"

namespace eng {

// Colour tags: <color=#rrggbb> or <color=#rrggbbaa> ... </color>, nestable.
// A malformed tag stays as literal text; a stray </color> is dropped; an unclosed tag runs to the end.
class RichText {
 public:
  static std::vector<TextSpan> Parse(std::string_view text);
};

}  // namespace eng
