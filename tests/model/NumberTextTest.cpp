#include <gtest/gtest.h>

#include "model/NumberText.h"

namespace {

TEST(NumberTextTest, TwoDecimalsWithThousandsSeparators) {
  struct Case {
    double value;
    const char* text;
  };
  for (Case c : {Case{0, "0.00"}, Case{12.5, "12.50"}, Case{999.995, "1,000.00"}, Case{123456.0, "123,456.00"},
                 Case{1234567.891, "1,234,567.89"}, Case{-1234.5, "-1,234.50"}, Case{-0.001, "0.00"}}) {
    EXPECT_EQ(NumberText::N2(c.value), c.text) << c.value;
  }
}

TEST(NumberTextTest, GeneralIsTheShortestTextThatReadsBack) {
  EXPECT_EQ(NumberText::General(300), "300");
  EXPECT_EQ(NumberText::General(7.5f), "7.5");
  EXPECT_EQ(NumberText::General(0.1f), "0.1");
}

}  // namespace
