#pragma once
#include "engine/math/Vector2.h"

namespace eng {
class Transform;
}  // namespace eng
class EquipGrid;

// The equipment grid drawn in code: a scrolling view of three columns of item cells, enough for
// the longest chain, wired into EquipGrid.
class EquipGridLayout {
 public:
  static constexpr int kCells = 36;
  static constexpr int kColumns = 3;

  // Makes the shop page build its grid panel with this grid.
  static void Install();
  // Builds the grid in a rectangle of `size` centred at `at` of the parent.
  static EquipGrid* Build(eng::Transform* parent, eng::Vector2 at, eng::Vector2 size);
};
