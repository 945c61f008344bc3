#pragma once
#include "engine/render/PixelBuffer.h"
#include "engine/render/SpriteDescription.h"

namespace eng {

class TextRenderer;

// Draws a sprite description into pixels: anti-aliased shape from its signed distance,
// outline band inside the edge, flat or gradient fill, and the label through the text system.
class ShapeRasterizer {
 public:
  // `labels` may be null; labels are then left out.
  static PixelBuffer Draw(const SpriteDescription& description, TextRenderer* labels);
  // Signed distance in pixels from the pixel point (x, y) to the shape's edge; negative inside.
  static float Distance(const SpriteDescription& description, float x, float y);
  // The magenta and black checker drawn for names nobody described.
  static PixelBuffer Checker(int size, int cell);
};

}  // namespace eng
