#pragma once
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutRect.h"

namespace eng {

// Places the active children in a grid of equal cells, row by row from the upper-left corner.
// Children get anchors at the upper-left, the cell size, and the position of their cell.
class GridLayoutGroup : public Behaviour {
 public:
  enum class Constraint { Flexible, FixedColumnCount };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Padding padding;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns for a rectangle of `width` canvas units (Flexible fits as many as the width holds).
  int ColumnsFor(float width) const;
  // Arranges the children now, inside this object's placed rectangle.
  void Arrange(const LayoutRect& placed);
  // The same, computing its own rectangle first.
  void Arrange();
};

}  // namespace eng
