#pragma once
#include <memory>

#include "engine/render/IRenderer.h"

namespace eng {

// What one drawing shows a texture with at its on-screen size: the texture itself when it has that
// size (or the renderer scales for free), else a copy scaled once and kept until the texture, the
// size or the renderer changes. Tint and alpha stay draw-time settings, so a colour fade never
// rescales. Sizes beyond kMaxSide or kMaxPixels get no copy: the source is drawn scaled.
class SizedTexture {
 public:
  static constexpr int kMaxSide = 4096;
  static constexpr int kMaxPixels = 2048 * 2048;

  const Texture& At(IRenderer& renderer, const std::shared_ptr<Texture>& source, int width, int height);
  // The whole pixels an on-screen length covers, for At; 0 for one that is not finite and
  // positive, and at most one past kMaxSide.
  static int PixelSize(float length);

 private:
  const IRenderer* renderer_ = nullptr;
  std::shared_ptr<Texture> source_;
  std::shared_ptr<Texture> scaled_;  // null: draw the source as it is
  int width_ = 0, height_ = 0;
};

}  // namespace eng
