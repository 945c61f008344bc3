/*
 * Checks the reading and writing of date-times kept as text. Parse has to accept many regional
 * forms and give an empty result for the rest, Write produces a single form that Parse reads back,
 * and ReadOrNow replaces an unreadable text with the current time and logs a warning. Expected
 * values are built as local time.
 */
#include "collection/aquarium/AquaDateText.h"

#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "support/Harness.h"

namespace {

struct Case {
  const char* text;
  int year, month, day, hour, minute, second;
};

// The harness lives as long as one test and supplies the clock that local and current times are
// read from.
class AquaDateTextTest : public ::testing::Test {
 protected:
  test::Harness h;
};

TEST_F(AquaDateTextTest, ReadsTheInvariantFormIsoAndOlderCultureForms) {
  // Slashed dates are read month first where that is possible, so 1/2/2026 is 2 January; in
  // 31/12/2026 the 31 can only be a day. The Z form shifts by the offset, 12:05:03 + 9 h =
  // 21:05:03, and the Thai year is 2569 - 543 = 2026.
  for (Case c : {
           Case{"12/31/2026 21:05:03", 2026, 12, 31, 21, 5, 3},            // invariant, as written
           Case{"2026-12-31T21:05:03", 2026, 12, 31, 21, 5, 3},            // ISO 8601
           Case{"2026-12-31T12:05:03Z", 2026, 12, 31, 21, 5, 3},           // ISO 8601 UTC, on the +9 h clock
           Case{"12/31/2026 9:05:03 PM", 2026, 12, 31, 21, 5, 3},          // en-US
           Case{"1/2/2026 12:00:00 AM", 2026, 1, 2, 0, 0, 0},              // en-US, midnight
           Case{"1/1/0001 12:00:00 AM", 1, 1, 1, 0, 0, 0},                 // en-US minimum date-time
           Case{"2026-12-31 오후 9:05:03", 2026, 12, 31, 21, 5, 3},        // ko, older
           Case{"2026. 12. 31. 오전 9:05:03", 2026, 12, 31, 9, 5, 3},      // ko, newer
           Case{"2026/12/31 9:05:03", 2026, 12, 31, 9, 5, 3},              // ja
           Case{"2026/12/31 下午 9:05:03", 2026, 12, 31, 21, 5, 3},        // zh
           Case{"31.12.2026 21:05:03", 2026, 12, 31, 21, 5, 3},            // de, ru, tr
           Case{"05.06.2026 21:05", 2026, 6, 5, 21, 5, 0},                 // dotted dates are day first
           Case{"31/12/2026 21:05:03", 2026, 12, 31, 21, 5, 3},            // fr, es, it, pt
           Case{"31-12-2026 21:05:03", 2026, 12, 31, 21, 5, 3},            // hi
           Case{"31/12/2026 21.05.03", 2026, 12, 31, 21, 5, 3},            // id
           Case{"31/12/2026 9:05:03 CH", 2026, 12, 31, 21, 5, 3},          // vi
           Case{"31/12/2569 21:05:03", 2026, 12, 31, 21, 5, 3},            // th, Buddhist era
       }) {
    const auto value = AquaDateText::Parse(c.text);
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(*value, DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, DateTime::Kind::Local))
        << c.text;
  }
}

TEST_F(AquaDateTextTest, RefusesTextsThatAreNoDateTime) {
  // Several of these fail on one field only: 13/13 has no month in either order, February has no
  // 30th, hour 13 cannot go with PM, and hour 24 is past the last hour. A date without a time is
  // refused too.
  for (const char* text : {"", "0", "garbage", "13/13/2026 10:00:00", "02/30/2026 10:00:00", "12/31/2026 13:00:00 PM",
                           "12/31/2026 24:00:00", "12/31/2026", "99999/1/1 1:00:00", "12/31/2026 9:05:03 XM",
                           "1/2/3 4:5:6"}) {
    EXPECT_FALSE(AquaDateText::Parse(text)) << text;
  }
}

TEST_F(AquaDateTextTest, WritesOneInvariantFormThatReadsBack) {
  // Month 7 and day 4 would each be valid in the other's place, so a swapped order would show in
  // the text.
  const DateTime value = DateTime::FromCivil(2026, 7, 4, 5, 6, 7, DateTime::Kind::Local);
  EXPECT_EQ(AquaDateText::Write(value), "07/04/2026 05:06:07");
  EXPECT_EQ(AquaDateText::Parse(AquaDateText::Write(value)), value);
  EXPECT_EQ(AquaDateText::Minimum(), "01/01/0001 00:00:00");
  // Tick zero is midnight on 1 January of year 1.
  EXPECT_EQ(AquaDateText::Parse(AquaDateText::Minimum()), DateTime::FromTicks(0, DateTime::Kind::Local));
  EXPECT_EQ(AquaDateText::Now(), AquaDateText::Write(DateTime::UnbiasedNow()));
}

TEST_F(AquaDateTextTest, AnUnreadableTextIsLoggedAndCountsAsNow) {
  eng::Log::ScopedCapture log;
  EXPECT_EQ(AquaDateText::ReadOrNow("31st of Smarch", "catch time"), DateTime::UnbiasedNow());
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"catch time", "14 characters", "now"}));
  // The warning gives the length of the text, 14 characters, but must not repeat the text itself.
  EXPECT_FALSE(log.Contains(eng::Log::Level::Warning, {"Smarch"}));
}

}  // namespace
