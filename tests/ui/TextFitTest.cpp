#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/ui/TextFit.h"

namespace {

using eng::TextFit;

int Width(const std::string& text, int size) {
  eng::TextStyle style;
  style.pixelSize = size;
  return eng::Graphics::text().Layout(text, style).width();
}

// The answer is the largest size that fits: it fits, one more does not.
TEST(TextFit, OneLinePicksTheLargestSizeThatFits) {
  for (const char* text : {"Gelesen und zugestimmt", "Schlagzeit-Kapsel", "읽었으며 동의합니다", "การตั้งค่า", "सेटिंग्स"}) {
    for (float width : {120.0f, 240.0f, 400.0f}) {
      const int size = TextFit::OneLine(text, width, 60, 8);
      SCOPED_TRACE(std::string(text) + " in " + std::to_string(width));
      if (size > 8) {
        EXPECT_LE(Width(text, size), width);
      }
      if (size < 60) {
        EXPECT_GT(Width(text, size + 1), width);
      }
    }
  }
}

TEST(TextFit, WrappedOnlyNeedsItsWidestUnbreakableWordToFit) {
  const std::string hindi = "नमस्ते मछुआरे";  // spaced words, even outside the Latin letters
  const int size = TextFit::Wrapped(hindi, 100, 60, 8);
  EXPECT_LT(size, 60);
  EXPECT_LE(Width("मछुआरे", size), 100);
  EXPECT_GT(Width("मछुआरे", size + 1), 100);
  // Ideographs and Thai break anywhere, so any width takes them at the largest size.
  EXPECT_EQ(TextFit::Wrapped("設定を開く設定を開く", 40, 60, 8), 60);
  EXPECT_EQ(TextFit::Wrapped("ตั้งค่าตั้งค่าตั้งค่า", 40, 60, 8), 60);
}

TEST(TextFit, NothingFitsGivesTheSmallestAndNoTextTheLargest) {
  EXPECT_EQ(TextFit::OneLine("Einstellungen", 5, 40, 12), 12);
  EXPECT_EQ(TextFit::Wrapped("Einstellungen", 5, 40, 12), 12);
  EXPECT_EQ(TextFit::OneLine("", 5, 40, 12), 40);
  EXPECT_EQ(TextFit::Wrapped(" \n ", 5, 40, 12), 40);
}

}  // namespace
