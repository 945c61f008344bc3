#include "engine/render/GlyphShaper.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The smallest box around the ink of `pixels`; all -1 when there is none.
struct InkBox {
  int left = -1, top = -1, right = -1, bottom = -1;
};

InkBox InkBounds(const PixelBuffer& pixels) {
  InkBox box;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      if (pixels.At(x, y).a <= 64) continue;
      box.left = box.left < 0 ? x : std::min(box.left, x);
      box.right = std::max(box.right, x);
      if (box.top < 0) box.top = y;
      box.bottom = y;
    }
  }
  return box;
}

TEST(GlyphShaperTest, DrawsOnTheBaselineWithinTheMeasuredAdvance) {
  auto shaper = HangulShaper();
  ASSERT_NE(shaper, nullptr) << "fonts-noto-cjk missing";
  const std::string text = "낚시 가자";
  int width = shaper->Measure(text, TextScript::Hangul);
  EXPECT_GT(width, 4 * kPixelSize / 2);
  PixelBuffer target(width + 20, 2 * kPixelSize);
  shaper->Draw(target, 10, kPixelSize, Color::white(), text, TextScript::Hangul);
  InkBox ink = InkBounds(target);
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 10 + width);
  EXPECT_GT(ink.right - ink.left, width * 3 / 4);
  EXPECT_GT(ink.bottom, kPixelSize - 4);  // the baseline is row kPixelSize
  EXPECT_LE(ink.bottom, kPixelSize + kPixelSize / 4);
}

// Far more syllables than the shaper keeps: each still draws after the kept images are let go.
TEST(GlyphShaperTest, KeepsDrawingOnceItsGlyphImagesAreLetGo) {
  auto shaper = HangulShaper();
  ASSERT_NE(shaper, nullptr) << "fonts-noto-cjk missing";
  for (char32_t syllable = 0xAC00; syllable < 0xAC00 + 3000; syllable += 1) {
    std::string text = Utf8::Encode(std::u32string(1, syllable));
    PixelBuffer target(2 * kPixelSize, 2 * kPixelSize);
    shaper->Draw(target, 4, kPixelSize, Color::white(), text, TextScript::Hangul);
    ASSERT_GE(InkBounds(target).left, 0) << "U+" << std::hex << static_cast<unsigned>(syllable);
  }
}

}  // namespace
