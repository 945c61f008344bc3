#pragma once
#include "engine/math/Color.h"

namespace eng {

// Tints a selectable's target graphic takes in each state.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace eng
