#pragma once
#include <string>

#include "engine/anim/StateMachineBehaviour.h"

namespace BaseFrame {

// Put on a state: plays an effect when the state is entered and another when it is left, each
// after its delay, through SoundHelper's switches.
class StateBehaviourSounds : public eng::StateMachineBehaviour {
 public:
  std::string _enterSoundName;
  float _enterSoundDelay = 0;  // seconds
  std::string _exitSoundName;
  float _exitSoundDelay = 0;   // seconds

  void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layerIndex) override;
  void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& info, int layerIndex) override;
};

}  // namespace BaseFrame
