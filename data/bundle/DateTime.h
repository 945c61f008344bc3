#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

// A calendar date and time as the saves keep it: 100-nanosecond ticks since
// 0001-01-01 00:00:00 and whether they are local, UTC or of no stated kind.
// The default value is the zero date (unspecified kind).
class DateTime {
 public:
  enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  // Nothing when the ticks lie outside years 1 to 9999.
  static std::optional<DateTime> FromTicks(std::int64_t ticks, Kind kind);
  // The zero date for seconds outside years 1 to 9999 or NaN.
  static DateTime FromUnixSeconds(double seconds, Kind kind);
  static DateTime FromCivil(int year, int month, int day, int hour, int minute, int second, Kind kind);
  // Local time of the engine clock.
  static DateTime Now();
  static DateTime UtcNow();
  // Local time of the cheat-resistant clock, which every end time and fresh date text uses.
  static DateTime UnbiasedNow();
  // A local time point of the engine clock (local wall time on the UTC axis).
  static DateTime FromLocalTimePoint(eng::TimePoint local);

  std::int64_t Ticks() const { return ticks_; }
  Kind kind() const { return kind_; }
  // Stops at the first and the last representable tick; NaN leaves the date as it is.
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(const DateTime& earlier) const;

  // The 64-bit date code of the plain end-time entries: local values are stored as their
  // UTC instant with bit 63 set, UTC values with bit 62 set, others as their own ticks.
  std::int64_t ToBinary() const;
  static std::optional<DateTime> FromBinary(std::int64_t code);

  // ISO 8601 as the JSON form writes it: fractions only when present, "+09:00" for
  // local values, "Z" for UTC, nothing for unspecified ones.
  std::string ToIso8601() const;
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  // The one text form of the saved date texts: "MM/dd/yyyy HH:mm:ss" (local).
  std::string ToText() const;
  // Reads the text form and, for older saves, ISO 8601.
  static std::optional<DateTime> ParseText(std::string_view text);

  bool operator==(const DateTime&) const = default;
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  constexpr DateTime(std::int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}
  // The engine clock's current distance from UTC.
  static std::int64_t LocalOffsetTicks();

  std::int64_t ticks_ = 0;
  Kind kind_ = Kind::Unspecified;
};
