#pragma once
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Ref.h"

namespace BaseFrame {

class SmartAnimator;

// Put on a state: passes the state's enter and exit to the SmartAnimator that adopted it.
class SmartStateBehaviour : public eng::StateMachineBehaviour {
 public:
  void SetActor(SmartAnimator* actor) { _actor = actor; }

  void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layerIndex) override;
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layerIndex) override;

 private:
  eng::Ref<SmartAnimator> _actor;
};

}  // namespace BaseFrame
