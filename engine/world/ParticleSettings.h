#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/ParticleBurst.h"

namespace eng {

// How a ParticleSystem emits and moves its particles. Pass it to the constructor so that
// playOnAwake sees it.
struct ParticleSettings {
  float duration = 5.0f;  // seconds of one cycle
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 5.0f;  // seconds
  float startSpeed = 5.0f;     // units per second along the emission direction
  float startSize = 1.0f;      // world units
  Color startColor = Color::white();
  float gravityModifier = 0.0f;  // times 9.81 units per second squared, downwards in the world
  int maxParticles = 1000;
  float rateOverTime = 10.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  Vector3 direction{0, 1, 0};  // local space
  float spreadAngle = 0.0f;    // degrees around the direction
  bool worldSpace = false;     // particles stay where emitted rather than moving with the emitter
  bool useUnscaledTime = false;
  unsigned randomSeed = 1;
};

}  // namespace eng
