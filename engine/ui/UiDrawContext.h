#pragma once
#include "engine/render/IRenderer.h"

namespace eng {

class TextRenderer;

// What graphics draw with.
struct UiDrawContext {
  IRenderer& renderer;
  TextRenderer* text = nullptr;  // null: texts draw nothing
};

}  // namespace eng
