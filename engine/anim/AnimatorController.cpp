/*
 * Keeps the states, parameters and transitions of a state animator in insertion order and finds
 * them by linear search. The parts are linked by name: the default state and both ends of a
 * transition are stored as strings, so replacing a state leaves those links intact. Setup calls
 * can come in any order, except that SetDefaultState needs its state to exist already.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace eng {

AnimatorControllerState& AnimatorController::AddState(const std::string& stateName,
                                                      std::shared_ptr<const AnimationClip> clip, float speed) {
  AnimatorControllerState state{stateName, Animator::StringToHash(stateName), std::move(clip), speed};
  if (defaultState_.empty()) defaultState_ = stateName;
  // Assigning in place keeps the state's position and references to it; push_back on a deque
  // leaves references to earlier states valid too.
  for (AnimatorControllerState& existing : states_)
    if (existing.name == stateName) return existing = std::move(state);
  states_.push_back(std::move(state));
  return states_.back();
}

const AnimatorControllerState* AnimatorController::FindState(std::string_view stateName) const {
  for (const AnimatorControllerState& s : states_)
    if (s.name == stateName) return &s;
  return nullptr;
}

const AnimatorControllerState* AnimatorController::FindState(int nameHash) const {
  for (const AnimatorControllerState& s : states_)
    if (s.nameHash == nameHash) return &s;
  return nullptr;
}

bool AnimatorController::SetDefaultState(std::string_view stateName) {
  if (!FindState(stateName)) return false;
  defaultState_ = std::string(stateName);
  return true;
}

const AnimatorControllerState* AnimatorController::defaultState() const { return FindState(defaultState_); }

void AnimatorController::AddParameter(AnimatorControllerParameter parameter) {
  auto same = std::find_if(parameters_.begin(), parameters_.end(),
                           [&](const AnimatorControllerParameter& p) { return p.name == parameter.name; });
  if (same != parameters_.end())
    *same = std::move(parameter);
  else
    parameters_.push_back(std::move(parameter));
}

// Neither name is checked against states_, so a transition may be added before its states.
AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
  transitions_.push_back({});
  transitions_.back().from = from;
  transitions_.back().to = to;
  return transitions_.back();
}

std::vector<std::shared_ptr<const AnimationClip>> AnimatorController::animationClips() const {
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  // Compares pointers: two states sharing one clip object give one entry.
  for (const AnimatorControllerState& s : states_)
    if (s.clip && std::find(clips.begin(), clips.end(), s.clip) == clips.end()) clips.push_back(s.clip);
  return clips;
}

}  // namespace eng
