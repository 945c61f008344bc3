#pragma once
#include "engine/core/RectTransform.h"
#include "engine/ui/LayoutRect.h"

namespace eng {

class Canvas;

// RectTransform geometry. Rect transforms use canvas units with y up (anchor (0, 0) is the
// parent's lower-left corner); results are screen pixels with y down.
class RectLayout {
 public:
  // The child's rectangle inside its parent's placed rectangle.
  static LayoutRect Place(const RectTransform& child, const LayoutRect& parent);
  // The rectangle of a plain Transform child: its parent's, scaled and rotated by it.
  static LayoutRect PassThrough(const Transform& child, const LayoutRect& parent);
  // Walks up to the root canvas and places every level; an object outside any canvas is laid
  // out in the full screen at scale 1.
  static LayoutRect Compute(const Transform& transform);
  static RectF ScreenRect(const Transform& transform) { return Compute(transform).rect; }

  // A pointer position (window pixels, y up, as Input reports it) in the rectangle's local
  // canvas units, relative to its pivot, y up.
  static Vector2 ScreenToLocal(const RectTransform& transform, Vector2 inputPosition);
  // Input positions (y up) to screen pixels (y down) and back.
  static Vector2 InputToScreen(Vector2 inputPosition);
  static Vector2 ScreenToInput(Vector2 screenPosition);
};

}  // namespace eng
