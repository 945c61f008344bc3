#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace eng {

// One live particle, in world space or the emitter's local space (see ParticleSettings).
struct Particle {
  Vector3 position;
  Vector3 velocity;  // units per second
  float size = 1.0f;  // world units, edge of its square
  Color color = Color::white();
  float age = 0.0f;       // seconds
  float lifetime = 1.0f;  // seconds
};

}  // namespace eng
