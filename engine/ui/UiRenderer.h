#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/ui/UiDrawContext.h"

namespace eng {

// Draws every active canvas through an IRenderer, canvases in sorting order, each tree depth
// first in sibling order. Layout uses the Screen size, which must match the renderer's output.
class UiRenderer {
 public:
  UiRenderer(IRenderer& renderer, TextRenderer* text) : context_{renderer, text} {}
  ~UiRenderer() { *attached_ = false; }
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Draws the canvases into the current frame.
  void Draw();
  // Begins a frame cleared to `clear`, draws the canvases, ends the frame.
  void RenderFrame(Color clear);
  // Renders whole frames from the engine's Render hook until Detach (or destruction). Call
  // Detach before Engine::Shutdown; a hook left behind after destruction does nothing.
  void Attach(Color clear = Color::black());
  void Detach();

 private:
  UiDrawContext context_;
  std::shared_ptr<bool> attached_ = std::make_shared<bool>(false);
  Engine::HookId hook_ = 0;
};

}  // namespace eng
