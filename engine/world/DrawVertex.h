#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

// One corner of a drawn triangle: window pixels (origin bottom left, y up), colour, and texture
// coordinate (0..1, origin at the bottom left of the picture).
struct DrawVertex {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;
};

}  // namespace eng
