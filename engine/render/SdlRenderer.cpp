/*
 * Draws through SDL_Renderer, into a window or an offscreen surface. A frame runs from BeginFrame,
 * which lifts the clip and clears, through the drawing calls to EndFrame. Each drawing call first
 * drops what cannot be shown (an empty clip, non-finite numbers, another renderer's texture), then
 * cuts far-reaching geometry to the visible area with DrawClipper before SDL sees it. Tint is
 * state kept on the SDL texture, so each draw sets it anew. Textures watch alive_ to learn whether
 * the renderer still exists.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/render/DrawClipper.h"
#include "engine/render/SdlTexture.h"
#include "engine/render/Window.h"
#include "engine/services/Log.h"

namespace eng {

namespace {

// fmax and fmin return the other operand when one is NaN, so a NaN channel becomes 0. Halves round
// up: 0.5 gives 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

SDL_FRect ToSdl(const RectF& r) { return {r.x, r.y, r.w, r.h}; }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The bounding box of `area` turned back by `degrees` about `pivot`.
RectF UnturnedBounds(const RectF& area, Vector2 pivot, float degrees) {
  if (degrees == 0) return area;
  float radians = -degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(radians), s = std::sin(radians);
  constexpr float kFar = std::numeric_limits<float>::infinity();
  float left = kFar, top = kFar, right = -kFar, bottom = -kFar;
  for (Vector2 corner : {Vector2{area.x, area.y}, Vector2{area.right(), area.y}, Vector2{area.x, area.bottom()},
                         Vector2{area.right(), area.bottom()}}) {
    Vector2 d = corner - pivot;
    Vector2 turned{pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
    left = std::min(left, turned.x), right = std::max(right, turned.x);
    top = std::min(top, turned.y), bottom = std::max(bottom, turned.y);
  }
  return {left, top, right - left, bottom - top};
}

// Pixel bounds for a clip, limited to where SDL's integers hold them and their sums.
int ClipEdge(float v) { return static_cast<int>(std::clamp(v, -DrawClipper::kReach, DrawClipper::kReach)); }

}  // namespace

// The software flag is recorded because CreateScaledTexture works only with it set. The
// constructor is private, so make_unique cannot be used here.
std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(Window& window) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  bool software = false;
  if (!renderer) {
    Log::Info(LogCategory::System,
              std::string("Renderer: no accelerated renderer (") + SDL_GetError() + "), using software");
    renderer = SDL_CreateRenderer(window.native(), -1, SDL_RENDERER_SOFTWARE);
    software = true;
  }
  if (!renderer) {
    Log::Error(LogCategory::System, std::string("Renderer: cannot create: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, software));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(LogCategory::System, "Renderer: cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                        " target: " + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(LogCategory::System, std::string("Renderer: cannot create software renderer: ") + SDL_GetError());
    // Until the renderer object exists, the surface has no other owner. After that the destructor
    // frees it.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface, true));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool software)
    : renderer_(renderer), surface_(surface), software_(software) {
  // SDL's default for fills is no blending, which would make FillRect write translucent colours as
  // they are instead of mixing them in.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  // Expires the weak pointers held by the textures. SDL_DestroyRenderer frees the renderer's
  // textures itself, so a later SDL_DestroyTexture would touch freed memory.
  alive_.reset();  // textures still held elsewhere must not free themselves after this
  SDL_DestroyRenderer(renderer_);
  // Freed last, as the renderer draws into it.
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::BeginFrame(Color clear) {
  // Also resets clipEmpty_, which would otherwise suppress all drawing in the new frame if the
  // last one ended with an empty clip.
  SetClipRect(std::nullopt);
  SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

// For a window, SDL does not promise that the back buffer survives this, so a frame should be read
// with ReadPixels before it.
void SdlRenderer::EndFrame() { SDL_RenderPresent(renderer_); }

int SdlRenderer::outputWidth() const {
  int w = 0;
  SDL_GetRendererOutputSize(renderer_, &w, nullptr);
  return w;
}

int SdlRenderer::outputHeight() const {
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &h);
  return h;
}

// Null for an empty image or when SDL fails, so callers must check. The pixels are copied into the
// texture and need not be kept.
std::shared_ptr<Texture> SdlRenderer::CreateTexture(const PixelBuffer& pixels) {
  if (pixels.empty()) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height());
  if (!texture) {
    Log::Error(LogCategory::System, "Renderer: cannot create a " + std::to_string(pixels.width()) + "x" +
                                        std::to_string(pixels.height()) + " texture: " + SDL_GetError());
    return nullptr;
  }
  // RGBA32 names the byte order r, g, b, a on either endianness, which is the layout of Rgba; a
  // row takes width * 4 bytes with no padding.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), pixels.width() * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return std::make_shared<SdlTexture>(texture, pixels.width(), pixels.height(), this, alive_);
}

// Draws the source once into a new texture of the wanted size, so that later draws need no
// scaling. Null also means "not applicable", as on an accelerated renderer, and callers then have
// to keep using the source.
std::shared_ptr<Texture> SdlRenderer::CreateScaledTexture(const Texture& source, int width, int height) {
  SDL_Texture* native = NativeOf(source);
  if (!software_ || !native || width <= 0 || height <= 0) return nullptr;
  // The output's own format: drawing the copy is then a plain blend with no conversion.
  SDL_Texture* scaled = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!scaled) {
    Log::Error(LogCategory::System, "Renderer: cannot create a " + std::to_string(width) + "x" +
                                        std::to_string(height) + " scaled texture: " + SDL_GetError());
    return nullptr;
  }
  // Restored below, so that a call in the middle of a frame does not send later drawing into the
  // copy.
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, scaled);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  // Copied as it is, alpha included; tint and blending come when the copy is drawn.
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
  // The source may still carry the tint of its last draw, which would be baked into the copy. It
  // is not put back, because each draw sets its own.
  SDL_SetTextureColorMod(native, 255, 255, 255);
  SDL_SetTextureAlphaMod(native, 255);
  SDL_RenderCopy(renderer_, native, nullptr, nullptr);
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer_, previousTarget);
  SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
  return std::make_shared<SdlTexture>(scaled, width, height, this, alive_);
}

// The owner check is what makes the cast valid: this renderer hands out only SdlTexture objects
// with itself as owner.
SDL_Texture* SdlRenderer::NativeOf(const Texture& texture) const {
  if (texture.owner() != this) {
    Log::Warning(LogCategory::System, "Renderer: texture of another renderer ignored");
    return nullptr;
  }
  return static_cast<const SdlTexture&>(texture).native();
}

// Says nothing about an empty clip, for which clip_ is unset and the whole output is returned.
// Callers test clipEmpty_ first.
RectF SdlRenderer::VisibleArea() const {
  RectF output{0, 0, static_cast<float>(outputWidth()), static_cast<float>(outputHeight())};
  return clip_ ? RectF::Intersect(output, *clip_) : output;
}

void SdlRenderer::FillRect(const RectF& rect, Color color) {
  if (clipEmpty_ || !DrawClipper::IsFinite(rect) || rect.empty()) return;
  // Ordinary rectangles go to SDL whole and are clipped there; only far-reaching ones are cut
  // here.
  RectF drawn = DrawClipper::IsTame(rect) ? rect : RectF::Intersect(rect, VisibleArea());
  if (drawn.empty()) return;
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect r = ToSdl(drawn);
  SDL_RenderFillRectF(renderer_, &r);
}

// The pivot is a fraction of dest: (0.5, 0.5) on a 40x20 drawing turns it about (20, 10) from its
// corner. Without a source the whole texture is drawn.
void SdlRenderer::DrawTexture(const Texture& texture, const std::optional<RectF>& source, const RectF& dest,
                              const DrawOptions& options) {
  SDL_Texture* native = NativeOf(texture);
  if (!native || clipEmpty_ || !DrawClipper::IsFinite(dest) || dest.empty()) return;
  if (!std::isfinite(options.rotationDegrees) || !Finite(options.pivot)) return;
  SDL_Color tint = ToSdl(options.tint);
  if (tint.a == 0) return;
  RectF whole{0, 0, static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  if (source && !DrawClipper::IsFinite(*source)) return;
  // A source outside the texture gives an empty part, as SDL must not be asked for texels that are
  // not there.
  RectF part = source ? RectF::Intersect(*source, whole) : whole;
  SDL_SetTextureColorMod(native, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(native, tint.a);
  if (!DrawClipper::IsTame(dest)) {
    DrawFarTexture(native, part, dest, options);
    return;
  }
  SDL_Rect src{};
  if (source) {
    src = {static_cast<int>(std::lround(part.x)), static_cast<int>(std::lround(part.y)),
           static_cast<int>(std::lround(part.w)), static_cast<int>(std::lround(part.h))};
    // A source part narrower than half a pixel rounds to 0 and draws nothing.
    if (src.w <= 0 || src.h <= 0) return;
  }
  SDL_FRect dst = ToSdl(dest);
  SDL_FPoint centre{dest.w * options.pivot.x, dest.h * options.pivot.y};
  SDL_RenderCopyExF(renderer_, native, source ? &src : nullptr, &dst, options.rotationDegrees, &centre, SDL_FLIP_NONE);
}

void SdlRenderer::DrawFarTexture(SDL_Texture* native, const RectF& part, const RectF& dest, const DrawOptions& options) {
  // Rounded to whole texels as in DrawTexture, so a drawing takes the same part of the texture on
  // either path.
  RectF source{std::round(part.x), std::round(part.y), std::round(part.w), std::round(part.h)};
  Vector2 pivot{dest.x + dest.w * options.pivot.x, dest.y + dest.h * options.pivot.y};
  // What the output shows, in the drawing's own unturned frame.
  RectF visible = UnturnedBounds(VisibleArea(), pivot, options.rotationDegrees);
  if (!DrawClipper::IsWithin(visible, DrawClipper::kReach)) return;  // turned about a point far off the output
  for (const DrawClipper::Piece& piece : DrawClipper::Pieces(dest, source, visible)) {
    SDL_Rect src{static_cast<int>(piece.source.x), static_cast<int>(piece.source.y), static_cast<int>(piece.source.w),
                 static_cast<int>(piece.source.h)};
    SDL_FRect dst = ToSdl(piece.dest);
    // SDL measures the centre from the corner of each piece, while all pieces must turn about one
    // common point to stay joined. With the pivot at x = 500, a piece starting at 300 gets 200.
    SDL_FPoint centre{pivot.x - piece.dest.x, pivot.y - piece.dest.y};
    SDL_RenderCopyExF(renderer_, native, &src, &dst, options.rotationDegrees, &centre, SDL_FLIP_NONE);
  }
}

void SdlRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex> triangles) {
  if (clipEmpty_ || triangles.size() < 3) return;
  std::vector<Vertex> vertices = DrawClipper::ClipTriangles(triangles, VisibleArea());
  if (vertices.empty()) return;
  // A null texture means triangles in their vertex colours alone, while a texture of another
  // renderer cancels the draw instead of falling back to that.
  SDL_Texture* native = texture ? NativeOf(*texture) : nullptr;
  if (texture && !native) return;
  if (native) {
    // Clears the tint left by DrawTexture; here the colour comes from the vertices.
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
  }
  std::vector<SDL_Vertex> sdl;
  // Only whole triangles are passed on: 8 vertices would give 6, and the last two would be
  // dropped.
  sdl.reserve(vertices.size() - vertices.size() % 3);
  for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
    for (std::size_t k = i; k < i + 3; ++k) {
      const Vertex& v = vertices[k];
      sdl.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
  }
  SDL_RenderGeometry(renderer_, native, sdl.data(), static_cast<int>(sdl.size()), nullptr, 0);
}

// Replaces the previous clip; clips do not nest. For an empty one SDL's own clip is left alone,
// and clipEmpty_ stops the drawing methods instead.
void SdlRenderer::SetClipRect(const std::optional<RectF>& clip) {
  clipEmpty_ = false;
  clip_.reset();
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // The far edges are tested too, since x = -infinity with an infinite width adds up to NaN.
  if (std::isnan(clip->x) || std::isnan(clip->y) || std::isnan(clip->right()) || std::isnan(clip->bottom())) {
    clipEmpty_ = true;
    return;
  }
  // Rounded outwards, so partly covered pixels stay visible: 10.4 to 15.6 becomes 10 to 16.
  int left = ClipEdge(std::floor(clip->x)), top = ClipEdge(std::floor(clip->y));
  int right = ClipEdge(std::ceil(clip->right())), bottom = ClipEdge(std::ceil(clip->bottom()));
  if (right <= left || bottom <= top) {
    clipEmpty_ = true;
    return;
  }
  clip_ = RectF{static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
                static_cast<float>(bottom - top)};
  SDL_Rect r{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(renderer_, &r);
}

// Reads the whole output, whatever the clip. A failed read gives an empty image, which callers can
// tell by empty().
PixelBuffer SdlRenderer::ReadPixels() {
  PixelBuffer pixels(outputWidth(), outputHeight());
  if (pixels.empty()) return pixels;
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.width() * 4) != 0) {
    Log::Error(LogCategory::System, std::string("Renderer: cannot read pixels: ") + SDL_GetError());
    return PixelBuffer();
  }
  return pixels;
}

}  // namespace eng
