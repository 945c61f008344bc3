#pragma once
#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "engine/ui/PointerHandler.h"

namespace BaseFrame {

// A click cool-down for the button on its object: after a press the button stays
// non-interactable for `_coolTime` seconds of game time.
class Cooltimer_Click : public eng::Behaviour, public eng::PointerHandler {
 public:
  float _clickCoolTime = 0;  // seconds left
  float _coolTime = 0;       // seconds

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const eng::PointerEventData&) override;

 private:
  eng::Routine CoolDown();
  void SetButtonInteractable(bool on);
};

}  // namespace BaseFrame
