/*
 * ChangeState makes a fresh routine from the registered factory and Update steps it, so entering a
 * state again, even the current one, starts it from the beginning.
 */
#include "frame/fsm/MicroFsm.h"

#include <stdexcept>

namespace BaseFrame {

void MicroFsm::RegisterState(const std::string& stateName, std::function<StateRoutine()> method) {
  if (!_stateDic.emplace(stateName, std::move(method)).second)
    throw std::invalid_argument("MicroFsm: state '" + stateName + "' is already registered");
}

void MicroFsm::ChangeState(const std::string& stateName) {
  auto it = _stateDic.find(stateName);
  if (it == _stateDic.end()) throw std::out_of_range("MicroFsm: no state named '" + stateName + "'");
  CurrentStateName = stateName;
  // The new routine is made before emplace destroys the old one.
  _currentStateMethod.emplace(it->second());
}

void MicroFsm::Update() {
  if (_currentStateMethod) _currentStateMethod->MoveNext();
}

}  // namespace BaseFrame
