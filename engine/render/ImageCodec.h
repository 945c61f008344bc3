#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/PixelBuffer.h"

struct SDL_Surface;

namespace eng {

// Pictures in memory: bytes of any format the image library reads to RGBA pixels, and pixels to
// PNG bytes. Bytes that do not decode give an empty buffer, never a crash.
class ImageCodec {
 public:
  static PixelBuffer Decode(std::span<const std::uint8_t> bytes);
  // Empty when the pixels are empty or cannot be encoded.
  static std::vector<std::uint8_t> EncodePng(const PixelBuffer& pixels);
  // The surface converted to RGBA; empty when it cannot be.
  static PixelBuffer FromSurface(SDL_Surface* surface);
};

}  // namespace eng
