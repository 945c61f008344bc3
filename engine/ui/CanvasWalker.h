#pragma once
#include <functional>
#include <vector>

#include "engine/ui/UiNode.h"

namespace eng {

// Lays out and lists every active object under the canvases of the loaded scenes in drawing
// order: canvases by sortingOrder (ties: the order found), inside a canvas depth first in
// sibling order. Later in the list means drawn later, on top. Layout groups arrange their
// children on the way.
class CanvasWalker {
 public:
  static std::vector<UiNode> Collect();
};

}  // namespace eng
