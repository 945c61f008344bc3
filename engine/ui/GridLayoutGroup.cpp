/*
 * Works out a column count from the width, then writes anchors, size and position into each active
 * child's RectTransform.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace eng {

int GridLayoutGroup::ColumnsFor(float width) const {
  if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
  float step = cellSize.x + spacing.x;
  if (step <= 0) return 1;
  // The last column needs no gap after it, so one spacing is added: width 320, cells of 100 and
  // spacing 10 give 330 / 110 = 3 columns.
  float room = width - padding.left - padding.right + spacing.x;
  return std::max(1, static_cast<int>(std::floor(room / step + 1e-4f)));
}

void GridLayoutGroup::Arrange(const LayoutRect& placed) {
  // The placed rectangle is in pixels, while cells are in canvas units.
  float width = placed.scale.x != 0 ? placed.rect.w / placed.scale.x : 0;
  int columns = ColumnsFor(width);
  int index = 0;
  for (Transform* child : transform()->children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    // Skipped children do not advance index, so they leave no hole.
    if (!rect || !child->gameObject()->activeSelf()) continue;
    int column = index % columns, row = index / columns;
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->sizeDelta = cellSize;
    // The position is that of the pivot: column 1 with those cells, no padding and pivot 0.5 gives
    // x = 160. Rows go down, hence negative y.
    rect->anchoredPosition = {padding.left + column * (cellSize.x + spacing.x) + rect->pivot.x * cellSize.x,
                              -(padding.top + row * (cellSize.y + spacing.y)) - (1 - rect->pivot.y) * cellSize.y};
    ++index;
  }
}

void GridLayoutGroup::Arrange() { Arrange(RectLayout::Compute(*transform())); }

}  // namespace eng
