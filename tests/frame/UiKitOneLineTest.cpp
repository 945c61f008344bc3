#include <gtest/gtest.h>

#include "frame/views/UiKit.h"

namespace {

// Hangul and CJK glyphs take a full em, Latin about 0.6 of one: the same number of characters
// needs a smaller size in Korean to stay on one line.
TEST(UiKitOneLineTest, WideScriptsShrinkMoreThanLatinOfTheSameLength) {
  EXPECT_EQ(UiKit::OneLineFontSize("abcdefghij", 300, 40, 10), 40);         // 10 x 0.6 em fits at 50
  EXPECT_EQ(UiKit::OneLineFontSize("빈슬롯빈슬롯빈슬롯빈", 300, 40, 10), 30);  // 10 x 1 em
  EXPECT_EQ(UiKit::OneLineFontSize("制錬制錬制錬制錬制錬", 300, 40, 10), 30);
  EXPECT_EQ(UiKit::OneLineFontSize("a–b", 300, 200, 10), 166);  // a dash is no wide glyph
  EXPECT_EQ(UiKit::OneLineFontSize("", 300, 40, 10), 40);
  EXPECT_EQ(UiKit::OneLineFontSize("빈슬롯빈슬롯빈슬롯빈", 30, 40, 12), 12);
}

}  // namespace
