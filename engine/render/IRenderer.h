#pragma once
#include <memory>
#include <optional>
#include <span>

#include "engine/math/Color.h"
#include "engine/render/DrawOptions.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RectF.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"

namespace eng {

// Immediate 2-D drawing in output pixels (origin top-left, y down).
class IRenderer {
 public:
  virtual ~IRenderer() = default;

  virtual void BeginFrame(Color clear) = 0;
  // Shows the frame (presents a window); an offscreen target keeps it for ReadPixels.
  virtual void EndFrame() = 0;
  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;

  virtual std::shared_ptr<Texture> CreateTexture(const PixelBuffer& pixels) = 0;
  // `source` scaled once to `width` x `height`, for drawing at that size frame after frame without
  // scaling each time. Null where scaling while drawing costs nothing (a GPU) or cannot be done.
  virtual std::shared_ptr<Texture> CreateScaledTexture(const Texture& source, int width, int height) {
    (void)source, (void)width, (void)height;
    return nullptr;
  }

  virtual void FillRect(const RectF& rect, Color color) = 0;
  // `source` in texture pixels; nullopt draws the whole texture.
  virtual void DrawTexture(const Texture& texture, const std::optional<RectF>& source, const RectF& dest,
                           const DrawOptions& options = {}) = 0;
  // Triangle list (three vertices each); `texture` may be null for flat colour.
  virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> vertices) = 0;

  // Later drawing is limited to `clip`; nullopt draws everywhere again.
  virtual void SetClipRect(const std::optional<RectF>& clip) = 0;

  // The current output, top row first.
  virtual PixelBuffer ReadPixels() = 0;
};

}  // namespace eng
