/*
 * Forwards a behaviour's switching, routines and delayed calls to the engine and its scheduler,
 * passing the behaviour itself as owner. The table of named routines is kept here: a name maps to
 * a factory, which is called again for every start by name.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/CoreLog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool value) { Engine::Get().SetBehaviourEnabled(*this, value); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

Coroutine Behaviour::StartRoutine(Routine routine) {
  // Tests the object's activity, not enabled_, so a disabled behaviour on an active object can
  // still start routines.
  if (!gameObject()->activeInHierarchy() || dying_) {
    core_log::Error("A routine cannot start on '" + gameObject()->name() + "': the object is inactive");
    return {};
  }
  return Engine::Get().routines().Start(this, std::move(routine), {});
}

Coroutine Behaviour::StartRoutine(const std::string& name) {
  auto it = namedRoutines_.find(name);
  if (it == namedRoutines_.end()) {
    core_log::Error("No routine named '" + name + "' on '" + gameObject()->name() + "'");
    return {};
  }
  if (!gameObject()->activeInHierarchy() || dying_) {
    core_log::Error("Routine '" + name + "' cannot start on '" + gameObject()->name() + "': the object is inactive");
    return {};
  }
  return Engine::Get().routines().Start(this, it->second(), name);
}

void Behaviour::StopRoutine(const Coroutine& routine) {
  // A handle owned by another behaviour is ignored, as is an empty one.
  if (routine && routine.state()->owner == this) Engine::Get().routines().Stop(routine.state());
}

void Behaviour::StopRoutine(const std::string& name) { Engine::Get().routines().StopNamed(this, name); }

void Behaviour::StopAllRoutines() { Engine::Get().routines().StopAllOf(this); }

void Behaviour::RegisterRoutine(const std::string& name, std::function<Routine()> factory) {
  // Registering a name again replaces its factory.
  namedRoutines_[name] = std::move(factory);
}

bool Behaviour::HasRoutine(const std::string& name) const { return namedRoutines_.count(name) != 0; }

void Behaviour::Invoke(std::function<void()> fn, float delaySeconds) {
  // The due time is on the scaled clock: asked at 10.0 s with a delay of 0.5, the call is due at
  // 10.5.
  Engine::Get().routines().AddInvoke(this, std::move(fn), Time::timeAsDouble() + delaySeconds, Time::frameCount());
}

void Behaviour::CancelInvokes() { Engine::Get().routines().CancelInvokesOf(this); }

}  // namespace eng
