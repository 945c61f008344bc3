#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace eng {

// A component with an enabled flag, per-frame hooks and routines.
class Behaviour : public Component {
 public:
  ~Behaviour() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Runs the routine synchronously up to its first suspension.
  Coroutine StartRoutine(Routine routine);
  // Starts the routine registered under `name` (see RegisterRoutine).
  Coroutine StartRoutine(const std::string& name);
  void StopRoutine(const Coroutine& routine);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();
  // Named routines let state machines start a state by the name of its routine.
  void RegisterRoutine(const std::string& name, std::function<Routine()> factory);
  bool HasRoutine(const std::string& name) const;

  // Calls `fn` after `delaySeconds` of scaled time, unless the behaviour is destroyed first.
  void Invoke(std::function<void()> fn, float delaySeconds);
  void CancelInvokes();

 protected:
  friend class Engine;
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 public:
  // Pool hooks, called by the object pools.
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}

 private:
  friend class RoutineScheduler;
  Behaviour* AsBehaviour() final { return this; }
  bool enabled_ = true;
  bool started_ = false;
  bool onEnableCalled_ = false;
  std::size_t orderIndex_ = 0;
  std::unordered_map<std::string, std::function<Routine()>> namedRoutines_;
  RoutineState* firstRoutine_ = nullptr;  // its unfinished routines, linked through RoutineState
  RoutineState* lastRoutine_ = nullptr;
};

}  // namespace eng
