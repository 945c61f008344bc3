#pragma once
#include <memory>
#include <optional>

#include "engine/render/RectF.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/UiParts.h"

namespace eng {

class Canvas;
class GameObject;

// One active interface object as the walk over the canvases found it, with what its
// ancestors hand down to it.
struct UiNode {
  GameObject* object = nullptr;
  std::shared_ptr<const UiParts> parts;  // the object's interface components
  LayoutRect layout;
  float alpha = 1;                 // canvas group alphas multiplied
  bool blocksRaycasts = true;      // every group above blocks
  bool interactable = true;        // every group above is interactable
  std::optional<RectF> clip;       // masks above, intersected
  const Canvas* canvas = nullptr;  // the canvas it draws with
};

}  // namespace eng
