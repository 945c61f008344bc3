#pragma once
#include <cstdint>

namespace eng {

// One 8-bit pixel with straight alpha.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba&) const = default;
};

}  // namespace eng
