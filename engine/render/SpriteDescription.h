#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/SpriteShape.h"

namespace eng {

// How to draw a named sprite that has no image file (one entry of Sprites/sprites.json).
struct SpriteDescription {
  enum class Gradient { None, Vertical, Horizontal };

  SpriteShape shape = SpriteShape::Rect;
  int width = 64, height = 64;
  Color fill = Color::white();
  Color fillTo = Color::white();  // gradient end: bottom (vertical) or right (horizontal)
  Gradient gradient = Gradient::None;
  Color outline = Color::black();
  float outlineWidth = 0;   // pixels, inside the shape
  float radius = -1;        // rounded-rect corner; negative = a quarter of the short side
  int points = 5;           // star
  float innerRatio = 0.5f;  // star: inner radius / outer radius
  SpriteFacing facing = SpriteFacing::Up;
  std::string label;  // a glyph or a short word, centred
  Color labelColor = Color::white();
  int labelSize = 0;  // pixels; 0 = half the height
};

}  // namespace eng
