#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/WrapMode.h"
#include "frame/anim/legacy/eAniType.h"

namespace BaseFrame {

// One clip of a VWGroupAnimation, with how it plays and how long it lasts.
class VWAnimationClip {
 public:
  VWAnimationClip(std::shared_ptr<const eng::AnimationClip> clip, eAniType type, int loopCount);

  void SetSpeed(float speed) { m_fSpeed = speed; }
  std::string GetClipName() const { return m_pAniClip ? m_pAniClip->name : std::string(); }
  const std::shared_ptr<const eng::AnimationClip>& GetAnimationClip() const { return m_pAniClip; }
  // Clips are shared assets, so the wrap mode a type asks for goes to the clip's state instead.
  eng::WrapMode wrapMode() const { return m_wrapMode; }

  std::shared_ptr<const eng::AnimationClip> m_pAniClip;
  float m_fAniTime = 0;       // seconds of the clip
  float m_fSpeed = 1;
  eAniType m_eAniType;
  int m_nLoopCount;
  float m_fTotalAniTime = 0;  // length x loop count

 private:
  eng::WrapMode m_wrapMode = eng::WrapMode::Default;
};

}  // namespace BaseFrame
