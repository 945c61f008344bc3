/*
 * Turns a text and its style into positioned segments, then into pixels and, for Render, into a
 * cached texture. Rasterize and Render both go through Layout and Draw, so the same size limit and
 * margins hold for both. Each public method bounds the style itself, so it can be called on its
 * own.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>

#include "engine/render/CharClass.h"
#include "engine/render/FontFallback.h"
#include "engine/render/RichText.h"
#include "engine/formats/Utf8.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

constexpr int kMaxPixelSize = 512;   // bigger sizes come from broken layouts, not designs
constexpr int kMaxBlockSide = 8192;  // what every texture back end takes; also bounds memory

// Applying it twice changes nothing, so Render can pass its result on to Layout. Written as !(x >
// 0), the spacing test also catches NaN, which x <= 0 would let through.
TextStyle Sanitised(TextStyle style) {
  style.pixelSize = std::clamp(style.pixelSize, 1, kMaxPixelSize);
  style.wrapWidth = std::max(0, style.wrapWidth);
  if (!(style.lineSpacing > 0)) style.lineSpacing = 1;
  return style;
}

}  // namespace

TextLayout TextRenderer::Layout(std::string_view text, const TextStyle& rawStyle) {
  TextStyle style = Sanitised(rawStyle);
  // With tags off the whole text is one uncoloured span, so a tag shows up as plain characters.
  std::vector<TextSpan> spans = style.richText ? RichText::Parse(text) : std::vector<TextSpan>{{std::string(text), {}}};
  return TextLayout::Build(fonts_, FontFallback::Split(fonts_, style.pixelSize, spans), style);
}

PixelBuffer TextRenderer::Rasterize(std::string_view text, const TextStyle& rawStyle) {
  TextStyle style = Sanitised(rawStyle);
  return Draw(Layout(text, style), style.pixelSize, InkMargin(style.pixelSize));
}

PixelBuffer TextRenderer::Draw(const TextLayout& layout, int pixelSize, int inkMargin) {
  // The width leaves room for both margins within the limit: at 24 pixels the margin is 4, so a
  // block is cut at 8192 - 8 = 8184.
  int width = std::min(layout.width(), kMaxBlockSide - 2 * inkMargin), height = std::min(layout.height(), kMaxBlockSide);
  if (width < layout.width() || height < layout.height()) {
    Log::Warning(LogCategory::System, "Text: a " + std::to_string(layout.width()) + "x" +
                                          std::to_string(layout.height()) + " block is cut to " +
                                          std::to_string(width) + "x" + std::to_string(height));
  }
  // A block of no width gets no margins either, or text that draws nothing would become a strip of
  // blank columns.
  PixelBuffer target(width > 0 ? width + 2 * inkMargin : 0, height);
  if (target.empty()) return target;
  for (TextLayout::Segment segment : layout.segments()) {
    segment.x += inkMargin;
    DrawSegment(target, segment, pixelSize);
  }
  return target;
}

std::shared_ptr<const RenderedText> TextRenderer::Render(std::string_view text, const TextStyle& rawStyle) {
  TextStyle style = Sanitised(rawStyle);
  // The key is made from the bounded style, so pixel sizes 0 and 1 lead to the same entry.
  TextCache::Key key = TextCache::KeyFor(text, style, fonts_.generation());
  if (auto cached = cache_.Find(key)) return cached;
  TextLayout layout = Layout(text, style);
  const int inkMargin = InkMargin(style.pixelSize);
  PixelBuffer pixels = Draw(layout, style.pixelSize, inkMargin);
  auto rendered = std::make_shared<RenderedText>();
  // The reported width leaves the margins out: a block 100 wide at 24 pixels has a buffer 108 wide
  // and a width of 100.
  rendered->inkMargin = pixels.empty() ? 0 : inkMargin;
  rendered->width = pixels.width() - 2 * rendered->inkMargin;
  rendered->height = pixels.height();
  rendered->lineCount = layout.lineCount();
  if (!pixels.empty()) rendered->texture = renderer_.CreateTexture(pixels);
  cache_.Insert(key, rendered);
  return rendered;
}

void TextRenderer::DrawSegment(PixelBuffer& target, const TextLayout::Segment& segment, int pixelSize) {
  Font* font = segment.fontIndex >= 0 ? fonts_.FontAt(static_cast<std::size_t>(segment.fontIndex), pixelSize) : nullptr;
  if (!font) {
    DrawBoxes(target, segment, pixelSize);
    return;
  }
  font->DrawInto(target, segment.x, segment.y, segment.color, segment.utf8, segment.script);
}

// Hollow boxes, one per character: text stays visible and countable without any font.
void TextRenderer::DrawBoxes(PixelBuffer& target, const TextLayout::Segment& segment, int pixelSize) {
  int advance = TextLayout::BoxAdvance(pixelSize);
  // At 24 pixels the advance is 15 and the box 12 wide, 16 high, with a stroke of 1, which leaves
  // 3 blank columns between boxes.
  int boxWidth = std::max(1, advance - std::max(1, pixelSize / 8));
  int boxHeight = std::max(2, pixelSize * 7 / 10);
  int top = segment.y + std::max(0, segment.height - boxHeight - pixelSize / 4);
  int stroke = std::max(1, pixelSize / 16);
  PixelBuffer::Rgba ink = PixelBuffer::ToRgba(segment.color);
  int x = segment.x;
  for (char32_t cp : Utf8::Decode(segment.utf8)) {
    if (!CharClass::IsSpace(cp)) {
      for (int dy = 0; dy < boxHeight; ++dy) {
        for (int dx = 0; dx < boxWidth; ++dx) {
          bool edge = dx < stroke || dy < stroke || dx >= boxWidth - stroke || dy >= boxHeight - stroke;
          if (edge) target.BlendPixel(x + dx, top + dy, ink);
        }
      }
    }
    x += advance;
  }
}

}  // namespace eng
