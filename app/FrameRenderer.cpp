/*
 * Owns the drawing of a frame through a hook on the engine's Render phase. The constructor takes
 * the renderer from eng::Graphics, which must be installed by then.
 */
#include "FrameRenderer.h"

#include "engine/render/Graphics.h"
#include "engine/render/ImmediateGui.h"
#include "engine/world/WorldRenderer.h"

FrameRenderer::FrameRenderer()
    : ui_(eng::Graphics::renderer(), &eng::Graphics::text()),
      world_(eng::Graphics::renderer(), eng::Graphics::sprites()),
      hook_(eng::Engine::Get().AddFrameHook(eng::FramePhase::Render, [this] { Draw(); })) {}

// The hook's lambda holds a bare `this`, so it must not outlive the object.
FrameRenderer::~FrameRenderer() { eng::Engine::Get().RemoveFrameHook(hook_); }

void FrameRenderer::Draw() {
  auto& renderer = eng::Graphics::renderer();
  renderer.BeginFrame(eng::Color::black());
  world_.Submit(eng::WorldRenderer().Build());
  ui_.Draw();
  eng::ImmediateGui::Flush(renderer);
  renderer.EndFrame();
}
