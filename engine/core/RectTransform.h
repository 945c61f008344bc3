#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace eng {

// A transform laid out inside its parent's rectangle (interface objects).
class RectTransform : public Transform {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100.0f, 100.0f};

  // Stretches to fill the parent.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
  }
};

}  // namespace eng
