#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

// How a texture is drawn: colour and alpha modulation, rotation about a pivot.
struct DrawOptions {
  Color tint = Color::white();
  float rotationDegrees = 0;     // clockwise on screen
  Vector2 pivot = {0.5f, 0.5f};  // rotation centre, as a fraction of the destination rect
};

}  // namespace eng
