/*
 * Blends images and glyph coverage into a CPU image with straight alpha. Both composite methods
 * first clip the source to the target, then walk the overlap row by row, copying where the target
 * is still transparent and handing the other visible pixels to BlendPixel. Colours arrive as
 * floats and are turned into bytes once per call.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// a * b / 255, as the tint of a pixel; white (255) leaves a channel as it is.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  // The product is truncated, so 128 * 128 / 255 gives 64. The tests for 255 return the other
  // value without a division.
  return b == 255 ? a : a == 255 ? b : static_cast<std::uint8_t>(a * b / 255);
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Negative sizes become 0 and give an empty image. The pixel count uses the clamped members, which
// are declared, and so initialised, before pixels_.
PixelBuffer::PixelBuffer(int width, int height, Rgba fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

PixelBuffer::Rgba PixelBuffer::ToRgba(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

void PixelBuffer::BlendPixel(int x, int y, Rgba p) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || p.a == 0) return;
  Rgba& d = pixels_[Index(x, y)];
  if (p.a == 255 || d.a == 0) {
    d = p;
    return;
  }
  // Straight-alpha "over": blend colours weighted by their share of the result's alpha.
  float sa = p.a / 255.0f, da = d.a / 255.0f;
  // Above zero here, because p.a == 0 has already returned, so mix can divide by it.
  // Half-transparent red (alpha 128) over opaque blue gives outA 1, red 128 and blue 127.
  float outA = sa + da * (1 - sa);
  auto mix = [&](std::uint8_t s, std::uint8_t dst) {
    return static_cast<std::uint8_t>(std::lround((s * sa + dst * da * (1 - sa)) / outA));
  };
  d = {mix(p.r, d.r), mix(p.g, d.g), mix(p.b, d.b), static_cast<std::uint8_t>(std::lround(outA * 255))};
}

void PixelBuffer::Composite(const PixelBuffer& src, int x, int y, Color tint) {
  Rgba t = ToRgba(tint);
  // The source range that lands inside the target: with x = -3 the first three source columns are
  // skipped, and a source wholly outside leaves the loops nothing to do.
  int x0 = std::max(0, -x), y0 = std::max(0, -y);
  int x1 = std::min(src.width_, width_ - x), y1 = std::min(src.height_, height_ - y);
  for (int sy = y0; sy < y1; ++sy) {
    const Rgba* from = src.data() + static_cast<std::size_t>(sy) * src.width_;
    Rgba* to = data() + Index(x, y + sy);
    for (int sx = x0; sx < x1; ++sx) {
      Rgba s = from[sx];
      if (s.a == 0) continue;
      s = {Multiply(s.r, t.r), Multiply(s.g, t.g), Multiply(s.b, t.b), Multiply(s.a, t.a)};
      // Text blocks start transparent and glyph images rarely overlap: most pixels are a copy.
      if (to[sx].a == 0) {
        // Tinting can bring the alpha down to 0; the target pixel is then left as it was.
        if (s.a != 0) to[sx] = s;
      } else {
        BlendPixel(x + sx, y + sy, s);
      }
    }
  }
}

// Only the alpha follows the coverage; the colour channels stay at full strength, as straight
// alpha requires.
void PixelBuffer::CompositeCoverage(const Coverage& coverage, int x, int y, Color color) {
  Rgba ink = ToRgba(color);
  int x0 = std::max(0, -x), y0 = std::max(0, -y);
  int x1 = std::min(coverage.width, width_ - x), y1 = std::min(coverage.height, height_ - y);
  for (int cy = y0; cy < y1; ++cy) {
    const std::uint8_t* from = coverage.data + static_cast<std::ptrdiff_t>(cy) * coverage.rowStride;
    Rgba* to = data() + Index(x, y + cy);
    for (int cx = x0; cx < x1; ++cx) {
      std::uint8_t alpha = Multiply(from[static_cast<std::ptrdiff_t>(cx) * coverage.pixelStride], ink.a);
      if (alpha == 0) continue;
      Rgba s{ink.r, ink.g, ink.b, alpha};
      if (to[cx].a == 0) {
        to[cx] = s;  // most pixels of a text block: glyph images rarely overlap
      } else {
        BlendPixel(x + cx, y + cy, s);
      }
    }
  }
}

}  // namespace eng
