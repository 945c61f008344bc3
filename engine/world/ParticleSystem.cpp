/*
 * Simulates an emitter and draws its particles as squares. A frame hook calls Step, which ages and
 * moves the live particles, then lets RunCycle work out which bursts and how many rate particles
 * fall in the elapsed time. Both go through Emit, which enforces the particle limit. Drawing only
 * reads the particle list, projecting it afresh for each camera.
 */
#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestCycle = 1e-3f;  // keeps a zero-length cycle from looping forever
constexpr float kTwoPi = 6.28318530718f;

Vector3 AnyPerpendicular(Vector3 direction) {
  // The helper axis must not be parallel to the direction, or the cross product would be zero;
  // near-vertical directions use the right axis instead.
  Vector3 helper = std::fabs(direction.y) < 0.9f ? Vector3::up() : Vector3::right();
  return Vector3::Cross(direction, helper).normalized();
}

}  // namespace

void ParticleSystem::Awake() {
  Renderer::Awake();
  // Xorshift never leaves a state of zero, so a zero seed is replaced by 1.
  random_ = settings.randomSeed != 0 ? settings.randomSeed : 1u;
  // The hook captures this, so OnDestroy has to remove it before the object goes away. While
  // disabled the simulation stands still and keeps its state.
  hook_ = Engine::Get().AddFrameHook(FramePhase::Animation, [this] {
    if (isActiveAndEnabled()) Step(settings.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  });
}

void ParticleSystem::OnEnable() {
  if (settings.playOnAwake) Play();
}

void ParticleSystem::OnDestroy() {
  Engine::Get().RemoveFrameHook(hook_);
  Renderer::OnDestroy();
}

void ParticleSystem::Play() {
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  cycleStart_ = true;
  time_ = 0.0f;
  rateCarry_ = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (settings.startLifetime <= 0.0f) return;
  Transform* t = transform();
  // Particles beyond maxParticles are dropped, not postponed: RunCycle has already taken them off
  // its carry.
  for (int i = 0; i < count && particleCount() < settings.maxParticles; ++i) {
    Particle p;
    p.velocity = EmissionVelocity();
    // In local space the velocity stays unrotated, because drawing applies the transform to the
    // position later.
    if (settings.worldSpace) {
      p.position = t->position();
      p.velocity = t->rotation() * p.velocity;
    }
    p.size = settings.startSize;
    p.color = settings.startColor;
    p.lifetime = settings.startLifetime;
    particles_.push_back(p);
  }
}

void ParticleSystem::Step(float dt) {
  if (dt <= 0.0f) return;
  // Ageing comes first, so particles emitted in this step are neither aged nor moved until the
  // next one.
  AgeParticles(dt);
  if (emitting_) RunCycle(dt);
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AgeParticles(float dt) {
  Vector3 gravity{0, -kGravity * settings.gravityModifier, 0};
  // Local particles turn with the emitter, so world-down gravity is rotated into local space to
  // keep pulling downwards on screen.
  if (!settings.worldSpace) gravity = transform()->rotation().Inverse() * gravity;
  std::erase_if(particles_, [dt](Particle& p) {
    p.age += dt;
    return p.age >= p.lifetime;
  });
  for (Particle& p : particles_) {
    // Velocity is updated before position: at upward speed 5 with gravityModifier 1 and dt 0.1,
    // speed becomes 4.019 and the particle rises 0.4019.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
}

// Splits the step at cycle ends so that no burst is skipped. With duration 5, time_ 4.9 and dt
// 0.3, the first pass covers 4.9 to 5 and the second 0 to 0.2. A step ending exactly on 5 wraps
// too, and its second pass covers just time 0.
void ParticleSystem::RunCycle(float dt) {
  const float duration = std::max(settings.duration, kShortestCycle);
  float from = time_;
  float to = time_ + dt;
  bool includeFrom = cycleStart_;
  cycleStart_ = false;
  while (true) {
    float end = std::min(to, duration);
    EmitBurstsBetween(from, end, includeFrom);
    rateCarry_ += settings.rateOverTime * (end - from);
    // Whole particles are emitted and the fraction is kept. At rate 10 and dt 0.016 each step adds
    // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
    int owed = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(owed);
    Emit(owed);
    if (to < duration) {
      time_ = to;
      return;
    }
    if (!settings.loop) {
      // Only emission ends here; Step clears playing_ once the last particle has died.
      time_ = duration;
      emitting_ = false;
      return;
    }
    to -= duration;
    from = 0.0f;
    includeFrom = true;
  }
}

// The start is excluded unless a cycle begins there, so a burst on the border of two steps fires
// once. A burst later than the cycle's duration never fires.
void ParticleSystem::EmitBurstsBetween(float from, float to, bool includeFrom) {
  for (const ParticleBurst& burst : settings.bursts) {
    bool after = includeFrom ? burst.time >= from : burst.time > from;
    if (after && burst.time <= to) Emit(burst.count);
  }
}

float ParticleSystem::NextRandom() {
  // xorshift32: the same sequence on every platform for a given seed.
  random_ ^= random_ << 13;
  random_ ^= random_ >> 17;
  random_ ^= random_ << 5;
  // The top 24 bits fit a float exactly, so the result can be 0 but stays below 1.
  return static_cast<float>(random_ >> 8) / 16777216.0f;
}

Vector3 ParticleSystem::EmissionVelocity() {
  Vector3 direction = settings.direction.normalized();
  if (direction == Vector3::zero()) direction = Vector3::up();
  if (settings.spreadAngle > 0.0f) {
    // The tilt is measured from the axis, so a spreadAngle of 30 gives a cone 60 degrees wide.
    float tilt = NextRandom() * settings.spreadAngle * Quaternion::kDegToRad;
    float around = NextRandom() * kTwoPi;
    // u and v are unit vectors at right angles to the direction, so the tilted result keeps length
    // 1.
    Vector3 u = AnyPerpendicular(direction);
    Vector3 v = Vector3::Cross(direction, u);
    direction = direction * std::cos(tilt) + (u * std::cos(around) + v * std::sin(around)) * std::sin(tilt);
  }
  return direction * settings.startSpeed;
}

void ParticleSystem::AppendDrawItems(const DrawContext& context, DrawList& out) const {
  if (particles_.empty()) return;
  struct Projected {
    Vector3 screen;
    // Points into particles_, which must not change while this list is in use.
    const Particle* particle;
  };
  std::vector<Projected> visible;
  for (const Particle& p : particles_) {
    Vector3 world = settings.worldSpace ? p.position : transform()->TransformPoint(p.position);
    if (auto screen = context.Project(world)) visible.push_back({*screen, &p});
  }
  if (visible.empty()) return;
  std::stable_sort(visible.begin(), visible.end(),
                   [](const Projected& a, const Projected& b) { return a.screen.z > b.screen.z; });

  Color tint = MaterialColor();
  DrawItem item = MakeItem(context, DrawItem::Kind::Triangles, MaterialTexture());
  for (const Projected& v : visible) {
    // The edge depends on particle size and depth alone; the transform's scale is not applied to
    // it.
    float half = v.particle->size * context.PixelsPerUnitAt(v.screen.z) * 0.5f;
    Vector2 c{v.screen.x, v.screen.y};
    Color color = v.particle->color * tint;
    DrawVertex bl{c + Vector2{-half, -half}, color, ApplyTextureTransform({0, 0})};
    DrawVertex br{c + Vector2{half, -half}, color, ApplyTextureTransform({1, 0})};
    DrawVertex tr{c + Vector2{half, half}, color, ApplyTextureTransform({1, 1})};
    DrawVertex tl{c + Vector2{-half, half}, color, ApplyTextureTransform({0, 1})};
    item.vertices.insert(item.vertices.end(), {bl, br, tr, bl, tr, tl});
  }
  out.push_back(std::move(item));
}

}  // namespace eng
