#include "frame/fsm/CoroutineFsmBase.h"

#include <stdexcept>
#include <utility>

#include "engine/routine/Waits.h"

namespace BaseFrame {

CoroutineFsmBase::CoroutineFsmBase() {
  RegisterRoutine(kIdle, [this] { return Idle(); });
}

void CoroutineFsmBase::RegisterState(const std::string& name, std::function<eng::Routine()> routine) {
  _cachedStateSet.insert(name);
  if (!HasRoutine(name)) RegisterRoutine(name, std::move(routine));
}

void CoroutineFsmBase::ChangeState(const std::string& newState) {
  if (!_cachedStateSet.count(newState)) throw std::invalid_argument(newState + "가 존재하지 않습니다.");
  IsExecuteState = false;
  _nextStateName = newState;
}

void CoroutineFsmBase::ChangeStateToRoutine(const std::string& routineName) {
  if (!HasRoutine(routineName)) throw std::logic_error("No state routine named '" + routineName + "'");
  IsExecuteState = false;
  _nextStateName = routineName;
}

eng::Routine CoroutineFsmBase::Idle() {
  co_await eng::NextFrame{};
  while (IsExecuteState) co_await eng::NextFrame{};
}

void CoroutineFsmBase::OnEnable() {
  // A driver left from an earlier enabling would run beside the new one; the state it ran is
  // let finish its exit work first (the Idle request below tells it to).
  StopRoutine(_driver);
  ProcessCachedStates();
  ChangeStateToRoutine(kIdle);
  _isRunning = true;
  _driver = StartRoutine(DriverLoop());
}

void CoroutineFsmBase::OnDisable() { _isRunning = false; }

eng::Routine CoroutineFsmBase::DriverLoop() {
  if (const eng::Coroutine previous = _stateRoutine; previous.IsRunning()) co_await previous;
  while (_isRunning) {
    if (_nextStateName.empty()) {
      // The last state ended without a request: stay stateless until one comes.
      co_await eng::NextFrame{};
      continue;
    }
    IsExecuteState = true;
    _currentStateName = std::exchange(_nextStateName, {});
    _stateRoutine = StartRoutine(_currentStateName);
    co_await _stateRoutine;
  }
}

}  // namespace BaseFrame
