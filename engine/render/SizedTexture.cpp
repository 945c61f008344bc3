#include "engine/render/SizedTexture.h"

namespace eng {

const Texture& SizedTexture::At(IRenderer& renderer, const std::shared_ptr<Texture>& source, int width, int height) {
  bool same = renderer_ == &renderer && source_ == source && width_ == width && height_ == height;
  if (!same) {
    renderer_ = &renderer;
    source_ = source;
    width_ = width;
    height_ = height;
    bool ownSize = source->width() == width && source->height() == height;
    scaled_ = ownSize ? nullptr : renderer.CreateScaledTexture(*source, width, height);
  }
  return scaled_ ? *scaled_ : *source;
}

}  // namespace eng
