/*
 * Stands in for a video device by keeping nothing but an output size, which callers can query and
 * SetOutputSize can change between frames. Drawing, clipping and frame calls are accepted in any
 * order and leave no state behind.
 */
#pragma once
#include "engine/render/IRenderer.h"

namespace eng {

// Draws nothing: headless runs keep the whole UI pipeline without a video device.
class NullRenderer : public IRenderer {
 public:
  NullRenderer(int width = 450, int height = 800) : width_(width), height_(height) {}

  void BeginFrame(Color) override {}
  void EndFrame() override {}
  int outputWidth() const override { return width_; }
  int outputHeight() const override { return height_; }
  std::shared_ptr<Texture> CreateTexture(const PixelBuffer& pixels) override;
  void FillRect(const RectF&, Color) override {}
  void DrawTexture(const Texture&, const std::optional<RectF>&, const RectF&, const DrawOptions&) override {}
  void DrawTriangles(const Texture*, std::span<const Vertex>) override {}
  void SetClipRect(const std::optional<RectF>&) override {}
  // A fully transparent image of the current output size, whatever was drawn before.
  PixelBuffer ReadPixels() override { return PixelBuffer(width_, height_); }
  void SetOutputSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  int width_, height_;
};

}  // namespace eng
