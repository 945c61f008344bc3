#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Rgba.h"

namespace eng {

// CPU image, 8-bit RGBA with straight (not premultiplied) alpha, rows top to bottom.
class PixelBuffer {
 public:
  using Rgba = eng::Rgba;

  PixelBuffer() = default;
  PixelBuffer(int width, int height, Rgba fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  Rgba* data() { return pixels_.data(); }
  const Rgba* data() const { return pixels_.data(); }
  std::size_t byteSize() const { return pixels_.size() * sizeof(Rgba); }

  Rgba At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Rgba p) { pixels_[Index(x, y)] = p; }
  // Source-over blend of one straight-alpha pixel; out-of-range coordinates are ignored.
  void BlendPixel(int x, int y, Rgba p);
  // Blends `src` with its top-left corner at (x, y), each pixel multiplied by `tint`.
  void Composite(const PixelBuffer& src, int x, int y, Color tint = Color::white());
  // Coverage bytes in someone else's image: `at(column, row)` is at
  // data[row * rowStride + column * pixelStride].
  struct Coverage {
    const std::uint8_t* data;
    int pixelStride, rowStride;
    int width, height;
  };
  // Blends `color` with the coverage as its alpha, top-left corner at (x, y).
  void CompositeCoverage(const Coverage& coverage, int x, int y, Color color);

  static Rgba ToRgba(Color c);

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_ = 0, height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace eng
