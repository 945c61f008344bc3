/*
 * Compares the number formatters with exact strings. The cases sit where formatting tends to
 * break: rounding that adds a digit, a negative value that rounds to zero, values with hundreds of
 * digits, and the smallest 64-bit integer.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "model/NumberText.h"

namespace {

TEST(NumberTextTest, TwoDecimalsWithThousandsSeparators) {
  struct Case {
    double value;
    const char* text;
  };
  // Rounding comes before grouping: 999.995 becomes 1000.00 and so gains a separator. -0.001
  // rounds to zero and must lose its minus sign.
  for (Case c : {Case{0, "0.00"}, Case{12.5, "12.50"}, Case{999.995, "1,000.00"}, Case{123456.0, "123,456.00"},
                 Case{1234567.891, "1,234,567.89"}, Case{-1234.5, "-1,234.50"}, Case{-0.001, "0.00"}}) {
    EXPECT_EQ(NumberText::N2(c.value), c.text) << c.value;
  }
}

// Their plain form is longer than 63 characters, so a short buffer would cut off the point.
TEST(NumberTextTest, ValuesWithMoreThanSixtyDigitsKeepEveryDigit) {
  // A power of two is exact in a double, so all 61 digits are significant. With ".00" the plain
  // form has 64 characters.
  const std::string twoTo200 =
      "1,606,938,044,258,990,275,541,962,092,341,162,602,522,202,993,782,792,835,301,376.00";
  EXPECT_EQ(NumberText::N2(std::ldexp(1.0, 200)), twoTo200);
  EXPECT_EQ(NumberText::N2(-std::ldexp(1.0, 200)), "-" + twoTo200);
  const std::string largest = NumberText::N2(DBL_MAX);
  EXPECT_EQ(largest.size(), 309u + 102u + 3u);  // 309 digits, a separator per three, ".00"
  EXPECT_EQ(largest.substr(0, 8), "179,769,");
  EXPECT_EQ(largest.substr(largest.size() - 3), ".00");
}

TEST(NumberTextTest, GeneralIsTheShortestTextThatReadsBack) {
  EXPECT_EQ(NumberText::General(300), "300");
  EXPECT_EQ(NumberText::General(7.5f), "7.5");
  // The float must not be widened first: as a double, 0.1f reads 0.10000000149.
  EXPECT_EQ(NumberText::General(0.1f), "0.1");
}

}  // namespace

TEST(NumberTextTest, WholeNumbersWithThousandsSeparators) {
  EXPECT_EQ(NumberText::N0(0), "0");
  EXPECT_EQ(NumberText::N0(999), "999");
  EXPECT_EQ(NumberText::N0(1234567), "1,234,567");
  EXPECT_EQ(NumberText::N0(-1000), "-1,000");
  // This value has no positive counterpart in 64 bits, so the sign cannot be dropped by negating
  // it.
  EXPECT_EQ(NumberText::N0(LLONG_MIN), "-9,223,372,036,854,775,808");
}
