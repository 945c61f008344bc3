#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/routine/Generator.h"

namespace BaseFrame {

// A small hand-stepped machine: names map to routine factories; the owner calls Update each frame.
class MicroFsm {
 public:
  using StateRoutine = eng::Generator<int>;

  // Throws std::invalid_argument when the name is already registered.
  void RegisterState(const std::string& stateName, std::function<StateRoutine()> method);
  // Throws std::out_of_range for a name that is not registered.
  void ChangeState(const std::string& stateName);
  // Advances the current routine by one step; a finished routine stays and is stepped without effect.
  void Update();

  std::string CurrentStateName;

 private:
  std::map<std::string, std::function<StateRoutine()>> _stateDic;
  std::optional<StateRoutine> _currentStateMethod;
};

}  // namespace BaseFrame
