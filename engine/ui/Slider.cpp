/*
 * Holds a value within a range and mirrors it in the anchors of the fill and the handle, so their
 * parent's layout does the actual sizing and placing. Pointer input becomes a fraction of a
 * rectangle, then passes through SetNormalizedValue to SetValue, the one place that stores the
 * value, refreshes the anchors and notifies listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectLayout.h"

namespace eng {

void Slider::SetRange(float min, float max) {
  min_ = std::min(min, max);
  max_ = std::max(min, max);
  // Setting the same value again pulls it into the new range and moves the visuals; listeners are
  // told if it had to change.
  SetValue(value_);
}

float Slider::Clamped(float value) const {
  // NaN fails every comparison, so std::clamp would let it through.
  if (std::isnan(value)) value = min_;
  value = std::clamp(value, min_, max_);
  return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value, bool notify) {
  float next = Clamped(value);
  bool changed = next != value_;
  // Stored before listeners run, so a listener that reads the value sees the new one, and setting
  // that same value again does not notify.
  value_ = next;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(value_);
}

// An empty range reports 0 instead of dividing by zero.
float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::SetNormalizedValue(float normalized, bool notify) {
  SetValue(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f), notify);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = horizontal ? 0 : 1;
  auto set = [](Vector2& v, int a, float x) { (a == 0 ? v.x : v.y) = x; };
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = {0, 0};
    // Anchors span the parent on both axes first, then the slider's axis is narrowed. At n = 0.25
    // the fill covers 0 to 0.25, or 0.75 to 1 when reversed.
    fill->anchorMax = {1, 1};
    set(fill->anchorMin, axis, reversed ? 1 - n : 0);
    set(fill->anchorMax, axis, reversed ? 1 : n);
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin = {0, 0};
    handle->anchorMax = {1, 1};
    // Equal anchors on the axis make the handle a point there, so its length comes from its
    // sizeDelta alone.
    float at = reversed ? 1 - n : n;
    set(handle->anchorMin, axis, at);
    set(handle->anchorMax, axis, at);
  }
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (isActiveAndEnabled() && IsInteractable()) SetFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (isActiveAndEnabled() && IsInteractable()) SetFromPointer(data);
}

// The handle (or the fill) moves inside its parent, so that rectangle maps to the range.
void Slider::SetFromPointer(const PointerEventData& data) {
  const Transform* area = transform();
  if (RectTransform* handle = handleRect.get(); handle && handle->parent())
    area = handle->parent();
  else if (RectTransform* fill = fillRect.get(); fill && fill->parent())
    area = fill->parent();
  RectF rect = RectLayout::ScreenRect(*area);
  Vector2 p = RectLayout::InputToScreen(data.position);
  float n = 0;
  switch (direction) {
    // A pointer at x 150 over a rectangle from 100 with width 200 gives 0.25. Positions beyond the
    // ends are clamped in SetNormalizedValue.
    case Direction::LeftToRight: n = rect.w > 0 ? (p.x - rect.x) / rect.w : 0; break;
    case Direction::RightToLeft: n = rect.w > 0 ? (rect.right() - p.x) / rect.w : 0; break;
    case Direction::BottomToTop: n = rect.h > 0 ? (rect.bottom() - p.y) / rect.h : 0; break;
    case Direction::TopToBottom: n = rect.h > 0 ? (p.y - rect.y) / rect.h : 0; break;
  }
  SetNormalizedValue(n);
}

}  // namespace eng
