#pragma once
#include "engine/math/Vector3.h"

namespace eng {

// A half-line in world space; direction is unit length.
struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
