#include "engine/world/DrawListSubmitter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SdlRenderer.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldRenderer.h"
#include "support/Harness.h"
#include "tests/world/ScreenSize.h"

namespace {

using eng::Rgba;

// The real software renderer, at twice the window size, showing a sprite whose picture is red
// on top and blue below: checks the y flip of positions and of texture coordinates together.
TEST(DrawListSubmitter, DrawsTheWorldUprightThroughTheSoftwareRenderer) {
  world_test::ScreenSize screen(100, 100);
  test::Harness h;
  auto renderer = eng::SdlRenderer::Offscreen(200, 200);
  ASSERT_NE(renderer, nullptr);
  eng::PixelBuffer picture(8, 8, {0, 0, 255, 255});
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) picture.Set(x, y, {255, 0, 0, 255});
  std::shared_ptr<eng::Texture> texture = renderer->CreateTexture(picture);

  auto* cameraObject = eng::GameObject::Create("camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;  // 10 pixels per unit on the 100-pixel window
  camera->backgroundColor = eng::Color::Rgb(0x00ff00);
  auto* sprite = eng::GameObject::Create("flag")->AddComponent<eng::SpriteRenderer>();
  sprite->sprite = "flag";
  sprite->size = eng::Vector2{4, 4};  // window pixels 30..70 each way

  eng::DrawListSubmitter submitter(*renderer, [&](const std::string& name) -> const eng::Texture* {
    return name == "flag" ? texture.get() : nullptr;
  });
  renderer->BeginFrame(eng::Color::black());
  submitter.Submit(eng::WorldRenderer().Build());
  eng::PixelBuffer out = renderer->ReadPixels();

  EXPECT_EQ(out.At(100, 75), (Rgba{255, 0, 0, 255}));  // upper half of the sprite
  EXPECT_EQ(out.At(100, 125), (Rgba{0, 0, 255, 255}));  // lower half
  EXPECT_EQ(out.At(10, 10), (Rgba{0, 255, 0, 255}));    // the camera's clear
  EXPECT_EQ(out.At(100, 50), (Rgba{0, 255, 0, 255}));   // just above the sprite
}

TEST(DrawListSubmitter, ItemsWithoutTextureDrawInFlatColour) {
  world_test::ScreenSize screen(100, 100);
  test::Harness h;
  auto renderer = eng::SdlRenderer::Offscreen(100, 100);
  ASSERT_NE(renderer, nullptr);
  eng::DrawItem item;
  item.kind = eng::DrawItem::Kind::Triangles;
  item.texture = "unknown";
  eng::Color c = eng::Color::Rgb(0xff8000);
  item.vertices = {{{0, 0}, c, {}}, {{100, 0}, c, {}}, {{0, 20}, c, {}}};  // along the bottom edge
  eng::DrawListSubmitter submitter(*renderer, [](const std::string&) { return nullptr; });
  renderer->BeginFrame(eng::Color::black());
  submitter.Submit({item});
  eng::PixelBuffer out = renderer->ReadPixels();
  EXPECT_EQ(out.At(5, 95), (Rgba{255, 128, 0, 255}));
  EXPECT_EQ(out.At(5, 5), (Rgba{0, 0, 0, 255}));

  // A camera's clear wipes what was drawn before it, even with a transparent background colour.
  eng::DrawItem clear;
  clear.kind = eng::DrawItem::Kind::Clear;
  clear.clearColor = eng::Color{0, 0, 1, 0};
  submitter.Submit({clear});
  EXPECT_EQ(renderer->ReadPixels().At(5, 95), (Rgba{0, 0, 255, 255}));
}

// A line and a particle burst, as the fishing spot draws its line and splash, reach the pixels.
TEST(DrawListSubmitter, LinesAndParticlesDrawThroughTheSoftwareRenderer) {
  world_test::ScreenSize screen(100, 100);
  test::Harness h;
  auto renderer = eng::SdlRenderer::Offscreen(100, 100);
  ASSERT_NE(renderer, nullptr);
  auto* cameraObject = eng::GameObject::Create("camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<eng::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;  // 10 pixels per unit
  camera->backgroundColor = eng::Color::black();

  auto* line = eng::GameObject::Create("line")->AddComponent<eng::LineRenderer>();
  line->startColor = line->endColor = eng::Color::Rgb(0xff0000);
  const eng::Vector3 points[] = {{-4, -2, 0}, {4, -2, 0}};  // window row 70, x 10..90
  line->SetPositions(points);

  eng::ParticleSettings settings;
  settings.playOnAwake = false;
  settings.startSpeed = 0;
  settings.startSize = 2;
  settings.startColor = eng::Color::Rgb(0x00ff00);
  auto* splash = eng::GameObject::Create("splash")->AddComponent<eng::ParticleSystem>(settings);
  splash->transform()->SetPosition({0, 3, 0});  // window 40..60 x, 10..30 y
  splash->Emit(1);

  eng::DrawListSubmitter submitter(*renderer, [](const std::string&) { return nullptr; });
  renderer->BeginFrame(eng::Color::black());
  submitter.Submit(eng::WorldRenderer().Build());
  eng::PixelBuffer out = renderer->ReadPixels();
  EXPECT_EQ(out.At(50, 70), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(out.At(15, 70), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(out.At(50, 80), (Rgba{0, 0, 0, 255}));   // below the line's width
  EXPECT_EQ(out.At(50, 20), (Rgba{0, 255, 0, 255}));  // the particle
  EXPECT_EQ(out.At(70, 20), (Rgba{0, 0, 0, 255}));
}

}  // namespace
