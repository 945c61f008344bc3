/*
 * Gives each kept fish its looks in two stages. OfKind derives build, stripes and fin colour from
 * the species id alone, and Of adds the scale and halo flag of a single fish from its length and
 * growth. ApplyTo then puts the result on a finished model, sizing the added quads from its
 * silhouette.
 */
#include "collection/tank/AquaFishLook.h"

#include <algorithm>
#include <array>
#include <string>

#include "collection/tank/AquaQuad.h"
#include "data/tables/tbl_fishInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/SpriteRenderer.h"
#include "fishing/FishObject.h"

using eng::Color;

namespace {

constexpr std::array<unsigned, 8> kFinColours = {0xff7a59, 0xffd84a, 0x4fb0f0, 0x5cc86a,
                                                 0xc08cff, 0xffffff, 0x3a2a18, 0xe8463a};
constexpr unsigned kHaloColour = 0xffd84a;
constexpr int kOrder = 10;  // the silhouette's own drawing order

// The same few bits of a species' id always give the same build, whatever the table order.
std::uint32_t Mix(std::uint32_t id) {
  // Unsigned multiplication wraps, so the result is the same on every platform. Changing a
  // constant or shift here would change the looks of the species.
  id ^= id >> 16;
  id *= 0x7feb352dU;
  id ^= id >> 15;
  id *= 0x846ca68bU;
  id ^= id >> 16;
  return id;
}

float Share(std::uint32_t bits, int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255.0f; }

}  // namespace

AquaFishLook AquaFishLook::OfKind(const tbl_fishInfo& fish) {
  // Each trait reads its own bits, so they vary independently: 0-7 stretch, 8-15 depth, 16-17
  // stripe count (0 to 3), 20-22 fin colour, 24-31 stripe opacity.
  const std::uint32_t bits = Mix(fish.fishID);
  AquaFishLook look;
  look.stretch = 0.85f + 0.5f * Share(bits, 0);
  look.depth = 0.75f + 0.5f * Share(bits, 8);
  look.stripes = static_cast<int>((bits >> 16) % 4);
  look.stripeColour = Color{0.05f, 0.08f, 0.15f, 0.45f + 0.3f * Share(bits, 24)};
  look.finColour = Color::Rgb(kFinColours[(bits >> 20) % kFinColours.size()]);
  return look;
}

AquaFishLook AquaFishLook::Of(const tbl_fishInfo& fish, float lengthCm, float grown) {
  AquaFishLook look = OfKind(fish);
  const float typical = static_cast<float>(fish.flength) / 100.0f;
  const float share = typical > 0 ? std::clamp(lengthCm / typical, kSmallest, kLargest) : 1.0f;
  const float g = std::clamp(grown, 0.0f, 1.0f);
  // With flength 3000 the typical length is 30; a fish of 36 has share 1.2, and half grown it gets
  // 1.2 * (0.55 + 0.45 * 0.5) = 0.93.
  look.scale = share * (kYoungest + (1 - kYoungest) * g);
  look.fullyGrown = g >= 1.0f;
  return look;
}

void AquaFishLook::ApplyTo(eng::GameObject& model, float baseScale) const {
  eng::Transform* root = model.transform();
  const eng::Vector3 band = root->localScale();
  // Multiplies the scale the model came with instead of replacing it, so a second call on the same
  // model would scale it again and add a second set of quads.
  root->SetLocalScale(band * (baseScale * scale));
  eng::Transform* body = root->Find("Body");
  if (!body) return;
  body->SetLocalScale({stretch, depth, 1});
  if (eng::Transform* shadow = body->Find(FishObject::kWaterShadow)) shadow->gameObject()->SetActive(false);
  eng::Transform* side = body->Find("Side");
  auto* silhouette = side ? side->gameObject()->GetComponent<eng::SpriteRenderer>() : nullptr;
  // Without a silhouette size there is nothing to measure the stripes and fin by; the model keeps
  // its scale and build.
  if (!silhouette || !silhouette->size) return;
  const eng::Vector2 size = *silhouette->size;
  for (int i = 0; i < stripes; ++i) {
    const float x = size.x * (-0.12f + 0.14f * static_cast<float>(i));
    AquaQuad::Add(side, "Stripe" + std::to_string(i), "white", {size.x * 0.05f, size.y * 0.62f}, stripeColour,
                  {x, 0, -0.001f}, kOrder + 1);
  }
  AquaQuad::Add(side, "Fin", "arrow_up", {size.x * 0.22f, size.y * 0.34f}, finColour,
                {-size.x * 0.02f, size.y * 0.42f, 0.001f}, kOrder - 1);
  if (fullyGrown) {
    AquaQuad::Add(side, "Halo", "bubble", {size.x * 1.25f, size.y * 1.6f}, Color::Rgb(kHaloColour, 0.35f),
                  {0, 0, 0.002f}, kOrder - 2);
  }
}
