#pragma once
#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/render/FontLibrary.h"
#include "engine/render/IRenderer.h"
#include "engine/render/RenderedText.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"

namespace eng {

// Turns text into textures: colour tags, font fallback, shaping, wrapping, alignment, cache.
class TextRenderer {
 public:
  TextRenderer(IRenderer& renderer, FontLibrary& fonts, TextCache::Limits limits = {})
      : renderer_(renderer), fonts_(fonts), cache_(limits) {}

  // Cached by text and style; the texture is null for text that draws nothing.
  std::shared_ptr<const RenderedText> Render(std::string_view text, const TextStyle& style);
  // Uncached, into memory (sprites draw their labels with it), with the ink margin on both sides.
  PixelBuffer Rasterize(std::string_view text, const TextStyle& style);
  TextLayout Layout(std::string_view text, const TextStyle& style);

  // Blank columns on each side of a drawn block, for ink that reaches past the glyphs' advances.
  static int InkMargin(int pixelSize) { return std::max(1, pixelSize / 6); }

  FontLibrary& fonts() { return fonts_; }
  const TextCache& cache() const { return cache_; }

 private:
  PixelBuffer Draw(const TextLayout& layout, int pixelSize, int inkMargin);
  void DrawSegment(PixelBuffer& target, const TextLayout::Segment& segment, int pixelSize);
  static void DrawBoxes(PixelBuffer& target, const TextLayout::Segment& segment, int pixelSize);

  IRenderer& renderer_;
  FontLibrary& fonts_;
  TextCache cache_;
};

}  // namespace eng
