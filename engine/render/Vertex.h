#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace eng {

// One corner of a drawn triangle: screen position, colour, texture coordinate (0..1).
struct Vertex {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;
};

}  // namespace eng
