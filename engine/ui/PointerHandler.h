#pragma once
#include "engine/ui/PointerEventData.h"

namespace eng {

// Implemented by components that take pointer events. The event system looks for handlers on
// the hit object and then its ancestors; every handler of a kind on the first object that has
// one gets the event.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  // Which kinds it takes.
  virtual bool HandlesPress() const { return false; }  // down, up and click
  virtual bool HandlesDrag() const { return false; }
  // Drags from the first movement, without waiting for the drag threshold (sliders).
  virtual bool DragsWithoutThreshold() const { return false; }

  virtual void OnPointerEnter(const PointerEventData&) {}
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  virtual void OnPointerUp(const PointerEventData&) {}
  virtual void OnPointerClick(const PointerEventData&) {}
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace eng
