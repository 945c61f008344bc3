#pragma once
#include <functional>
#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineState.h"

namespace eng {

namespace detail {
RoutineState& CurrentState(Routine::Handle h);
int FrameCount();
double ScaledTime();
double UnscaledTime();
Coroutine StartNested(RoutineState& parent, Routine routine);
void AwaitRoutine(RoutineState& waiter, const std::shared_ptr<RoutineState>& awaited);

// Base of the awaiters: they all suspend by writing the wait into the routine's state.
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame.
struct NextFrame : detail::WaitAwaiter {
  void await_suspend(Routine::Handle h) const {
    detail::CurrentState(h).wait = {RoutineWait::Kind::NextFrame, detail::FrameCount(), 0, {}};
  }
};

// Waits on scaled game time: stands still while the time scale is 0.
struct WaitForSeconds : detail::WaitAwaiter {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const {
    detail::CurrentState(h).wait = {RoutineWait::Kind::ScaledSeconds, detail::FrameCount(),
                                    detail::ScaledTime() + seconds, {}};
  }
};

// Waits on real time, whatever the time scale.
struct WaitForSecondsRealtime : detail::WaitAwaiter {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  void await_suspend(Routine::Handle h) const {
    detail::CurrentState(h).wait = {RoutineWait::Kind::UnscaledSeconds, detail::FrameCount(),
                                    detail::UnscaledTime() + seconds, {}};
  }
};

// Checked once per frame from the next frame on.
struct WaitUntil : detail::WaitAwaiter {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  void await_suspend(Routine::Handle h) const {
    detail::CurrentState(h).wait = {RoutineWait::Kind::Condition, detail::FrameCount(), 0, predicate};
  }
};

struct WaitWhile : detail::WaitAwaiter {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  std::function<bool()> predicate;
  void await_suspend(Routine::Handle h) const {
    auto p = predicate;
    detail::CurrentState(h).wait = {RoutineWait::Kind::Condition, detail::FrameCount(), 0,
                                    [p] { return !p(); }};
  }
};

// Resumes after the frame's late updates, before its destroys take effect.
struct WaitForEndOfFrame : detail::WaitAwaiter {
  void await_suspend(Routine::Handle h) const {
    detail::CurrentState(h).wait = {RoutineWait::Kind::EndOfFrame, detail::FrameCount(), 0, {}};
  }
};

// A wait object of the game's own, polled each frame while keepWaiting() holds.
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool keepWaiting() = 0;
};

struct CustomYieldAwaiter : detail::WaitAwaiter {
  CustomYieldInstruction* instruction;
  bool await_ready() const { return !instruction || !instruction->keepWaiting(); }
  void await_suspend(Routine::Handle h) const {
    auto* i = instruction;
    detail::CurrentState(h).wait = {RoutineWait::Kind::Condition, detail::FrameCount(), 0,
                                    [i] { return !i->keepWaiting(); }};
  }
};
// The instruction must outlive the wait (a temporary in the co_await expression does).
inline CustomYieldAwaiter operator co_await(CustomYieldInstruction& i) { return {{}, &i}; }
inline CustomYieldAwaiter operator co_await(CustomYieldInstruction&& i) { return {{}, &i}; }
inline CustomYieldAwaiter operator co_await(const std::shared_ptr<CustomYieldInstruction>& i) {
  return {{}, i.get()};
}

// Waits for an asynchronous operation (a scene load, say); a null operation does not wait.
struct AsyncOperationAwaiter : detail::WaitAwaiter {
  std::shared_ptr<AsyncOperation> op;
  bool await_ready() const { return !op || op->isDone(); }
  void await_suspend(Routine::Handle h) const {
    auto o = op;
    detail::CurrentState(h).wait = {RoutineWait::Kind::Condition, detail::FrameCount(), 0,
                                    [o] { return o->isDone(); }};
  }
};
inline AsyncOperationAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
  return {{}, std::move(op)};
}

// Waits for another started routine; resumes in the same frame it ends.
struct CoroutineAwaiter : detail::WaitAwaiter {
  std::shared_ptr<RoutineState> awaited;
  bool await_ready() const { return !awaited || awaited->finished; }
  void await_suspend(Routine::Handle h) const { detail::AwaitRoutine(detail::CurrentState(h), awaited); }
};
inline CoroutineAwaiter operator co_await(const Coroutine& c) { return {{}, c.state()}; }

// Runs a nested routine on the same carrier and waits for it.
struct NestedRoutineAwaiter : detail::WaitAwaiter {
  Routine routine;
  std::shared_ptr<RoutineState> started;
  bool await_ready() const { return false; }
  bool await_suspend(Routine::Handle h) {
    RoutineState& self = detail::CurrentState(h);
    started = detail::StartNested(self, std::move(routine)).state();
    if (!started || started->finished) return false;  // ended synchronously: carry on
    self.nested = started;  // part of this routine: stopping this one stops it too
    detail::AwaitRoutine(self, started);
    return true;
  }
};
inline NestedRoutineAwaiter operator co_await(Routine&& r) { return {{}, std::move(r), {}}; }

}  // namespace eng
