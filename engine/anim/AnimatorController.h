#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorControllerState.h"
#include "engine/anim/AnimatorTransition.h"

namespace eng {

// States, parameters and transitions of a state animator. Built once (in code or from JSON) and
// shared by the animators that use it; each animator keeps its own parameter values.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name(std::move(name)) {}

  std::string name;

  // The first state added is the default. A second state of the same name replaces the first.
  AnimatorControllerState& AddState(const std::string& stateName, std::shared_ptr<const AnimationClip> clip = nullptr,
                                    float speed = 1.0f);
  const AnimatorControllerState* FindState(std::string_view stateName) const;
  const AnimatorControllerState* FindState(int nameHash) const;
  const std::deque<AnimatorControllerState>& states() const { return states_; }
  // False when there is no such state.
  bool SetDefaultState(std::string_view stateName);
  const AnimatorControllerState* defaultState() const;

  void AddParameter(AnimatorControllerParameter parameter);
  void AddFloat(const std::string& parameterName, float value = 0) { AddParameter({parameterName, AnimatorControllerParameter::Type::Float, value, 0, false}); }
  void AddInt(const std::string& parameterName, int value = 0) { AddParameter({parameterName, AnimatorControllerParameter::Type::Int, 0, value, false}); }
  void AddBool(const std::string& parameterName, bool value = false) { AddParameter({parameterName, AnimatorControllerParameter::Type::Bool, 0, 0, value}); }
  void AddTrigger(const std::string& parameterName) { AddParameter({parameterName, AnimatorControllerParameter::Type::Trigger, 0, 0, false}); }
  const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }

  AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
  AnimatorTransition& AddAnyStateTransition(const std::string& to) { return AddTransition({}, to); }
  const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

  // The clips of its states, each once, in state order.
  std::vector<std::shared_ptr<const AnimationClip>> animationClips() const;

 private:
  std::deque<AnimatorControllerState> states_;
  std::string defaultState_;
  std::vector<AnimatorControllerParameter> parameters_;
  std::deque<AnimatorTransition> transitions_;
};

}  // namespace eng
