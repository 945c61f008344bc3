#pragma once
#include <string>

#include "engine/anim/AnimationState.h"
#include "frame/anim/legacy/eAniType.h"

namespace BaseFrame {

// One clip of a KQGroupAnimation and how long it lasts in the group.
class KQAnimation {
 public:
  KQAnimation(const eng::AnimationState& state, eAniType type);
  // The loop count given here is not used: the type decides it, as in the short form.
  KQAnimation(const eng::AnimationState& state, eAniType type, int loopCount, float delay);

  void SetUp(eAniType type, int loopCount, float delay);

  std::string m_szName;
  float m_fAniTime;        // seconds of the clip
  float m_fSpeed;          // the clip's speed when added
  eAniType m_bAniType;
  int m_nLoopCount;
  float m_fTotalAniTime;   // seconds the entry lasts; 0 for a loop
};

}  // namespace BaseFrame
