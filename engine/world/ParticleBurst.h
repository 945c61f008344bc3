#pragma once

namespace eng {

// `count` particles at once, `time` seconds into each cycle of the emitter.
struct ParticleBurst {
  float time = 0.0f;
  int count = 0;
};

}  // namespace eng
