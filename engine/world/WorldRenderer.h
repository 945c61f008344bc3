#pragma once
#include "engine/world/DrawContext.h"
#include "engine/world/DrawItem.h"

namespace eng {

class Camera;

// Builds the frame's draw list: for every enabled camera in depth order, its clear and then what
// it sees, sorted by sorting layer, sorting order, render queue and distance (far first).
class WorldRenderer {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  explicit WorldRenderer(DrawContext::SpriteSizeLookup spriteSizes = {},
                         float pixelsPerUnit = kDefaultPixelsPerUnit)
      : spriteSizes_(std::move(spriteSizes)), pixelsPerUnit_(pixelsPerUnit) {}

  DrawList Build() const;
  // One camera's part of the list (without its clear).
  void AppendCamera(const Camera& camera, DrawList& out) const;

 private:
  DrawContext::SpriteSizeLookup spriteSizes_;
  float pixelsPerUnit_;
};

}  // namespace eng
