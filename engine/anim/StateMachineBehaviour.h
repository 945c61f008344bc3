#pragma once
#include "engine/anim/AnimatorStateInfo.h"

namespace eng {

class Animator;

// Listens to one animator's states entering and leaving. Attach with Animator::AddBehaviour, to
// one state or to all. Called after the animator's step, in the order things happened.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layerIndex*/) {}
};

}  // namespace eng
