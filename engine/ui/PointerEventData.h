#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace eng {

class GameObject;

// What a pointer handler is told. Positions are window pixels with y up, as Input reports them.
struct PointerEventData {
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;  // since the previous event of this press
  bool dragging = false;
  Ref<GameObject> pointerPress;           // the object pressed on (its handler's object)
  Ref<GameObject> pointerCurrentRaycast;  // the topmost hit under the pointer now
};

}  // namespace eng
