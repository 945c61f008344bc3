#include "engine/ui/Toggle.h"

namespace eng {

void Toggle::SetIsOn(bool value, bool notify) {
  if (value == isOn_) return;
  isOn_ = value;
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  ShowGraphic();  // the mark may have been set after the toggle was made
}

void Toggle::ShowGraphic() {
  if (Graphic* mark = graphic.get()) mark->SetTint(Color{1, 1, 1, isOn_ ? 1.0f : 0.0f});
}

}  // namespace eng
