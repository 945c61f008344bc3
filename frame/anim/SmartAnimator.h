#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "frame/anim/SmartAnimatorState.h"

namespace BaseFrame {

// The animator of its object, addressed by enumeration values (a state's name is the value's
// text), with streams of state enters and exits fed by the SmartStateBehaviours on its states.
class SmartAnimator : public eng::Behaviour {
 public:
  struct OnStateInfo {
    eng::Ref<eng::Animator> Animator;
    eng::AnimatorStateInfo StateInfo;
    int LayerIndex = 0;
  };
  // For state-machine notices; the animator has no sub-machines, so nothing raises it.
  struct OnStateMachineInfo {
    eng::Ref<eng::Animator> Animator;
    int StateMachinePathHash = 0;
  };

  template <class E>
  void Play(E state) {
    PlayState(ToString(state));
  }
  // The duration is in normalised time of the state being left.
  template <class E>
  void CrossFade(E state, float transitionDuration) {
    CrossFadeState(ToString(state), transitionDuration);
  }
  template <class E>
  SmartAnimatorState CreateSmartAnimatorState(E state) {
    return CreateSmartAnimatorState(std::string(ToString(state)));
  }
  // Seconds of the controller's first clip named after the state; 0 without one.
  template <class E>
  float GetAnimationLength(E state) const {
    return GetAnimationLength(std::string_view(ToString(state)));
  }

  void PlayState(std::string_view stateName);
  void CrossFadeState(std::string_view stateName, float transitionDuration);
  SmartAnimatorState CreateSmartAnimatorState(std::string stateName);
  float GetAnimationLength(std::string_view stateName) const;

  eng::Observable<OnStateInfo> OnStateEnterAsObservable();
  eng::Observable<OnStateInfo> OnStateExitAsObservable();

  // Called by the state behaviours. Before anyone asked for a stream nothing is published.
  void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo, int layerIndex);
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& stateInfo, int layerIndex);

  eng::Animator* animator() const { return _animator.get(); }

 protected:
  void Awake() override;

 private:
  static void Publish(const std::unique_ptr<eng::Subject<OnStateInfo>>& stream, eng::Animator& animator,
                      const eng::AnimatorStateInfo& stateInfo, int layerIndex);

  eng::Ref<eng::Animator> _animator;
  std::unique_ptr<eng::Subject<OnStateInfo>> _onStateEnter;
  std::unique_ptr<eng::Subject<OnStateInfo>> _onStateExit;
};

}  // namespace BaseFrame
