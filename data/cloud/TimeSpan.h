#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time in 100-nanosecond ticks, with the text form the cloud record keeps:
// "[d.]hh:mm:ss[.fffffff]" (days only when there are any, the fraction only when not zero).
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  static TimeSpan FromSeconds(double seconds);

  std::int64_t Ticks() const { return ticks_; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  std::int64_t TotalMilliseconds() const { return ticks_ / 10'000; }

  std::string ToText() const;
  // Nothing for a text not of that form, or a negative span.
  static std::optional<TimeSpan> Parse(std::string_view text);

  TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  bool operator==(const TimeSpan&) const = default;
  std::strong_ordering operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  std::int64_t ticks_ = 0;
};
