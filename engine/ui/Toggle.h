#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// An on/off switch: a tap flips isOn; `graphic` (the check mark) shows only while on.
class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;
  UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Listeners hear of a change unless `notify` is false.
  void SetIsOn(bool value, bool notify = true);

  void OnPointerClick(const PointerEventData&) override;

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  void ShowGraphic();
  bool isOn_ = true;
};

}  // namespace eng
