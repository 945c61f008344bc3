/*
 * Makes textures that carry just a size and their owning renderer.
 */
#include "engine/render/NullRenderer.h"

namespace eng {

std::shared_ptr<Texture> NullRenderer::CreateTexture(const PixelBuffer& pixels) {
  return std::make_shared<Texture>(pixels.width(), pixels.height(), this);
}

}  // namespace eng
