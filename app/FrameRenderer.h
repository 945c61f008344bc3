#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/DrawListSubmitter.h"

// Draws each frame from the engine's Render hook: the world through its cameras, the interface,
// then the immediate-mode drawings of the frame.
class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

 private:
  void Draw();

  eng::UiRenderer ui_;
  eng::DrawListSubmitter world_;
  eng::Engine::HookId hook_;
};
