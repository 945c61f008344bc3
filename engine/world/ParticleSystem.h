#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/Particle.h"
#include "engine/world/ParticleSettings.h"
#include "engine/world/Renderer.h"

namespace eng {

// A small emitter simulated in the animation step of the frame, drawn as camera-facing squares
// tinted by the material. States: playing (cycles running, emitting while within a cycle),
// stopping (Stop called or a single cycle over, particles still alive), stopped (nothing left).
class ParticleSystem : public Renderer {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

  ParticleSettings settings;

  // Starts from the beginning of a cycle unless already playing.
  void Play();
  // Stops emitting; live particles run out their lifetime unless `clear`.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits now, playing or not, up to maxParticles.
  void Emit(int count);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }  // seconds into the current cycle
  const std::vector<Particle>& particles() const { return particles_; }

  void AppendDrawItems(const DrawContext& context, DrawList& out) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Step(float dt);
  void AgeParticles(float dt);
  void RunCycle(float dt);
  void EmitBurstsBetween(float from, float to, bool includeFrom);
  Vector3 EmissionVelocity();
  float NextRandom();  // 0..1

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool cycleStart_ = false;  // the next step includes time 0 of the cycle
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;  // fraction of a particle owed by the rate
  std::uint32_t random_ = 1;
  Engine::HookId hook_ = 0;
};

}  // namespace eng
