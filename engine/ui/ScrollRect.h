#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

// Drags its content inside the viewport, along the enabled axes, and keeps the content
// covering the viewport (a content smaller than the viewport rests at its top-left).
class ScrollRect : public Behaviour, public PointerHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null: this object's own rectangle
  bool horizontal = false;
  bool vertical = true;

  // 0 = scrolled to the left / bottom end, 1 = right / top end.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  // Moves the content back inside the limits now.
  void Clamp();

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 protected:
  // Content may have grown or shrunk during the frame.
  void LateUpdate() override { Clamp(); }

 private:
  const Transform* ViewportTransform() const;
  // Moves the content by screen pixels (y down).
  void MoveContent(float dx, float dy);

  Vector2 dragStartPointer_;
  Vector2 dragStartContent_;
  bool dragging_ = false;
};

}  // namespace eng
