#pragma once
#include <functional>
#include <set>
#include <string>

#include "engine/core/Behaviour.h"

namespace BaseFrame {

// Base of the game's state machines. A state is a step routine bearing the state's name. A change
// is a request: the running routine sees IsExecuteState drop at its next step, does its exit work
// and ends; then the driver starts the routine of the name recorded last.
class CoroutineFsmBase : public eng::Behaviour {
 public:
  static constexpr const char* kIdle = "Idle";

  // Throws std::invalid_argument ("<name>가 존재하지 않습니다.") for a name not registered.
  void ChangeState(const std::string& newState);
  const std::string& GetCurrentState() const { return _currentStateName; }
  bool IsExecuteState = false;  // the running state may go on

 protected:
  CoroutineFsmBase();

  // Registers a state's name and the routine that runs it; registering a name again changes nothing.
  void RegisterState(const std::string& name, std::function<eng::Routine()> routine);
  // Requests one of the machine's own routines without consulting the registered names
  // (the base uses it for Idle).
  void ChangeStateToRoutine(const std::string& routineName);
  // Where a derived machine registers its states; called each time the component is enabled.
  virtual void ProcessCachedStates() {}
  virtual eng::Routine Idle();

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine DriverLoop();

  std::string _currentStateName;
  std::string _nextStateName;
  std::set<std::string> _cachedStateSet;
  bool _isRunning = false;
  eng::Coroutine _driver;
  eng::Coroutine _stateRoutine;
};

}  // namespace BaseFrame
