/*
 * Converts the engine's clock values into the DateTime used by the saves, by shifting the count
 * from the Unix epoch to the DateTime's own starting point.
 */
#include "model/UnbiasedDateTime.h"

#include <chrono>

#include "platform/UnbiasedTime.h"

namespace {
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
}  // namespace

DateTime UnbiasedDateTime::Now() { return FromLocalTimePoint(UnbiasedTime::Instance().Now()); }

DateTime UnbiasedDateTime::FromLocalTimePoint(eng::TimePoint local) {
  const std::int64_t ticks = kUnixEpochTicks + std::chrono::duration_cast<Ticks>(local.time_since_epoch()).count();
  // A tick count that FromTicks does not accept becomes a default DateTime instead of an error.
  return DateTime::FromTicks(ticks, DateTime::Kind::Local).value_or(DateTime());
}

double UnbiasedDateTime::SecondsBetween(const DateTime& earlier, const DateTime& later) {
  return later.SecondsSince(earlier);
}
