/*
 * Keeps one scaled copy of a texture until the source, size or renderer changes, and otherwise
 * hands back the source itself.
 */
#include "engine/render/SizedTexture.h"

#include <cmath>

namespace eng {

namespace {

bool Copyable(int width, int height) {
  return width > 0 && height > 0 && width <= SizedTexture::kMaxSide && height <= SizedTexture::kMaxSide &&
         static_cast<long long>(width) * height <= SizedTexture::kMaxPixels;
}

}  // namespace

int SizedTexture::PixelSize(float length) {
  if (!(length > 0)) return 0;  // NaN too
  // The cap comes before rounding, so a length of 1e12 becomes 4097 instead of overflowing int.
  return static_cast<int>(std::lround(std::fmin(length, static_cast<float>(kMaxSide + 1))));
}

const Texture& SizedTexture::At(IRenderer& renderer, const std::shared_ptr<Texture>& source, int width, int height) {
  bool same = renderer_ == &renderer && source_ == source && width_ == width && height_ == height;
  if (!same) {
    renderer_ = &renderer;
    // Holding the source keeps it alive, so no new texture can take its address and pass for it.
    source_ = source;
    width_ = width;
    height_ = height;
    bool ownSize = source->width() == width && source->height() == height;
    scaled_ = ownSize || !Copyable(width, height) ? nullptr : renderer.CreateScaledTexture(*source, width, height);
  }
  return scaled_ ? *scaled_ : *source;
}

}  // namespace eng
