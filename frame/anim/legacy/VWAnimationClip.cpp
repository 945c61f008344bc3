/*
 * Settles a clip's type, wrap mode, speed and duration once, at construction, for the group that
 * plays it.
 */
#include "frame/anim/legacy/VWAnimationClip.h"

namespace BaseFrame {

VWAnimationClip::VWAnimationClip(std::shared_ptr<const eng::AnimationClip> clip, eAniType type, int loopCount)
    : m_pAniClip(std::move(clip)), m_eAniType(type), m_nLoopCount(loopCount) {
  const bool clipLoops = m_pAniClip && m_pAniClip->wrapMode == eng::WrapMode::Loop;
  if (m_eAniType == eAniType::None) {
    m_eAniType = clipLoops ? eAniType::Loop : eAniType::Once;
    if (m_pAniClip) m_wrapMode = m_pAniClip->wrapMode;
  } else {
    m_wrapMode = m_eAniType == eAniType::Loop ? eng::WrapMode::Loop : eng::WrapMode::Once;
  }
  m_fAniTime = m_pAniClip ? m_pAniClip->length() : 0.0f;
  m_fTotalAniTime = m_fAniTime * static_cast<float>(loopCount);
  // Repeats need a timed end: a 2 s Once clip with a loop count of 3 becomes Time and lasts 6 s.
  if (m_eAniType == eAniType::Once && loopCount > 1) m_eAniType = eAniType::Time;
  m_fSpeed = m_eAniType == eAniType::Reverse ? -1.0f : 1.0f;
}

}  // namespace BaseFrame
