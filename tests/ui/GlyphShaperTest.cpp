#include "engine/render/GlyphShaper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/formats/Utf8.h"
#include "engine/render/FontLibrary.h"

namespace {

using namespace eng;

constexpr int kPixelSize = 16;

// The CJK face of the default chain, opened straight from its file.
std::unique_ptr<GlyphShaper> HangulShaper() {
  FontLibrary fonts;
  for (const FontFace& face : fonts.faces()) {
    if (face.family.rfind("Noto Sans CJK", 0) == 0) return GlyphShaper::Open(FontFile::Map(face.path), face.index, kPixelSize);
  }
  return nullptr;
}

// Columns of `pixels` holding ink, first and last; {-1, -1} when there is none.
std::pair<int, int> InkColumns(const PixelBuffer& pixels) {
  int first = -1, last = -1;
  for (int x = 0; x < pixels.width(); ++x) {
    for (int y = 0; y < pixels.height(); ++y) {
      if (pixels.At(x, y).a > 64) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

// Rows of `pixels` holding ink, top and bottom.
std::pair<int, int> InkRows(const PixelBuffer& pixels) {
  int top = -1, bottom = -1;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      if (pixels.At(x, y).a > 64) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
    }
  }
  return {top, bottom};
}

TEST(GlyphShaperTest, DrawsOnTheBaselineWithinTheMeasuredAdvance) {
  auto shaper = HangulShaper();
  ASSERT_NE(shaper, nullptr) << "fonts-noto-cjk missing";
  const std::string text = "낚시 가자";
  int width = shaper->Measure(text, TextScript::Hangul);
  EXPECT_GT(width, 4 * kPixelSize / 2);
  PixelBuffer target(width + 20, 2 * kPixelSize);
  shaper->Draw(target, 10, kPixelSize, Color::white(), text, TextScript::Hangul);
  auto [first, last] = InkColumns(target);
  EXPECT_GE(first, 10);
  EXPECT_LE(last, 10 + width);
  EXPECT_GT(last - first, width * 3 / 4);
  auto [top, bottom] = InkRows(target);  // the baseline is row kPixelSize
  EXPECT_GE(top, 0);
  EXPECT_GT(bottom, kPixelSize - 4);
  EXPECT_LE(bottom, kPixelSize + kPixelSize / 4);
}

// Far more syllables than the shaper keeps: each still draws after the kept images are let go.
TEST(GlyphShaperTest, KeepsDrawingOnceItsGlyphImagesAreLetGo) {
  auto shaper = HangulShaper();
  ASSERT_NE(shaper, nullptr) << "fonts-noto-cjk missing";
  for (char32_t syllable = 0xAC00; syllable < 0xAC00 + 3000; syllable += 1) {
    std::string text = Utf8::Encode(std::u32string(1, syllable));
    PixelBuffer target(2 * kPixelSize, 2 * kPixelSize);
    shaper->Draw(target, 4, kPixelSize, Color::white(), text, TextScript::Hangul);
    ASSERT_GE(InkColumns(target).first, 0) << "U+" << std::hex << static_cast<unsigned>(syllable);
  }
}

}  // namespace
