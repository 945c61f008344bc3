#pragma once
#include <string>

#include "frame/anim/WaitForAnimatorState.h"

namespace BaseFrame {

// co_await it in a routine: resumes after the frame in which the state is next left.
class WaitForAnimatorStateExit : public WaitForAnimatorState {
 public:
  WaitForAnimatorStateExit(SmartAnimator& animator, const std::string& stateName)
      : WaitForAnimatorState(animator, animator.OnStateExitAsObservable(), stateName) {}
  template <class E>
  WaitForAnimatorStateExit(SmartAnimator& animator, E state)
      : WaitForAnimatorStateExit(animator, std::string(ToString(state))) {}
};

}  // namespace BaseFrame
