/*
 * Start looks the particle system up once; without one, Update does nothing.
 */
#include "frame/global/ZRTouchEffect.h"

#include "engine/core/GameObject.h"

void ZRTouchEffect::Start() { m_Paticle = gameObject()->GetComponent<eng::ParticleSystem>(); }

void ZRTouchEffect::Update() {
  if (m_Paticle && m_Paticle->isStopped()) eng::Destroy(gameObject());
}
