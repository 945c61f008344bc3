#pragma once
#include <cstdint>

// A colour of four bytes, as the framework stores keep it.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};
