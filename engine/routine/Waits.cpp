/*
 * Connects the awaiters to the engine: finds the state behind a coroutine handle, reads the
 * clocks, and starts or links routines through the engine's scheduler.
 */
#include "engine/routine/Waits.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng::detail {

RoutineState& CurrentState(Routine::Handle h) { return *h.promise().state; }
int FrameCount() { return Time::frameCount(); }
double ScaledTime() { return Time::timeAsDouble(); }
double UnscaledTime() { return Time::unscaledTimeAsDouble(); }

Coroutine StartNested(RoutineState& parent, Routine routine) {
  return Engine::Get().routines().Start(parent.owner, std::move(routine), parent.name);
}

void AwaitRoutine(RoutineState& waiter, const std::shared_ptr<RoutineState>& awaited) {
  std::weak_ptr<RoutineState> weak = awaited;
  // The predicate holds a weak pointer, so waiting does not keep the awaited state alive; a
  // destroyed state counts as finished.
  waiter.wait = {RoutineWait::Kind::Condition, FrameCount(), 0, [weak] {
                   auto s = weak.lock();
                   return !s || s->finished;
                 }};
  awaited->waiters.push_back(waiter.self);
}

}  // namespace eng::detail
