#pragma once
#include "engine/math/Color.h"

namespace eng {

// Tints a selectable's target graphic takes in each state.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;  // every state's colour is multiplied by it
  float fadeDuration = 0.1f;  // seconds, for transitions that fade between states
};

}  // namespace eng
