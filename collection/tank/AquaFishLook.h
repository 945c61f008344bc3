#pragma once
#include <cstdint>

#include "engine/math/Color.h"

namespace eng {
class GameObject;
}
struct tbl_fishInfo;

// What tells one kept fish from another in the tank, over the fish table's model (its rarity
// colour and length band): the species' own build, stripes and fin colour, the fish's length
// against its species, and how far it has grown. Fully grown fish carry a gold halo.
struct AquaFishLook {
  static constexpr float kYoungest = 0.55f;  // scale of a just-landed fish against a grown one
  static constexpr float kSmallest = 0.75f;  // a catch against its species' length, at least
  static constexpr float kLargest = 1.3f;    // and at most

  float stretch = 1;  // body length against the silhouette
  float depth = 1;    // body height
  int stripes = 0;
  eng::Color stripeColour = eng::Color::black();
  eng::Color finColour = eng::Color::white();
  float scale = 1;  // length share times growth share
  bool fullyGrown = true;

  // The species as grown adults show it; the same for every fish of one id.
  static AquaFishLook OfKind(const tbl_fishInfo& fish);
  // One kept fish: `lengthCm` as landed, `grown` in 0..1.
  static AquaFishLook Of(const tbl_fishInfo& fish, float lengthCm, float grown);

  // Dresses a model the fish table's factory built: its "Body" takes the build, the stripes and
  // fin go on, the root takes the scale (over `baseScale`, the scene's size for the model).
  void ApplyTo(eng::GameObject& model, float baseScale) const;
};
