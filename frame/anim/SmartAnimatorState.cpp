/*
 * Ties callbacks to one named state by filtering its SmartAnimator's enter or exit stream. The
 * subscription belongs to the animator, so this object may be dropped once the callback is
 * attached.
 */
#include "frame/anim/SmartAnimatorState.h"

#include "frame/anim/SmartAnimator.h"

namespace BaseFrame {

namespace {

void Attach(const eng::Observable<SmartAnimator::OnStateInfo>& stream, SmartAnimator& owner,
            const std::string& stateName, std::function<void()> callback) {
  const int hash = eng::Animator::StringToHash(stateName);
  // The stream carries the notices of every reporting state, hence the filter. The layer is not
  // compared: a state of the same name on another layer also runs the callback.
  stream.Where([hash](const SmartAnimator::OnStateInfo& info) { return info.StateInfo.shortNameHash == hash; })
      .Subscribe([callback = std::move(callback)](const SmartAnimator::OnStateInfo&) {
        if (callback) callback();
      })
      .AddTo(&owner);
}

}  // namespace

SmartAnimatorState::SmartAnimatorState(SmartAnimator* animator, std::string stateName)
    : _animator(animator), _stateName(std::move(stateName)) {}

void SmartAnimatorState::OnStateEnter(std::function<void()> callback) const {
  // With the animator gone, the callback is discarded.
  if (SmartAnimator* owner = _animator.get()) Attach(owner->OnStateEnterAsObservable(), *owner, _stateName, std::move(callback));
}

void SmartAnimatorState::OnStateExit(std::function<void()> callback) const {
  if (SmartAnimator* owner = _animator.get()) Attach(owner->OnStateExitAsObservable(), *owner, _stateName, std::move(callback));
}

}  // namespace BaseFrame
