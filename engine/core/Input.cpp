/*
 * Folds platform events into the state that Input's static getters read. BeginFrame must run
 * before a frame's events are applied, since it clears the one-frame flags while held keys and the
 * held pointer carry over.
 */
#include "engine/core/Input.h"

namespace eng {

void Input::BeginFrame() {
  pressedThisFrame_ = releasedThisFrame_ = false;
  keysDown_ = keysUp_ = 0;
  previousPosition_ = position_;
}

void Input::Apply(const PlatformEvent& e) {
  using T = PlatformEvent::Type;
  switch (e.type) {
    case T::PointerDown:
      position_ = e.position;
      if (!held_) previousPosition_ = e.position;  // a fresh touch has no delta
      held_ = true;
      pressedThisFrame_ = true;
      break;
    case T::PointerUp:
      position_ = e.position;
      held_ = false;
      releasedThisFrame_ = true;
      break;
    case T::PointerMove:
      position_ = e.position;
      break;
    case T::KeyDown:
      // A repeated KeyDown for a key still held is no new press, so GetKeyDown does not fire
      // again.
      if (!Has(keysHeld_, e.key)) keysDown_ |= Bit(e.key);
      keysHeld_ |= Bit(e.key);
      break;
    case T::KeyUp:
      keysUp_ |= Bit(e.key);
      keysHeld_ &= ~Bit(e.key);
      break;
    default:
      break;
  }
}

void Input::Reset() {
  held_ = pressedThisFrame_ = releasedThisFrame_ = false;
  position_ = previousPosition_ = {};
  keysDown_ = keysUp_ = keysHeld_ = 0;
}

}  // namespace eng
