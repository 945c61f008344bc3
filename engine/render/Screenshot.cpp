/*
 * Wraps pixels in an SDL surface and has SDL_image write them as a PNG. Save reads the renderer
 * and passes the result on to SavePixels, where a failed read arrives as an empty image.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/services/Log.h"

namespace eng {

bool Screenshot::Save(IRenderer& renderer, const std::string& path) { return SavePixels(renderer.ReadPixels(), path); }

bool Screenshot::SavePixels(const PixelBuffer& pixels, const std::string& path) {
  if (pixels.empty()) {
    Log::Error(LogCategory::System, "Screenshot: nothing to save to " + path);
    return false;
  }
  // IMG_SavePNG only reads the surface, so the const pixels are safe to wrap.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PixelBuffer::Rgba*>(pixels.data()), pixels.width(), pixels.height(),
                                         32, pixels.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Error(LogCategory::System, std::string("Screenshot: ") + SDL_GetError());
    return false;
  }
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!saved) Log::Error(LogCategory::System, "Screenshot: cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace eng
