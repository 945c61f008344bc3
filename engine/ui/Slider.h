#pragma once
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A value between minValue and maxValue, shown by a fill stretched to it and a handle placed
// at it; pressing or dragging sets the value under the pointer.
class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetRange(float min, float max);
  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers); listeners hear of a change unless
  // `notify` is false.
  void SetValue(float value, bool notify = true);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized, bool notify = true);

  bool HandlesDrag() const override { return true; }
  bool DragsWithoutThreshold() const override { return true; }
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 protected:
  void OnEnable() override;

 private:
  float Clamped(float value) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& data);

  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace eng
