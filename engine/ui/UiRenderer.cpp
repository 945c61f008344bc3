/*
 * Walks the UI nodes from CanvasWalker and has each active graphic draw itself under its node's
 * clip. RenderFrame wraps that walk in a frame. Attach runs RenderFrame from the engine's Render
 * hook until `attached_` drops.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace eng {

void UiRenderer::Draw() {
  std::optional<RectF> clip;
  IRenderer& renderer = context_.renderer;
  renderer.SetClipRect(std::nullopt);
  for (const UiNode& node : CanvasWalker::Collect()) {
    for (Graphic* graphic : node.parts->graphics) {
      if (!graphic->isActiveAndEnabled()) continue;
      // `clip` mirrors what the renderer was last given, so a run of graphics with equal clips
      // costs one call.
      if (node.clip != clip) {
        clip = node.clip;
        renderer.SetClipRect(clip);
      }
      graphic->Draw(context_, node);
    }
  }
  renderer.SetClipRect(std::nullopt);
}

void UiRenderer::RenderFrame(Color clear) {
  context_.renderer.BeginFrame(clear);
  Draw();
  context_.renderer.EndFrame();
}

void UiRenderer::Attach(Color clear) {
  if (*attached_) return;
  *attached_ = true;
  // A weak reference lets a hook that outlives this object return before it touches `this`.
  std::weak_ptr<bool> attached = attached_;
  hook_ = Engine::Get().AddFrameHook(FramePhase::Render, [this, attached, clear] {
    auto alive = attached.lock();
    if (alive && *alive) RenderFrame(clear);
  });
}

void UiRenderer::Detach() {
  if (!*attached_) return;
  *attached_ = false;
  Engine::Get().RemoveFrameHook(hook_);
}

}  // namespace eng
