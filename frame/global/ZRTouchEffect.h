#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/ParticleSystem.h"

// A touch's particle burst that removes its own object once the particles are gone.
class ZRTouchEffect : public eng::Behaviour {
 public:
  eng::Ref<eng::ParticleSystem> m_Paticle;

 protected:
  void Start() override;
  void Update() override;
};
