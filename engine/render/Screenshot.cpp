#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng {

bool Screenshot::Save(IRenderer& renderer, const std::string& path) { return SavePixels(renderer.ReadPixels(), path); }

bool Screenshot::SavePixels(const PixelBuffer& pixels, const std::string& path) {
  if (pixels.empty()) {
    SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Screenshot: nothing to save to %s", path.c_str());
    return false;
  }
  // IMG_SavePNG only reads the surface, so the const pixels are safe to wrap.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PixelBuffer::Rgba*>(pixels.data()),
                                                            pixels.width(), pixels.height(), 32, pixels.width() * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Screenshot: %s", SDL_GetError());
    return false;
  }
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) SDL_LogError(SDL_LOG_CATEGORY_RENDER, "Screenshot: cannot write %s: %s", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace eng
