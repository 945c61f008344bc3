/*
 * Converts time spans between seconds, ticks and text. ToText splits the tick count by division
 * and remainder; Parse eats the text from the front with TakeNumber and TakeChar, checks each part
 * and adds them up again. A fraction is always seven digits in both directions, so a text that
 * ToText makes from a span FromSeconds built reads back to the same tick count.
 */
#include "data/cloud/TimeSpan.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
// Ten million days, far beyond any played time, keeps every sum below the 64-bit limit.
constexpr std::int64_t kMaxDays = 10'000'000;

// Reads a whole number of exactly `digits` digits (any count when 0) from the front of `text`.
std::optional<std::int64_t> TakeNumber(std::string_view& text, std::size_t digits) {
  std::size_t length = 0;
  while (length < text.size() && text[length] >= '0' && text[length] <= '9') ++length;
  // Twelve digits fit easily in 64 bits, so from_chars below cannot overflow and its result needs
  // no check.
  if (length == 0 || (digits != 0 && length != digits) || length > 12) return std::nullopt;
  std::int64_t value = 0;
  std::from_chars(text.data(), text.data() + length, value);
  text.remove_prefix(length);
  return value;
}

// Consumes the character only when it matches; on a mismatch the text stays as it was, which lets
// Parse use it to test for an optional part.
bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Written as a negated comparison so that NaN, for which every comparison is false, gives the
  // zero span as negative values do.
  if (!(seconds > 0)) return TimeSpan();
  const double ticks = std::floor(seconds * TicksPerSecond);
  // The limit is tested on the double, because casting a double beyond the 64-bit range to an
  // integer is undefined.
  if (ticks >= static_cast<double>(kMaxDays * kTicksPerDay)) return TimeSpan(kMaxDays * kTicksPerDay);
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

std::string TimeSpan::ToText() const {
  const std::int64_t days = ticks_ / kTicksPerDay;
  const std::int64_t rest = ticks_ % kTicksPerDay;
  char text[64];
  int length = 0;
  if (days > 0) length = std::snprintf(text, sizeof text, "%lld.", static_cast<long long>(days));
  length += std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "%02lld:%02lld:%02lld",
                          static_cast<long long>(rest / kTicksPerHour),
                          static_cast<long long>(rest % kTicksPerHour / kTicksPerMinute),
                          static_cast<long long>(rest % kTicksPerMinute / TicksPerSecond));
  // Seven digits with leading zeros, one per decimal place of a tick: 5,000,000 ticks print as
  // ".5000000" and 1 tick as ".0000001".
  if (const std::int64_t fraction = rest % TicksPerSecond; fraction != 0)
    std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), ".%07lld",
                  static_cast<long long>(fraction));
  return text;
}

// "1.02:03:04.5000000" gives 1 day, 2 hours, 3 minutes, 4 seconds and 5,000,000 ticks, in all
// 937,845,000,000 ticks.
std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
  std::int64_t days = 0;
  // A leading day count is told from the hours by the point after it.
  if (const std::size_t point = text.find('.'), colon = text.find(':'); point != std::string_view::npos &&
                                                                        point < colon) {
    const auto read = TakeNumber(text, 0);
    if (!read || !TakeChar(text, '.') || *read > kMaxDays) return std::nullopt;
    days = *read;
  }
  const auto hours = TakeNumber(text, 2);
  if (!hours || !TakeChar(text, ':')) return std::nullopt;
  const auto minutes = TakeNumber(text, 2);
  if (!minutes || !TakeChar(text, ':')) return std::nullopt;
  const auto seconds = TakeNumber(text, 2);
  if (!seconds || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
  std::int64_t fraction = 0;
  // A point must be followed by exactly seven digits, so "00:00:01.5" is refused instead of being
  // read as 5 ticks.
  if (TakeChar(text, '.')) {
    const auto read = TakeNumber(text, 7);
    if (!read) return std::nullopt;
    fraction = *read;
  }
  // Leftover characters mean the text is not of this form, even when its front part was.
  if (!text.empty()) return std::nullopt;
  return TimeSpan(days * kTicksPerDay + *hours * kTicksPerHour + *minutes * kTicksPerMinute +
                  *seconds * TicksPerSecond + fraction);
}
