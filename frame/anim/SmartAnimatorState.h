#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace BaseFrame {

class SmartAnimator;

// One named state of a SmartAnimator. Callbacks attached here stay for the animator's life and
// run at every later entry (exit) of the state.
class SmartAnimatorState {
 public:
  SmartAnimatorState(SmartAnimator* animator, std::string stateName);

  void OnStateEnter(std::function<void()> callback) const;
  void OnStateExit(std::function<void()> callback) const;

  const std::string& stateName() const { return _stateName; }

 private:
  eng::Ref<SmartAnimator> _animator;
  std::string _stateName;
};

}  // namespace BaseFrame
