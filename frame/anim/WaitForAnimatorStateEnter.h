#pragma once
#include <string>

#include "frame/anim/WaitForAnimatorState.h"

namespace BaseFrame {

// co_await it in a routine: resumes after the frame in which the state is next entered.
class WaitForAnimatorStateEnter : public WaitForAnimatorState {
 public:
  WaitForAnimatorStateEnter(SmartAnimator& animator, const std::string& stateName)
      : WaitForAnimatorState(animator, animator.OnStateEnterAsObservable(), stateName) {}
  template <class E>
  WaitForAnimatorStateEnter(SmartAnimator& animator, E state)
      : WaitForAnimatorStateEnter(animator, std::string(ToString(state))) {}
};

}  // namespace BaseFrame
