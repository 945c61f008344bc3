#pragma once
#include <memory>

#include "engine/render/IRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class Window;

// IRenderer over SDL_Renderer: a window (accelerated when possible, else software) or an
// offscreen surface that needs no video device at all (screenshots, tests, CI).
class SdlRenderer : public IRenderer {
 public:
  // Null, with a log line, when neither an accelerated nor a software renderer opens.
  static std::unique_ptr<SdlRenderer> ForWindow(Window& window);
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void BeginFrame(Color clear) override;
  void EndFrame() override;
  int outputWidth() const override;
  int outputHeight() const override;
  std::shared_ptr<Texture> CreateTexture(const PixelBuffer& pixels) override;
  // Software renderers only: they scale and blend pixel by pixel on the CPU at every draw.
  std::shared_ptr<Texture> CreateScaledTexture(const Texture& source, int width, int height) override;
  void FillRect(const RectF& rect, Color color) override;
  void DrawTexture(const Texture& texture, const std::optional<RectF>& source, const RectF& dest,
                   const DrawOptions& options) override;
  void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) override;
  void SetClipRect(const std::optional<RectF>& clip) override;
  PixelBuffer ReadPixels() override;

  bool isSoftware() const { return software_; }

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool software);
  SDL_Texture* NativeOf(const Texture& texture) const;
  // The output within the clip: where a far-reaching drawing is cut to.
  RectF VisibleArea() const;
  // A texture drawing reaching far beyond the output: drawn as the pieces that can be seen.
  void DrawFarTexture(SDL_Texture* native, const RectF& part, const RectF& dest, const DrawOptions& options);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the offscreen target, or null for a window
  bool software_;
  bool clipEmpty_ = false;
  std::optional<RectF> clip_;  // in whole pixels  // SDL treats an empty clip rect as "no clip"; we draw nothing instead
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace eng
