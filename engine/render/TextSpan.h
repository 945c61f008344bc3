#pragma once
#include <optional>
#include <string>

#include "engine/math/Color.h"

namespace eng {

// A piece of text in one colour; no colour means the text's own colour.
struct TextSpan {
  std::string text;
  std::optional<Color> color;
  bool operator==(const TextSpan&) const = default;
};

}  // namespace eng
