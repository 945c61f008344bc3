/*
 * Checks date arithmetic at the edges of the range. AddSeconds stops at the first or last date,
 * while FromUnixSeconds answers input it cannot represent with the default date.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/bundle/DateTime.h"

namespace {

// FromTicks may give no value, so the dereference relies on the tick count lying in the range,
// ends included.
const DateTime kLast = *DateTime::FromTicks(DateTime::MaxTicks, DateTime::Kind::Local);
const DateTime kFirst = *DateTime::FromTicks(0, DateTime::Kind::Local);
const DateTime kMiddle = DateTime::FromCivil(2026, 12, 31, 8, 0, 0, DateTime::Kind::Local);

// Spans whose ticks do not fit in 64 bits, or that pass either end from a date near it.
TEST(DateTimeTest, AddSecondsStopsAtTheEndsOfTheRange) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  struct Case {
    DateTime from;
    double seconds;
    DateTime expected;
  };
  const Case cases[] = {
      {kLast.AddSeconds(-1), 9.0e11, kLast},  // 9e18 ticks: the sum would pass the 64-bit limit
      {kMiddle, 1.0e300, kLast},
      {kMiddle, kInfinity, kLast},
      {kFirst.AddSeconds(1), -9.0e11, kFirst},
      {kMiddle, -1.0e300, kFirst},
      {kMiddle, -kInfinity, kFirst},
      {kLast, 0.0, kLast},
      {kMiddle, 60.0, DateTime::FromCivil(2026, 12, 31, 8, 1, 0, DateTime::Kind::Local)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(c.from.AddSeconds(c.seconds), c.expected);
  }
}

TEST(DateTimeTest, AddSecondsOfNanLeavesTheDate) {
  EXPECT_EQ(kMiddle.AddSeconds(std::nan("")), kMiddle);
}

TEST(DateTimeTest, UnixSecondsOutsideTheRangeGiveTheZeroDate) {
  // Unlike AddSeconds, this conversion does not stop at the nearest end: too large, too small and
  // NaN all give the same default date.
  for (double seconds : {9.0e11, -9.0e11, 1.0e300, std::nan("")}) {
    SCOPED_TRACE(seconds);
    EXPECT_EQ(DateTime::FromUnixSeconds(seconds, DateTime::Kind::Utc), DateTime());
  }
  // Second 0 is a real date, the start of 1970, and must not be mistaken for the zero date that
  // marks a failure.
  EXPECT_EQ(DateTime::FromUnixSeconds(0, DateTime::Kind::Utc), DateTime::FromCivil(1970, 1, 1, 0, 0, 0, DateTime::Kind::Utc));
}

}  // namespace
