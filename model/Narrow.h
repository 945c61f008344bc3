#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Float-to-integer steps of the model's arithmetic. A float never goes straight to an unsigned
// type: it is truncated to a signed integer first (saturating, NaN as 0), then narrowed.
class Narrow {
 public:
  static std::int64_t Trunc(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kMax = 9.2e18;
    if (value >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kMax) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
  }
  static std::int32_t TruncToInt(double value) {
    const std::int64_t whole = Trunc(value);
    if (whole > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (whole < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
  }
  // The low 16 bits of the truncated value, as the 16-bit fields have always taken it.
  static std::uint16_t Low16(double value) { return static_cast<std::uint16_t>(TruncToInt(value)); }
  // Whole seconds for a 16- or 32-bit seconds field: saturating, so a long span never wraps short.
  template <class Unsigned>
  static Unsigned Seconds(double value) {
    const std::int64_t whole = Trunc(value);
    if (whole <= 0) return 0;
    constexpr auto kMaxField = static_cast<std::int64_t>(std::numeric_limits<Unsigned>::max());
    return static_cast<Unsigned>(whole > kMaxField ? kMaxField : whole);
  }
};
