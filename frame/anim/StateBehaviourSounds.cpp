/*
 * Plays one named effect on entering a state and another on leaving it; an empty name keeps that
 * side silent, and the call's arguments are not used.
 */
#include "frame/anim/StateBehaviourSounds.h"

#include "frame/sound/SoundHelper.h"

namespace BaseFrame {

void StateBehaviourSounds::OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo&, int) {
  if (!_enterSoundName.empty()) SoundHelper::PlayEffect(_enterSoundName, _enterSoundDelay);
}

void StateBehaviourSounds::OnStateExit(eng::Animator&, const eng::AnimatorStateInfo&, int) {
  if (!_exitSoundName.empty()) SoundHelper::PlayEffect(_exitSoundName, _exitSoundDelay);
}

}  // namespace BaseFrame
