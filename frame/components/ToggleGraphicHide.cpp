/*
 * Awake ties the graphic's object to the toggle's value changes and OnDestroy unties it; the state
 * before the first change is left as it is.
 */
#include "frame/components/ToggleGraphicHide.h"

#include "engine/core/GameObject.h"

namespace BaseFrame {

void ToggleGraphicHide::Awake() {
  _toggle = gameObject()->GetComponent<eng::Toggle>();
  if (!_toggle) return;
  _listener = _toggle->onValueChanged.AddListener([toggle = _toggle](bool on) {
    if (toggle && toggle->graphic) toggle->graphic->gameObject()->SetActive(on);
  });
}

void ToggleGraphicHide::OnDestroy() {
  if (_toggle) _toggle->onValueChanged.RemoveListener(_listener);
}

}  // namespace BaseFrame
