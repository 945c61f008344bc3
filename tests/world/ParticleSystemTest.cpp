/*
 * Runs particle systems on a fixed frame length and checks how many particles are alive after each
 * frame, along with the playing, emitting and stopped states. Settings are passed in when the
 * component is added, and time moves on only when a test steps its harness, so a test can change
 * the transform, the time scale or the play state between creation and the first emission.
 */
#include "engine/world/ParticleSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/Harness.h"

namespace {

using eng::ParticleBurst;
using eng::ParticleSettings;
using eng::ParticleSystem;

// Quarter-second frames keep lifetimes exact in binary floating point.
constexpr float kFrame = 0.25f;

// The rate is zero, so particles come from the bursts alone, and a lifetime of 1 s means that each
// one lasts four frames.
ParticleSettings Bursts(std::vector<ParticleBurst> bursts, bool loop, float duration = 2.0f) {
  ParticleSettings s;
  s.duration = duration;
  s.loop = loop;
  s.rateOverTime = 0;
  s.startLifetime = 1.0f;
  s.bursts = std::move(bursts);
  return s;
}

ParticleSystem* MakeSystem(ParticleSettings settings) {
  return eng::GameObject::Create("fx")->AddComponent<ParticleSystem>(std::move(settings));
}

// Reads the count after each step. The harness stays advanced, so a later call goes on from the
// frame where this one ended.
std::vector<int> CountsOverFrames(test::Harness& h, const ParticleSystem& fx, int frames) {
  std::vector<int> counts;
  for (int i = 0; i < frames; ++i) {
    h.StepFrames(1);
    counts.push_back(fx.particleCount());
  }
  return counts;
}

TEST(ParticleSystem, BurstsEmitTheirCountsAtTheirTimesAndParticlesDieAfterTheirLifetime) {
  test::Harness h(kFrame);
  ParticleSystem* fx = MakeSystem(Bursts({{0.0f, 5}, {0.5f, 3}}, false, 1.0f));
  // Frame 1 covers 0..0.25 (burst at 0), frame 2 0.25..0.5 (burst at 0.5); each lives 1 s = 4 frames.
  EXPECT_EQ(CountsOverFrames(h, *fx, 5), (std::vector<int>{5, 8, 8, 8, 3}));
  EXPECT_TRUE(fx->isPlaying());  // the single cycle is over, particles are left
  EXPECT_FALSE(fx->isEmitting());
  // Frame 6 ends the three particles born in frame 2, and with them the playing state.
  h.StepFrames(1);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_TRUE(fx->isStopped());
  EXPECT_FALSE(fx->isPlaying());
}

TEST(ParticleSystem, LoopingBurstsRepeatEveryCycle) {
  test::Harness h(kFrame);
  // Frame 5 loses the pair from frame 1, so 6 becomes 4; frame 6 adds a pair and loses the one
  // from frame 2, so the count stays at 4.
  ParticleSystem* fx = MakeSystem(Bursts({{0.0f, 2}}, true, 0.5f));
  // Cycles start at 0, 0.5, 1.0, 1.5: in frames 1, 2, 4 and 6 (the frame whose end reaches the
  // time). Each particle lives four frames.
  EXPECT_EQ(CountsOverFrames(h, *fx, 6), (std::vector<int>{2, 4, 4, 6, 4, 4}));
  EXPECT_TRUE(fx->isPlaying());
}

TEST(ParticleSystem, StopEndsEmissionButLetsLiveParticlesRunOut) {
  test::Harness h(kFrame);
  ParticleSystem* fx = MakeSystem(Bursts({{0.0f, 4}}, true, 0.5f));
  h.StepFrames(1);
  fx->Stop();
  EXPECT_FALSE(fx->isPlaying());
  // Between Stop() and the last particle's death the system is neither playing nor stopped.
  EXPECT_FALSE(fx->isStopped());
  EXPECT_EQ(CountsOverFrames(h, *fx, 4), (std::vector<int>{4, 4, 4, 0}));
  EXPECT_TRUE(fx->isStopped());
  fx->Play();
  h.StepFrames(1);
  EXPECT_EQ(fx->particleCount(), 4);
  // Passing true removes the live particles at once: it counts as stopped without another frame.
  fx->Stop(true);
  EXPECT_TRUE(fx->isStopped());
}

TEST(ParticleSystem, RateEmitsOverTimeAndMaxParticlesCaps) {
  test::Harness h(kFrame);
  ParticleSettings s = Bursts({}, true);
  s.rateOverTime = 6;  // 1.5 per frame
  s.maxParticles = 5;
  ParticleSystem* fx = MakeSystem(s);
  // The fraction carries over: the totals due are 1.5, 3, 4.5 and 6, cut to 1, 3, 4 and then the
  // cap of 5. No particle is old enough to die within four frames.
  EXPECT_EQ(CountsOverFrames(h, *fx, 4), (std::vector<int>{1, 3, 4, 5}));
}

TEST(ParticleSystem, EmitWorksWithoutPlayingAndWithoutPlayOnAwake) {
  test::Harness h(kFrame);
  ParticleSettings s = Bursts({{0.0f, 9}}, false);
  s.playOnAwake = false;
  ParticleSystem* fx = MakeSystem(s);
  h.StepFrames(2);
  EXPECT_EQ(fx->particleCount(), 0);
  // Emits at once, before any frame runs, and does not start the system.
  fx->Emit(3);
  EXPECT_EQ(fx->particleCount(), 3);
  EXPECT_FALSE(fx->isPlaying());
  h.StepFrames(4);
  EXPECT_EQ(fx->particleCount(), 0);
}

TEST(ParticleSystem, ParticlesMoveAlongTheDirectionAndFallWithGravity) {
  test::Harness h(kFrame);
  ParticleSettings s = Bursts({{0.0f, 1}}, false);
  s.startLifetime = 5;
  s.startSpeed = 4;
  s.direction = {1, 0, 0};
  s.gravityModifier = 1;
  s.worldSpace = true;
  ParticleSystem* fx = MakeSystem(s);
  fx->transform()->SetPosition({0, 10, 0});
  h.StepFrames(3);  // emitted in frame 1, moved in frames 2 and 3
  const eng::Particle& p = fx->particles().front();
  // Two moves of 0.25 s at speed 4 make 2 units, and gravity has acted for the same 0.5 s. The
  // height gets only a bound because the exact drop depends on whether speed or position is
  // updated first.
  EXPECT_NEAR(p.position.x, 2.0f, 1e-4f);
  EXPECT_LT(p.position.y, 10.0f);
  EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-4f);
}

TEST(ParticleSystem, ScaledTimeFreezesItUnlessItRunsOnRealTime) {
  test::Harness h(kFrame);
  ParticleSystem* scaled = MakeSystem(Bursts({{0.0f, 1}}, false));
  ParticleSettings realTime = Bursts({{0.0f, 1}}, false);
  realTime.useUnscaledTime = true;
  ParticleSystem* unscaled = MakeSystem(realTime);
  eng::Time::SetTimeScale(0);
  // Eight frames are 2 s of real time, the full length of the cycle and longer than the particle's
  // life of 1 s.
  h.StepFrames(8);
  EXPECT_EQ(scaled->particleCount(), 0);  // not even emitted: its cycle has not begun
  EXPECT_TRUE(scaled->isPlaying());
  EXPECT_EQ(unscaled->particleCount(), 0);  // emitted and already dead
  EXPECT_TRUE(unscaled->isStopped());
}

}  // namespace
