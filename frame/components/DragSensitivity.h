#pragma once
#include "engine/core/Behaviour.h"

namespace BaseFrame {

// Sets the event system's drag threshold to half a centimetre of the display.
class DragSensitivity : public eng::Behaviour {
 protected:
  void Awake() override;
};

}  // namespace BaseFrame
