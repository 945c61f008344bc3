/*
 * Starts a countdown on a press and keeps the button switched off until it runs out. The remaining
 * time doubles as the lock: a press counts only when it is exactly zero.
 */
#include "frame/components/Cooltimer_Click.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/ui/Button.h"

namespace BaseFrame {

void Cooltimer_Click::OnPointerDown(const eng::PointerEventData&) {
  if (_clickCoolTime != 0) return;
  _clickCoolTime = _coolTime;
  StartRoutine(CoolDown());
}

eng::Routine Cooltimer_Click::CoolDown() {
  // The press finishes on the button before it is switched off.
  co_await eng::NextFrame{};
  SetButtonInteractable(false);
  while (true) {
    _clickCoolTime -= eng::Time::deltaTime();
    if (_clickCoolTime <= 0) break;
    co_await eng::NextFrame{};
  }
  // The countdown usually overshoots, as 0.05 s in frames of 0.02 s ends at -0.01. Without the
  // reset to exact zero, OnPointerDown would ignore every later press.
  _clickCoolTime = 0;
  SetButtonInteractable(true);
}

void Cooltimer_Click::SetButtonInteractable(bool on) {
  if (auto* button = gameObject()->GetComponent<eng::Button>()) button->SetInteractable(on);
}

}  // namespace BaseFrame
