#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Screen.h"
#include "engine/math/Color.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiRenderer.h"
#include "engine/world/DrawListSubmitter.h"
#include "engine/world/WorldRenderer.h"

namespace test {

// A phone-sized offscreen renderer for the test's lifetime, so screens can be drawn and read back.
struct OffscreenGraphics {
  OffscreenGraphics() {
    eng::Screen::SetSize(450, 800);
    eng::Graphics::Install(eng::SdlRenderer::Offscreen(450, 800));
  }
  ~OffscreenGraphics() { eng::Graphics::Shutdown(); }
};

// Draws the world and the interface once and reads the frame back; kept as `name` in the folder
// TARNWICK_KEEP_SCREENSHOTS names, when it is set.
inline eng::PixelBuffer Shoot(const std::string& name) {
  eng::IRenderer& renderer = eng::Graphics::renderer();
  renderer.BeginFrame(eng::Color::black());
  eng::DrawListSubmitter(renderer, eng::Graphics::sprites()).Submit(eng::WorldRenderer().Build());
  eng::UiRenderer(renderer, &eng::Graphics::text()).Draw();
  renderer.EndFrame();
  eng::PixelBuffer shot = renderer.ReadPixels();
  if (const char* keep = std::getenv("TARNWICK_KEEP_SCREENSHOTS"))
    eng::Screenshot::SavePixels(shot, (std::filesystem::path(keep) / name).string());
  return shot;
}

}  // namespace test
