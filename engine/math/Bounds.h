#pragma once
#include <algorithm>
#include <initializer_list>

#include "engine/math/Vector3.h"

namespace eng {

// An axis-aligned box in world space; both faces count as inside.
struct Bounds {
  Vector3 min;
  Vector3 max;

  // The smallest box around the points; a single point gives an empty box at it.
  template <class Points>
  static Bounds Around(const Points& points) {
    Bounds box{*std::begin(points), *std::begin(points)};
    for (const Vector3& p : points) box.Encapsulate(p);
    return box;
  }
  void Encapsulate(Vector3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
  }
  bool Contains(Vector3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
  }
  Vector3 center() const { return (min + max) * 0.5f; }
};

}  // namespace eng
