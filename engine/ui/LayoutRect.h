#pragma once
#include "engine/math/Vector2.h"
#include "engine/render/RectF.h"

namespace eng {

// Where a RectTransform ended up on screen: its rectangle in output pixels (y down), the
// pixels per canvas unit along each axis (canvas scale times the transform scales), and the
// accumulated rotation about the z axis in degrees (clockwise on screen).
struct LayoutRect {
  RectF rect;
  Vector2 scale{1, 1};
  float rotation = 0;
};

}  // namespace eng
