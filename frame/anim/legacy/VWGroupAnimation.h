#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "frame/anim/legacy/VWAnimationClip.h"

namespace BaseFrame {

// A sequence of clips for one action, played in turn on a clip player.
class VWGroupAnimation {
 public:
  VWGroupAnimation(int id, std::uint8_t type, eng::Animation* player);

  VWAnimationClip* AddAnimationClip(std::shared_ptr<const eng::AnimationClip> clip, eAniType type, int loopCount);
  VWAnimationClip* GetAnimationClip(const std::string& name);
  void RemoveAnimationClip(const std::string& name);

  void OnPlay();
  void OnChangeAnimationClip();
  // True once the last clip has finished (or there is none to play).
  bool OnUpdate(float dt);
  void OnStop();
  VWAnimationClip* GetNextAnimationClip();

  int m_nID;
  std::uint8_t m_bType;
  std::vector<VWAnimationClip> m_listAniClip;
  float m_fCurTime = 0;       // seconds in the current clip
  float m_fCurTotalTime = 0;  // seconds in the group
  float m_fTotalTime = 0;     // the non-looping clips' totals
  int m_nInex = 0;            // the current clip

 private:
  VWAnimationClip* Current();
  eng::AnimationState* CurrentState();
  bool CurrentFinished();

  eng::Ref<eng::Animation> m_pAnimation;
};

}  // namespace BaseFrame
