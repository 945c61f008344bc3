/*
 * Installs a null renderer and checks that this is logged once, and that a NullRenderer then takes
 * frames and still hands out sprites until Shutdown.
 */
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include "LogLines.h"
#include "engine/render/NullRenderer.h"

namespace {

TEST(GraphicsTest, RendererThatFailedToOpenIsLoggedAndDrawsNothing) {
  eng::Log::ScopedCapture log;
  eng::Graphics::Install(nullptr);
  EXPECT_EQ(LogLinesWith(log, "no renderer"), 1);
  EXPECT_NE(dynamic_cast<eng::NullRenderer*>(&eng::Graphics::renderer()), nullptr);
  eng::Graphics::renderer().BeginFrame(eng::Color::black());
  EXPECT_NE(eng::Graphics::GetSprite("white"), nullptr);
  eng::Graphics::Shutdown();
}

}  // namespace
