#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng

// A flat sprite in the aquarium's world: backgrounds, plants, a fish's stripes and halo.
struct AquaQuad {
  static eng::SpriteRenderer* Add(eng::Transform* parent, const std::string& name, const char* sprite,
                                  eng::Vector2 size, eng::Color colour, eng::Vector3 at, int order);
};
