/*
 * Scrolls by changing the content's anchoredPosition, while limits and normalized positions are
 * worked out from screen rectangles that RectLayout computes afresh. MoveContent converts pixel
 * shifts back to canvas units for Clamp and the setters. A drag sets the position from where it
 * began and then clamps, and LateUpdate clamps again.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace eng {

namespace {

// Screen shift along one axis that brings [lo, lo + size] back over the view [viewLo, viewLo + viewSize].
float ClampOffset(float lo, float size, float viewLo, float viewSize) {
  // Content that fits is pinned to the view's low edge, which is left or top because y runs down.
  if (size <= viewSize) return viewLo - lo;
  if (lo > viewLo) return viewLo - lo;
  // Content from -80 with size 150 ends at 70; in a view from 0 to 100 it must shift by 30.
  if (lo + size < viewLo + viewSize) return viewLo + viewSize - (lo + size);
  return 0;
}

}  // namespace

const Transform* ScrollRect::ViewportTransform() const {
  if (RectTransform* v = viewport.get()) return v;
  return transform();
}

void ScrollRect::MoveContent(float dx, float dy) {
  RectTransform* c = content.get();
  if (!c || (dx == 0 && dy == 0)) return;
  // RectLayout::Place multiplies anchoredPosition by the parent's scale, not the content's own, so
  // that is the scale to divide out.
  Vector2 scale = c->parent() ? RectLayout::Compute(*c->parent()).scale : Vector2{1, 1};
  if (scale.x != 0) c->anchoredPosition.x += dx / scale.x;
  if (scale.y != 0) c->anchoredPosition.y -= dy / scale.y;  // screen down is canvas up negated
}

void ScrollRect::Clamp() {
  RectTransform* c = content.get();
  if (!c) return;
  RectF view = RectLayout::ScreenRect(*ViewportTransform());
  RectF area = RectLayout::ScreenRect(*c);
  // A disabled axis gets no correction, so content placed outside the view along it stays there.
  float dx = horizontal ? ClampOffset(area.x, area.w, view.x, view.w) : 0;
  float dy = vertical ? ClampOffset(area.y, area.h, view.y, view.h) : 0;
  MoveContent(dx, dy);
}

float ScrollRect::horizontalNormalizedPosition() const {
  RectTransform* c = content.get();
  if (!c) return 0;
  RectF view = RectLayout::ScreenRect(*ViewportTransform()), area = RectLayout::ScreenRect(*c);
  float range = area.w - view.w;
  // With the view at 0, content at -30 and a range of 120, the result is 0.25. Content no wider
  // than the view reports 0.
  return range > 0 ? std::clamp((view.x - area.x) / range, 0.0f, 1.0f) : 0;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  RectTransform* c = content.get();
  if (!c) return;
  RectF view = RectLayout::ScreenRect(*ViewportTransform()), area = RectLayout::ScreenRect(*c);
  float range = std::max(0.0f, area.w - view.w);
  MoveContent((view.x - std::clamp(value, 0.0f, 1.0f) * range) - area.x, 0);
}

float ScrollRect::verticalNormalizedPosition() const {
  RectTransform* c = content.get();
  if (!c) return 1;
  RectF view = RectLayout::ScreenRect(*ViewportTransform()), area = RectLayout::ScreenRect(*c);
  float range = area.h - view.h;
  // The fraction hidden above is subtracted from 1 because 1 means the top, which is also the
  // answer when there is nothing to scroll.
  return range > 0 ? std::clamp(1 - (view.y - area.y) / range, 0.0f, 1.0f) : 1;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  RectTransform* c = content.get();
  if (!c) return;
  RectF view = RectLayout::ScreenRect(*ViewportTransform()), area = RectLayout::ScreenRect(*c);
  float range = std::max(0.0f, area.h - view.h);
  // Value 0.25 with a range of 200 hides 150 pixels above the view.
  float hiddenAbove = (1 - std::clamp(value, 0.0f, 1.0f)) * range;
  MoveContent(0, (view.y - hiddenAbove) - area.y);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  RectTransform* c = content.get();
  dragging_ = c && isActiveAndEnabled();
  if (!dragging_) return;
  dragStartPointer_ = data.position;
  dragStartContent_ = c->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  RectTransform* c = content.get();
  if (!dragging_ || !c || !isActiveAndEnabled()) return;
  Vector2 scale = c->parent() ? RectLayout::Compute(*c->parent()).scale : Vector2{1, 1};
  Vector2 moved = data.position - dragStartPointer_;  // y up, like anchored positions
  // Starting from the position saved at the drag's beginning, not the current one, keeps overshoot
  // removed by Clamp from building up as an offset between pointer and content.
  Vector2 next = dragStartContent_;
  if (horizontal && scale.x != 0) next.x += moved.x / scale.x;
  if (vertical && scale.y != 0) next.y += moved.y / scale.y;
  c->anchoredPosition = next;
  // Clamp measures the content's rectangle, so it has to run after the new position is stored.
  Clamp();
}

}  // namespace eng
