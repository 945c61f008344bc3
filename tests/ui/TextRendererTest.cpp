/*
 * Follows text from a string to a drawn block: decoding, splitting into runs by font, layout into
 * lines, rasterizing and caching. Most tests share one font library and need the real Noto fonts
 * installed, because glyph coverage and ink are measured on them. Ink is judged by counting pixels
 * above an alpha threshold, not by comparing pictures. Tests that need another font chain or
 * language build a library of their own, so the shared one stays as it was.
 */
#include <gtest/gtest.h>

#include <set>

#include "LogLines.h"
#include "engine/render/FontFallback.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RichText.h"
#include "engine/render/TextRenderer.h"
#include "engine/formats/Utf8.h"

namespace {

using namespace eng;

// One font library for the suite: scanning /usr/share/fonts is the slow part.
class TextRendererTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { fonts_ = new FontLibrary(); }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  void SetUp() override {
    // A fatal failure in `SetUp` keeps the test body from running, so a machine without the fonts
    // reports this message instead of a row of puzzling ones.
    ASSERT_EQ(fonts_->faces().size(), 4u) << "Noto fonts (fonts-noto-core, fonts-noto-cjk) missing";
  }

  static int InkPixels(const PixelBuffer& pixels) {
    int count = 0;
    // Counts pixels that are more than half opaque; the faint edges of smoothed glyphs are left
    // out.
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) count += pixels.At(x, y).a > 128;
    return count;
  }

  static FontLibrary* fonts_;
  NullRenderer renderer_;
};

FontLibrary* TextRendererTest::fonts_ = nullptr;

TEST_F(TextRendererTest, MixedScriptsFallBackToTheFontThatHasTheGlyphs) {
  auto runs = FontFallback::Split(*fonts_, 24, {{"Hi 안녕 สวัสดี नमस्ते", {}}});
  // A space starts no run of its own but stays with the text before it, so every run except the
  // last ends in one.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(Utf8::Encode(runs[0].text), "Hi ");
  EXPECT_EQ(Utf8::Encode(runs[1].text), "안녕 ");
  EXPECT_EQ(Utf8::Encode(runs[2].text), "สวัสดี ");
  EXPECT_EQ(Utf8::Encode(runs[3].text), "नमस्ते");
  // A set drops repeats, so four entries mean four different fonts.
  std::set<int> fonts;
  for (const auto& run : runs) fonts.insert(run.fontIndex);
  EXPECT_EQ(fonts.size(), 4u);
  EXPECT_EQ(runs[1].script, TextScript::Hangul);
  EXPECT_EQ(runs[2].script, TextScript::Thai);
  EXPECT_EQ(runs[3].script, TextScript::Devanagari);
}

// A glyph's ink can reach past its advance; the block must not cut off the end of a line.
TEST_F(TextRendererTest, TheInkOfALinesFirstAndLastGlyphsIsNeverCut) {
  TextRenderer text(renderer_, *fonts_);
  for (int size : {14, 20, 27, 40}) {
    for (const char* line : {"too slack or too tight and the fish gets", "in the middle:", "fjord", "Wolf"}) {
      TextStyle style;
      style.pixelSize = size;
      const PixelBuffer pixels = text.Rasterize(line, style);
      ASSERT_FALSE(pixels.empty());
      // The outermost columns must be fully empty, since ink there would touch the edge of the
      // block and could have been cut.
      for (int y = 0; y < pixels.height(); ++y) {
        EXPECT_EQ(pixels.At(0, y).a, 0) << line << " at " << size;
        EXPECT_EQ(pixels.At(pixels.width() - 1, y).a, 0) << line << " at " << size;
      }
    }
  }
}

TEST_F(TextRendererTest, EveryInterfaceLanguageDrawsWithoutMissingGlyphs) {
  const char* samples[] = {"설정",       "Settings",      "设置",          "設定",          "設定を開く",   "Настройки",
                           "Paramètres", "Einstellungen", "Configuración", "Configurações", "Impostazioni", "Ayarlar",
                           "सेटिंग्स",      "การตั้งค่า",       "Pengaturan",    "Cài đặt"};
  for (const char* sample : samples) {
    for (const auto& run : FontFallback::Split(*fonts_, 24, {{sample, {}}})) {
      // A run stores an index into the library, not a font, so the font is fetched at the same
      // size of 24 that the split used.
      Font* font = fonts_->FontAt(static_cast<std::size_t>(run.fontIndex), 24);
      ASSERT_NE(font, nullptr);
      for (char32_t cp : run.text) EXPECT_TRUE(font->Provides(cp)) << sample << " U+" << std::hex << unsigned(cp);
    }
    // Having the glyphs does not prove that they are drawn, so ink is counted as well.
    EXPECT_GT(InkPixels(TextRenderer(renderer_, *fonts_).Rasterize(sample, {})), 20) << sample;
  }
}

TEST_F(TextRendererTest, ColourTagsColourTheirRun) {
  TextRenderer text(renderer_, *fonts_);
  TextStyle style;
  // White differs from the tag's red, so a letter that the tag failed to colour would be counted
  // as `other`.
  style.color = Color::white();
  PixelBuffer pixels = text.Rasterize("<color=#FF0000>WWW</color>", style);
  int red = 0, other = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      Rgba p = pixels.At(x, y);
      // Only nearly opaque pixels are judged, as rounding could shift the colour of faint edge
      // pixels.
      if (p.a < 200) continue;
      (p.r > 200 && p.g < 40 && p.b < 40 ? red : other)++;
    }
  }
  EXPECT_GT(red, 30);
  EXPECT_EQ(other, 0);
}

TEST_F(TextRendererTest, WrapsAtWidthAndKeepsLinesInside) {
  TextRenderer text(renderer_, *fonts_);
  TextStyle style;
  style.pixelSize = 20;
  // Laid out before `wrapWidth` is set, to give the height of a single line for comparison.
  TextLayout one = text.Layout("the quick brown fox jumps over the lazy dog", style);
  style.wrapWidth = 120;
  TextLayout wrapped = text.Layout("the quick brown fox jumps over the lazy dog", style);
  EXPECT_EQ(one.lineCount(), 1);
  EXPECT_GE(wrapped.lineCount(), 3);
  EXPECT_LE(wrapped.width(), 120);
  EXPECT_GT(wrapped.height(), one.height() * 2);

  // One word longer than the line breaks between characters rather than overflowing.
  TextLayout longWord = text.Layout("Supercalifragilisticexpialidocious", style);
  EXPECT_GE(longWord.lineCount(), 2);
  EXPECT_LE(longWord.width(), 120);

  // Han text has no spaces and still wraps.
  TextLayout han = text.Layout("日本語のテキストを折り返します日本語のテキスト", style);
  EXPECT_GE(han.lineCount(), 2);
  EXPECT_LE(han.width(), 120);
}

TEST_F(TextRendererTest, ExplicitNewlinesAndLineSpacing) {
  TextRenderer text(renderer_, *fonts_);
  TextStyle style;
  TextLayout single = text.Layout("a\nb\n\nc", style);
  // The empty line between the two newlines in a row counts too, which makes four.
  EXPECT_EQ(single.lineCount(), 4);
  style.lineSpacing = 2;
  TextLayout spaced = text.Layout("a\nb\n\nc", style);
  // The bound is 1.5 times, not 2, which leaves room for a line that does not take the wider
  // spacing: 1 + 3 * 2 = 7 line heights against 4 is only 1.75.
  EXPECT_GT(spaced.height(), single.height() * 3 / 2);
}

TEST_F(TextRendererTest, AlignmentPlacesShortLinesInsideTheBlock) {
  TextRenderer text(renderer_, *fonts_);
  TextStyle style;
  // `expected` is the share of the free width that lies to the left of a line: none, half or all
  // of it. The vertical part of the anchor is not checked.
  for (auto [alignment, expected] :
       {std::pair{TextAnchor::UpperLeft, 0.0f}, {TextAnchor::MiddleCenter, 0.5f}, {TextAnchor::LowerRight, 1.0f}}) {
    style.alignment = alignment;
    TextLayout layout = text.Layout("long first line\nx", style);
    // The last segment is the short line `x`; its free width is what the longer first line leaves
    // over.
    const auto& last = layout.segments().back();
    float free = static_cast<float>(layout.width() - last.width);
    EXPECT_NEAR(last.x, free * expected, 1.0f);
  }
}

TEST_F(TextRendererTest, CacheHitsForTheSameTextAndStyleOnly) {
  TextRenderer text(renderer_, *fonts_);
  TextStyle style;
  auto first = text.Render("Coins 1200", style);
  auto again = text.Render("Coins 1200", style);
  EXPECT_EQ(first.get(), again.get());
  EXPECT_EQ(text.cache().hits(), 1u);

  style.pixelSize = 30;
  EXPECT_NE(text.Render("Coins 1200", style).get(), first.get());
  // Puts back the size that `first` was made with, so only the colour differs in the next lookup.
  style.pixelSize = 24;
  style.color = Color::red();
  EXPECT_NE(text.Render("Coins 1200", style).get(), first.get());
  // Alpha is applied when drawing, so a fade does not re-render.
  style.color = Color{1, 1, 1, 0.3f};
  EXPECT_EQ(text.Render("Coins 1200", style).get(), first.get());
  // The two hits are the plain repeat and the faded colour; the other size and the red colour were
  // misses.
  EXPECT_EQ(text.cache().hits(), 2u);
  EXPECT_NE(first->texture, nullptr);
}

TEST_F(TextRendererTest, CacheDropsTheLeastRecentlyUsed) {
  // Room for three entries, with a byte limit of 1 GiB that these tiny textures do not reach, so
  // only the entry count matters.
  TextRenderer text(renderer_, *fonts_, TextCache::Limits{3, 1u << 30});
  TextStyle style;
  auto a = text.Render("a", style);
  text.Render("b", style);
  text.Render("c", style);
  text.Render("a", style);  // a is now the newest
  text.Render("d", style);  // b goes
  EXPECT_EQ(text.cache().size(), 3u);
  // Read before the probes, because the second lookup of `a` has already counted as a hit. `a` is
  // probed before `b`, since the miss on `b` stores it again and pushes another entry out.
  std::size_t hits = text.cache().hits();
  EXPECT_EQ(text.Render("a", style).get(), a.get());
  EXPECT_EQ(text.cache().hits(), hits + 1);
  text.Render("b", style);
  EXPECT_EQ(text.cache().hits(), hits + 1);

  TextRenderer small(renderer_, *fonts_, TextCache::Limits{100, 1});
  small.Render("first", style);
  small.Render("second", style);
  EXPECT_EQ(small.cache().size(), 1u);  // byte bound: only the newest survives
}

TEST_F(TextRendererTest, MissingFontFallsThroughToTheNextInTheChain) {
  Log::ScopedCapture log;
  // The first font of this chain does not exist, so the library keeps only the second and the
  // Latin letters must come from the CJK font as well.
  FontLibrary partial(FontLibrary::DefaultRoots(),
                      {{"NoSuchFont-Regular.ttf", "", false}, {"NotoSansCJK-Regular.ttc", "Noto Sans CJK", true}});
  ASSERT_EQ(partial.faces().size(), 1u);
  EXPECT_EQ(LogLinesWith(log, "NoSuchFont-Regular.ttf not found"), 1);
  EXPECT_EQ(partial.faces()[0].family, "Noto Sans CJK KR");
  EXPECT_GT(InkPixels(TextRenderer(renderer_, partial).Rasterize("Hello 안녕", {})), 50);
}

TEST_F(TextRendererTest, NoFontAtAllDrawsBoxes) {
  Log::ScopedCapture log;
  FontLibrary none(std::vector<std::filesystem::path>{"/nonexistent"}, FontLibrary::DefaultChain());
  EXPECT_TRUE(none.faces().empty());
  TextRenderer text(renderer_, none);
  PixelBuffer pixels = text.Rasterize("ab c", {});
  // All four characters advance by one box, the space included, and the ink margin is added on
  // both sides.
  EXPECT_EQ(pixels.width(), 4 * TextLayout::BoxAdvance(24) + 2 * TextRenderer::InkMargin(24));
  // Only three of the four characters draw a box, with at least some 20 pixels of ink each.
  EXPECT_GT(InkPixels(pixels), 3 * 20);
  EXPECT_NE(text.Render("안녕", {})->texture, nullptr);
}

TEST_F(TextRendererTest, LanguagePicksTheCjkFace) {
  // A library of its own, because `SetLanguage` would change the faces for the tests that share
  // `fonts_`.
  FontLibrary fonts;
  unsigned generation = fonts.generation();
  for (auto [code, family] : {std::pair{"ja", "Noto Sans CJK JP"},
                              {"zh-Hans", "Noto Sans CJK SC"},
                              {"zh-Hant", "Noto Sans CJK TC"},
                              {"ko", "Noto Sans CJK KR"}}) {
    fonts.SetLanguage(code);
    // Index 1 is where the CJK face stands in the default chain; the language swaps the face but
    // not its place.
    EXPECT_EQ(fonts.faces()[1].family, family) << code;
  }
  EXPECT_GT(fonts.generation(), generation);
}

TEST_F(TextRendererTest, HugeTextIsCutToATextureSizeEveryBackEndTakes) {
  TextRenderer text(renderer_, *fonts_);
  Log::ScopedCapture log;
  // 8192 / 3000 is about 2.7, so the line is too wide as soon as a `W` takes 3 pixels.
  PixelBuffer pixels = text.Rasterize(std::string(3000, 'W'), {});
  EXPECT_EQ(pixels.width(), 8192);
  EXPECT_EQ(LogLinesWith(log, "is cut to"), 1);
}

TEST_F(TextRendererTest, MalformedUtf8NeverBreaksLayout) {
  TextRenderer text(renderer_, *fonts_);
  // Holds two bytes that never occur in UTF-8, a lead byte followed by `(` instead of its
  // continuation, and a three-byte sequence cut off by the end of the string.
  std::string broken = "ok\xff\xfe\xc3(\xe2\x82";
  EXPECT_GT(InkPixels(text.Rasterize(broken, {})), 10);
  EXPECT_EQ(Utf8::Decode("a\xc3"), U"a\uFFFD");
  // 0xA0 may not follow 0xED, so the sequence breaks at once and each of the three bytes is
  // replaced on its own.
  EXPECT_EQ(Utf8::Decode("\xed\xa0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a lone surrogate is not text
}

}  // namespace
