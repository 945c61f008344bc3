/*
 * Forwards a state's enter and exit to the adopted SmartAnimator, which publishes them; before
 * SetActor, or once that animator is gone, the notice is dropped.
 */
#include "frame/anim/SmartStateBehaviour.h"

#include "frame/anim/SmartAnimator.h"

namespace BaseFrame {

void SmartStateBehaviour::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layerIndex) {
  if (SmartAnimator* actor = _actor.get()) actor->OnStateEnter(animator, info, layerIndex);
}

void SmartStateBehaviour::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layerIndex) {
  if (SmartAnimator* actor = _actor.get()) actor->OnStateExit(animator, info, layerIndex);
}

}  // namespace BaseFrame
