/*
 * Builds the aquarium's world in code and registers Build as the template's factory. Build places
 * all seven backgrounds on the same spot, told apart by name, then adds two bubble columns, the
 * fish school and the growth panel's model spot. Depth runs away from the camera: school at 5,
 * bubbles at 15, backgrounds at 20. Within a background the pieces use fractions of the view, and
 * both the drawing order and small depth steps layer them.
 */
#include "collection/tank/AquaEnvironmentLayout.h"

#include <array>
#include <string>

#include "collection/tank/AquaFishSchool.h"
#include "collection/tank/AquaQuad.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/world/Layers.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;
using eng::Vector3;

namespace {

// Each tank's water (top, bottom), its floor and its plants.
struct TankLook {
  unsigned waterTop, waterBottom, sand, plant;
  int plants, rocks;
};
// Row 0 is tank 1, in step with kBackgroundNames. The last two numbers are plants, then rocks;
// rocks have five places to stand, so a sixth would land on an earlier one.
constexpr std::array<TankLook, AquaEnvironmentLayout::kTanks> kTankLooks = {{
    {0x8fd3ff, 0x2f8fc8, 0xe8d4a0, 0x5cc86a, 2, 1},
    {0x6fd0d8, 0x1f7f98, 0xf0c8b0, 0xff7a59, 3, 2},
    {0x4fb0f0, 0x1f5f98, 0xe0c890, 0x2e9a44, 4, 3},
    {0x5cb890, 0x1f5f50, 0xc8b880, 0x3f8e3a, 6, 2},
    {0x2a5fa0, 0x0b1f46, 0x8a8aa0, 0x7a3fd9, 3, 4},
    {0x1f7fb8, 0x0b3f66, 0xd8c898, 0x4fa8ff, 5, 3},
    {0x7a6fd0, 0x2a1f66, 0xf0d890, 0xffd84a, 5, 5},
}};
constexpr std::array<const char*, AquaEnvironmentLayout::kTanks> kBackgroundNames = {
    "IM_aquarium_01", "IM_aquarium_02", "IM_aquarium_03", "IM_aquarium_04",
    "IM_aquarium_05", "IM_aquarium_06", "IM_aquarium_07"};

const Vector3 kSchoolAt{0, 0.2f, 5};  // the water between the sand and the header
const Vector3 kSpotAt{100, 0, 0};  // off the world camera's view; drawn on the growth panel
constexpr float kBackgroundZ = 20;
constexpr int kBackOrder = -200;

// The seed sets the two columns apart, so they do not bubble in unison. At 2.5 bubbles a second
// living 9 seconds, about 22 are alive at once in each column.
void Bubbles(Transform* parent, float x, unsigned seed) {
  GameObject* go = GameObject::Create("Bubbles", parent);
  go->transform()->SetLocalPosition({x, -8.6f, 15});
  eng::ParticleSettings s;
  s.startLifetime = 9;
  s.startSpeed = 1.9f;
  s.startSize = 0.22f;
  s.startColor = Color{0.85f, 0.95f, 1, 0.6f};
  s.rateOverTime = 2.5f;
  s.spreadAngle = 8;
  s.randomSeed = seed;
  go->AddComponent<eng::ParticleSystem>(s);
}

}  // namespace

const char* AquaEnvironmentLayout::BackgroundName(int tank) {
  // The modulo keeps the index inside the array: tank 7 gives index 6, and 8 wraps round to 0.
  return kBackgroundNames[static_cast<std::size_t>(tank - 1) % kBackgroundNames.size()];
}

void AquaEnvironmentLayout::Register() { eng::Templates::Register(kTemplateName, &Build); }

// A background is drawn on a unit square scaled to the tank's size, so each piece sits at a
// fraction of the view (x -0.5..0.5 across, y -0.5..0.5 up).
void AquaEnvironmentLayout::BuildBackground(Transform* parent, int tank) {
  // Unlike in BackgroundName the index is not wrapped here, so `tank` must be 1 to 7, as Build's
  // loop ensures.
  const TankLook& look = kTankLooks[static_cast<std::size_t>(tank - 1)];
  GameObject* root = GameObject::Create(BackgroundName(tank), parent);
  Transform* t = root->transform();
  t->SetLocalPosition({0, 0, kBackgroundZ});
  t->SetLocalScale({kBackgroundWidth, kBackgroundHeight, 1});
  constexpr int kBands = 8;  // the water darkens with depth
  for (int i = 0; i < kBands; ++i) {
    // The middle of the band, used for both colour and height: band 0 has share 0.0625 and sits at
    // y 0.4375, band 7 has 0.9375 and sits at -0.4375. Each band is 0.002 taller than its eighth,
    // so neighbours overlap and no seam shows.
    const float share = (static_cast<float>(i) + 0.5f) / kBands;
    const Color colour = Color::Lerp(Color::Rgb(look.waterTop), Color::Rgb(look.waterBottom), share);
    AquaQuad::Add(t, "Water" + std::to_string(i), "white", {1, 1.0f / kBands + 0.002f}, colour, {0, 0.5f - share, 0},
                  kBackOrder);
  }
  AquaQuad::Add(t, "Light", "bubble", {1.3f, 0.25f}, Color{1, 1, 1, 0.18f}, {0, 0.46f, -0.001f}, kBackOrder + 1);
  AquaQuad::Add(t, "Sand", "panel", {1.2f, 0.3f}, Color::Rgb(look.sand), {0, -0.36f, -0.002f}, kBackOrder + 3);
  for (int i = 0; i < look.rocks; ++i) {
    // Steps of 3 modulo 5 visit five different places before repeating, so up to five rocks never
    // share an x. Tank 7 uses places 2, 0, 3, 1, 4, from -0.38 to 0.38.
    const float x = -0.38f + 0.19f * static_cast<float>((i * 3 + tank) % 5);
    const float size = 0.06f + 0.02f * static_cast<float>((i + tank) % 3);
    AquaQuad::Add(t, "Rock" + std::to_string(i), "knob", {size, size * 0.45f}, Color::Rgb(0x6e6a66),
                  {x, -0.285f, -0.003f}, kBackOrder + 4);
  }
  for (int i = 0; i < look.plants; ++i) {
    // Each plant stands in the middle of an equal share of the width: two plants land at -0.21 and
    // 0.21.
    const float x = -0.42f + 0.84f * (static_cast<float>(i) + 0.5f) / static_cast<float>(look.plants);
    const float height = 0.12f + 0.05f * static_cast<float>((i * 7 + tank) % 4);
    // Raising the centre by half the height puts the foot at -0.3 before the tilt, below the
    // sand's top edge at -0.21, whatever the height. The tilt cycles through -8, 0 and 8 degrees.
    AquaQuad::Add(t, "Plant" + std::to_string(i), "toggle_on", {0.035f, height}, Color::Rgb(look.plant),
                  {x, -0.3f + height / 2, -0.004f}, kBackOrder + 5)
        ->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, static_cast<float>((i % 3) - 1) * 8));
  }
}

GameObject* AquaEnvironmentLayout::Build(Transform* parent) {
  GameObject* root = GameObject::Create("Aqua Environment", parent);
  for (int tank = 1; tank <= kTanks; ++tank) BuildBackground(root->transform(), tank);
  Bubbles(root->transform(), -3.9f, 3);
  Bubbles(root->transform(), 4.3f, 17);
  GameObject* school = GameObject::Create("FishSchool", root->transform());
  school->transform()->SetLocalPosition(kSchoolAt);
  school->AddComponent<AquaFishSchool>();
  GameObject* spot = GameObject::Create("FishGrowSpot", root->transform());
  spot->transform()->SetLocalPosition(kSpotAt);
  GameObject::Create("Turntable", spot->transform());
  // Runs after the turntable is made, so that the turntable gets the interface layer too.
  eng::Layers::SetLayerRecursively(*spot, eng::Layers::NameToLayer("UI"));
  return root;
}
