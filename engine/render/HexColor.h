#pragma once
#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace eng {

// "#rrggbb" or "#rrggbbaa" (case-insensitive); anything else is nullopt.
class HexColor {
 public:
  static std::optional<Color> Parse(std::string_view text);
};

}  // namespace eng
