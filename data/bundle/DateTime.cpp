/*
 * Converts dates between tick counts, calendar fields, the 64-bit code and two text forms. Each
 * conversion goes through ticks since year 1: calendar input is validated and turned into days
 * first, and output is split back by CivilFromTicks. Local values depend on the engine clock's
 * current offset, which is removed when a code is written and added again when a code or zoned
 * text is read. Range checks sit in FromTicks and ValidCivil, so the private constructor is called
 * only with ticks already known to fit.
 */
#include "data/bundle/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/UnbiasedTime.h"

namespace {

// The 719162 days from 0001-01-01 to 1970-01-01, times TicksPerDay.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kUtcMask = 0x4000'0000'0000'0000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
// This is 2 to the 62nd. MaxTicks lies below it, so a tick count leaves the top two bits free for
// the kind.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, which puts the leap day last and makes January and February part
  // of the year before.
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = y / 400;
  const int yearOfEra = y - era * 400;
  // March is month 0 here. For 1970-01-01, y is 1969 and January is month 10, giving day 306 of
  // the year; the whole sum is 4 * 146097 + 135080 - 306 = 719162.
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

// Whole ticks in a span of seconds, held within one whole range either way so that adding it to
// a date neither overflows nor wraps; nothing for NaN.
std::optional<std::int64_t> TicksOfSeconds(double seconds) {
  if (std::isnan(seconds)) return std::nullopt;
  constexpr double kBound = static_cast<double>(DateTime::MaxTicks) + 1;
  // The clamp must precede llround, whose result is unspecified outside its range. Two such bounds
  // add up to about 6.3e18, still below the 64-bit limit of 9.2e18.
  return static_cast<std::int64_t>(std::llround(std::clamp(seconds * DateTime::TicksPerSecond, -kBound, kBound)));
}

struct Civil {
  int year, month, day, hour, minute, second;
  std::int64_t fraction;  // ticks below one second
};

Civil CivilFromTicks(std::int64_t ticks) {
  // Adding 306 moves the origin back to March 1 of year 0, undoing the subtraction in
  // DaysFromCivil.
  const std::int64_t days = ticks / DateTime::TicksPerDay + 306;
  const std::int64_t era = days / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  // Leap days are taken out before dividing by 365. The era's last day, 146096, gives (146096 -
  // 100 + 4 - 1) / 365 = 399; without the last term it would spill into year 400.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months run from March = 0, so day 306 gives 10, which is January 1 of the next calendar year.
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  const std::int64_t inDay = ticks % DateTime::TicksPerDay;
  const std::int64_t seconds = inDay / DateTime::TicksPerSecond;
  return {year, month, day, static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60), inDay % DateTime::TicksPerSecond};
}

// Reads exactly `width` digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t width) {
  if (pos + width > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool ValidCivil(int year, int month, int day, int hour, int minute, int second) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested before it indexes kDays. February's 29 is narrowed by the leap test below:
  // 2000 passes, 1900 does not.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month == 2 && day == 29 && !leap) return false;
  return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

}  // namespace

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks, Kind kind) {
  if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
  return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixSeconds(double seconds, Kind kind) {
  const auto span = TicksOfSeconds(seconds);
  if (!span) return DateTime();
  return FromTicks(*span + kUnixEpochTicks, kind).value_or(DateTime());
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second, Kind kind) {
  if (!ValidCivil(year, month, day, hour, minute, second)) return DateTime();
  const std::int64_t ticks =
      DaysFromCivil(year, month, day) * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond;
  return DateTime(ticks, kind);
}

std::int64_t DateTime::LocalOffsetTicks() {
  const eng::IClock& clock = eng::Clock::Get();
  const auto offset = clock.LocalNow() - clock.UtcNow();
  return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>>(offset)
      .count();
}

DateTime DateTime::UtcNow() {
  const auto since = eng::Clock::Get().UtcNow().time_since_epoch();
  return FromUnixSeconds(std::chrono::duration<double>(since).count(), Kind::Utc);
}

DateTime DateTime::Now() {
  const DateTime utc = UtcNow();
  return FromTicks(utc.ticks_ + LocalOffsetTicks(), Kind::Local).value_or(DateTime());
}

DateTime DateTime::UnbiasedNow() { return FromLocalTimePoint(UnbiasedTime::Instance().Now()); }

DateTime DateTime::FromLocalTimePoint(eng::TimePoint local) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
  const std::int64_t ticks = kUnixEpochTicks + std::chrono::duration_cast<Ticks>(local.time_since_epoch()).count();
  return FromTicks(ticks, Kind::Local).value_or(DateTime());
}

DateTime DateTime::AddSeconds(double seconds) const {
  const auto span = TicksOfSeconds(seconds);
  if (!span) return *this;
  const std::int64_t ticks = ticks_ + *span;
  // The sum cannot overflow because the span is bounded, so its sign tells which end was passed.
  return FromTicks(ticks, kind_).value_or(ticks < 0 ? DateTime(0, kind_) : DateTime(MaxTicks, kind_));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  // Kinds are not compared. Both dates must be on the same axis, or the offset ends up in the
  // result: 32400 seconds at +09:00.
  return static_cast<double>(ticks_ - earlier.ticks_) / TicksPerSecond;
}

std::int64_t DateTime::ToBinary() const {
  if (kind_ == Kind::Local) {
    std::int64_t utc = ticks_ - LocalOffsetTicks();
    // A local date within the offset of year 1 goes negative: the zero date at +09:00 gives
    // -324,000,000,000. Wrapping it below the ceiling keeps its sign out of the kind bits.
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalMask);
  }
  const std::uint64_t kindBits = kind_ == Kind::Utc ? kUtcMask : 0;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) | kindBits);
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t code) {
  const auto bits = static_cast<std::uint64_t>(code);
  std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
  if (bits & kLocalMask) {
    // Values within a day of the ceiling lie far above MaxTicks, so they can only be wrapped
    // negatives from ToBinary.
    if (ticks > kTicksCeiling - TicksPerDay) ticks -= kTicksCeiling;
    return FromTicks(ticks + LocalOffsetTicks(), Kind::Local);
  }
  return FromTicks(ticks, (bits & kUtcMask) ? Kind::Utc : Kind::Unspecified);
}

std::string DateTime::ToIso8601() const {
  const Civil c = CivilFromTicks(ticks_);
  char text[48];
  int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                             c.minute, c.second);
  std::string result(text, static_cast<std::size_t>(length));
  // Seven digits, then trailing zeros dropped: 1,200,000 ticks give ".12". A nonzero fraction
  // keeps the loop from reaching the point.
  if (c.fraction != 0) {
    std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(c.fraction));
    std::string fraction(text);
    while (fraction.back() == '0') fraction.pop_back();
    result += fraction;
  }
  if (kind_ == Kind::Utc) {
    result += 'Z';
  } else if (kind_ == Kind::Local) {
    const std::int64_t minutes = LocalOffsetTicks() / (60 * TicksPerSecond);
    // The sign is split off so that -210 minutes prints as -03:30, without a second minus.
    const std::int64_t absolute = minutes < 0 ? -minutes : minutes;
    std::snprintf(text, sizeof text, "%c%02lld:%02lld", minutes < 0 ? '-' : '+', static_cast<long long>(absolute / 60),
                  static_cast<long long>(absolute % 60));
    result += text;
  }
  return result;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  // The digit results are tested first: once second is present the text has at least 19
  // characters, and the separators can be indexed.
  if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
      (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':' ||
      !ValidCivil(*year, *month, *day, *hour, *minute, *second)) {
    return std::nullopt;
  }
  std::size_t pos = 19;
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    std::int64_t scale = TicksPerSecond;
    for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
      // ".12" adds 1,000,000 and 200,000 ticks. From the eighth digit on scale is 0, so extra
      // digits are read but add nothing.
      scale /= 10;
      fraction += (text[pos] - '0') * scale;
    }
  }
  DateTime value = FromCivil(*year, *month, *day, *hour, *minute, *second, Kind::Unspecified);
  value.ticks_ += fraction;
  const std::string_view zone = text.substr(pos);
  if (zone.empty()) return value;
  if (zone == "Z") return DateTime(value.ticks_, Kind::Utc);
  const auto zoneHours = Digits(zone, 1, 2), zoneMinutes = Digits(zone, 4, 2);
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !zoneHours || !zoneMinutes) {
    return std::nullopt;
  }
  // The stored offset gives the instant; it is read back on this device's local time.
  const std::int64_t offset = (*zoneHours * 60LL + *zoneMinutes) * 60 * TicksPerSecond * (zone[0] == '-' ? -1 : 1);
  // 12:00 at +09:00 is 03:00 UTC, which a device at +01:00 reads as 04:00.
  return FromTicks(value.ticks_ - offset + LocalOffsetTicks(), Kind::Local);
}

std::string DateTime::ToText() const {
  const Civil c = CivilFromTicks(ticks_);
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year,
                                   c.hour, c.minute, c.second);
  return std::string(text, static_cast<std::size_t>(length));
}

std::optional<DateTime> DateTime::ParseText(std::string_view text) {
  const auto month = Digits(text, 0, 2), day = Digits(text, 3, 2), year = Digits(text, 6, 4);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
  // The length test comes first and guards the separator indexing; text that fails any part falls
  // through to the ISO reader.
  if (text.size() == 19 && month && day && year && hour && minute && second && text[2] == '/' && text[5] == '/' &&
      text[10] == ' ' && text[13] == ':' && text[16] == ':' && ValidCivil(*year, *month, *day, *hour, *minute, *second)) {
    return FromCivil(*year, *month, *day, *hour, *minute, *second, Kind::Local);
  }
  return ParseIso8601(text);
}
