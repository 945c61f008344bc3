/*
 * Converts between encoded pictures, SDL surfaces and PixelBuffer. Decoding loads a surface and
 * passes it through FromSurface; encoding wraps the pixels in a surface and collects the PNG
 * through a custom stream that appends to a vector. Failures come back as empty results.
 */
#include "engine/render/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

namespace eng {

PixelBuffer ImageCodec::FromSurface(SDL_Surface* surface) {
  // RGBA32 means the bytes R, G, B, A in memory on either endianness, so the loop can index them
  // directly. The caller keeps ownership of the surface passed in.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  PixelBuffer out(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found by pitch, as a surface may pad them beyond 4 * w bytes.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) out.Set(x, y, {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

PixelBuffer ImageCodec::Decode(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return {};
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return {};
  // The 1 closes the stream whether or not loading works.
  SDL_Surface* surface = IMG_Load_RW(source, 1);
  if (!surface) return {};
  PixelBuffer pixels = FromSurface(surface);
  SDL_FreeSurface(surface);
  return pixels;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const PixelBuffer& pixels) {
  if (pixels.empty()) return {};
  // IMG_SavePNG_RW only reads the surface, so the const pixels are safe to wrap.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PixelBuffer::Rgba*>(pixels.data()), pixels.width(), pixels.height(),
                                         32, pixels.width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return {};
  std::vector<std::uint8_t> out;
  SDL_RWops* sink = SDL_AllocRW();
  if (sink) {
    // The stream writes straight into out, which has to stay alive until the stream is closed.
    sink->hidden.unknown.data1 = &out;
    sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Nothing moves here: writes only append, so the size so far is the position reported.
    sink->seek = [](SDL_RWops* rw, Sint64, int) -> Sint64 {
      return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1)->size());
    };
    sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
      auto* bytes = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
      const auto* from = static_cast<const std::uint8_t*>(data);
      bytes->insert(bytes->end(), from, from + size * count);
      // SDL expects the number of objects written, not bytes: size 4 and count 10 append 40 bytes
      // and return 10.
      return count;
    };
    sink->close = [](SDL_RWops* rw) -> int {
      SDL_FreeRW(rw);
      return 0;
    };
    // The 1 makes the call close the sink, which frees it. A failed encode may have written some
    // bytes already, so they are dropped.
    if (IMG_SavePNG_RW(surface, sink, 1) != 0) out.clear();
  }
  // Frees only the wrapper; the pixels still belong to the PixelBuffer.
  SDL_FreeSurface(surface);
  return out;
}

}  // namespace eng
