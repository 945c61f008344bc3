#pragma once
#include "engine/core/Input.h"
#include "engine/math/Vector2.h"

namespace BaseFrame {

// Touch queries of the first touch.
class Input {
 public:
  static bool GetDown() { return false; }
  // The first touch ended in this frame.
  static bool GetUp() { return eng::Input::touchCount() > 0 && eng::Input::GetMouseButtonUp(0); }
  static bool GetPress() { return eng::Input::touchCount() > 0; }
  // Screen position of the first touch, (0, 0) without one.
  static eng::Vector2 GetPosition() { return eng::Input::touchCount() > 0 ? eng::Input::mousePosition() : eng::Vector2{}; }
};

}  // namespace BaseFrame
