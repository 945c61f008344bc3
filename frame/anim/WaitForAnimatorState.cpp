/*
 * Ends a routine's wait by clearing a shared flag at the first stream notice whose state hash
 * matches the name.
 */
#include "frame/anim/WaitForAnimatorState.h"

namespace BaseFrame {

WaitForAnimatorState::WaitForAnimatorState(SmartAnimator& animator,
                                           const eng::Observable<SmartAnimator::OnStateInfo>& stream,
                                           const std::string& stateName) {
  const int hash = eng::Animator::StringToHash(stateName);
  // The subscriber copies the shared pointer, so a notice after the wait object's end still writes
  // to a live flag.
  stream.Where([hash](const SmartAnimator::OnStateInfo& info) { return info.StateInfo.shortNameHash == hash; })
      .Subscribe([flag = _keepWaiting](const SmartAnimator::OnStateInfo&) { *flag = false; })
      .AddTo(&animator);
}

}  // namespace BaseFrame
