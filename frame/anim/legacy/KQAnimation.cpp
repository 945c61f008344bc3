/*
 * Works out how long a clip's entry lasts: clip length times loop count, plus delay.
 */
#include "frame/anim/legacy/KQAnimation.h"

namespace BaseFrame {

namespace {

int LoopCountOf(eAniType type) { return type == eAniType::Loop ? 0 : 1; }

}  // namespace

KQAnimation::KQAnimation(const eng::AnimationState& state, eAniType type)
    : KQAnimation(state, type, LoopCountOf(type), 0.0f) {}

// A 2 s clip played Once with a 0.5 s delay lasts 2 * 1 + 0.5 = 2.5 s. The total is declared last
// in the class, so the length and count it reads are already set.
KQAnimation::KQAnimation(const eng::AnimationState& state, eAniType type, int /*loopCount*/, float delay)
    : m_szName(state.name()),
      m_fAniTime(state.length()),
      m_fSpeed(state.speed),
      m_bAniType(type),
      m_nLoopCount(LoopCountOf(type)),
      m_fTotalAniTime(m_fAniTime * static_cast<float>(m_nLoopCount) + delay) {}

// Here the given count does apply.
void KQAnimation::SetUp(eAniType type, int loopCount, float delay) {
  m_bAniType = type;
  m_nLoopCount = loopCount;
  m_fTotalAniTime = m_fAniTime * static_cast<float>(loopCount) + delay;
}

}  // namespace BaseFrame
