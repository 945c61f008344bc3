/*
 * Wraps the object's animator so that states can be played, measured and watched by name. Awake
 * finds the animator and makes this object the actor of the state behaviours on it; they report
 * enters and exits back here, and Publish passes these to the matching stream. Callers subscribe
 * to the streams directly or through a SmartAnimatorState.
 */
#include "frame/anim/SmartAnimator.h"

#include "engine/core/GameObject.h"
#include "frame/anim/SmartStateBehaviour.h"

namespace BaseFrame {

void SmartAnimator::Awake() {
  _animator = gameObject()->GetComponent<eng::Animator>();
  // Without an animator the play calls do nothing and lengths read 0.
  if (!_animator) return;
  // A behaviour without an actor drops its notices, so the streams depend on this step.
  for (SmartStateBehaviour* behaviour : _animator->GetBehaviours<SmartStateBehaviour>()) behaviour->SetActor(this);
}

void SmartAnimator::PlayState(std::string_view stateName) {
  if (_animator) _animator->Play(stateName);
}

void SmartAnimator::CrossFadeState(std::string_view stateName, float transitionDuration) {
  if (_animator) _animator->CrossFade(stateName, transitionDuration);
}

SmartAnimatorState SmartAnimator::CreateSmartAnimatorState(std::string stateName) {
  return SmartAnimatorState(this, std::move(stateName));
}

float SmartAnimator::GetAnimationLength(std::string_view stateName) const {
  if (!_animator || !_animator->runtimeAnimatorController()) return 0.0f;
  // Clips are matched by their own name, so a state whose clip is named differently gives 0.
  for (const auto& clip : _animator->runtimeAnimatorController()->animationClips())
    if (clip && clip->name == stateName) return clip->length();
  return 0.0f;
}

eng::Observable<SmartAnimator::OnStateInfo> SmartAnimator::OnStateEnterAsObservable() {
  // Made at the first request and kept, so later callers share one subject.
  if (!_onStateEnter) _onStateEnter = std::make_unique<eng::Subject<OnStateInfo>>();
  return _onStateEnter->AsObservable();
}

eng::Observable<SmartAnimator::OnStateInfo> SmartAnimator::OnStateExitAsObservable() {
  if (!_onStateExit) _onStateExit = std::make_unique<eng::Subject<OnStateInfo>>();
  return _onStateExit->AsObservable();
}

void SmartAnimator::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo, int layerIndex) {
  Publish(_onStateEnter, animator, stateInfo, layerIndex);
}

void SmartAnimator::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo, int layerIndex) {
  Publish(_onStateExit, animator, stateInfo, layerIndex);
}

void SmartAnimator::Publish(const std::unique_ptr<eng::Subject<OnStateInfo>>& stream, eng::Animator& animator,
                            const eng::AnimatorStateInfo& stateInfo, int layerIndex) {
  if (stream) stream->OnNext(OnStateInfo{&animator, stateInfo, layerIndex});
}

}  // namespace BaseFrame
