/*
 * Plain rectangle arithmetic whose edges are half-open: the left and top edges belong to the
 * rectangle, the right and bottom ones do not. A rectangle from 0 to 10 contains 0 but not 10.
 */
#pragma once
#include <algorithm>

#include "engine/math/Vector2.h"

namespace eng {

// Axis-aligned rectangle in screen pixels: x grows right, y grows down.
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;

  constexpr float right() const { return x + w; }
  constexpr float bottom() const { return y + h; }
  constexpr Vector2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  constexpr bool operator==(const RectF&) const = default;

  // Rectangles that do not meet give a size of 0, not a negative one: spans 0..10 and 20..30 give
  // x = 20, w = 0.
  static RectF Intersect(const RectF& a, const RectF& b) {
    float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    float r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    return {left, top, std::max(0.0f, r - left), std::max(0.0f, btm - top)};
  }
};

}  // namespace eng
