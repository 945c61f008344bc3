#pragma once
#include "engine/core/Behaviour.h"

namespace eng {

// Fades and gates a subtree: alpha multiplies down the tree; blocksRaycasts false lets the
// pointer fall through to what lies below; interactable false disables its selectables.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace eng
