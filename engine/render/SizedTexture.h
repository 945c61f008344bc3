#pragma once
#include <memory>

#include "engine/render/IRenderer.h"

namespace eng {

// What one drawing shows a texture with at its on-screen size: the texture itself when it has that
// size (or the renderer scales for free), else a copy scaled once and kept until the texture, the
// size or the renderer changes. Tint and alpha stay draw-time settings, so a colour fade never
// rescales.
class SizedTexture {
 public:
  const Texture& At(IRenderer& renderer, const std::shared_ptr<Texture>& source, int width, int height);

 private:
  const IRenderer* renderer_ = nullptr;
  std::shared_ptr<Texture> source_;
  std::shared_ptr<Texture> scaled_;  // null: draw the source as it is
  int width_ = 0, height_ = 0;
};

}  // namespace eng
