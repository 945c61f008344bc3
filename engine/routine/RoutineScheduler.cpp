/*
 * Runs coroutines step by step and calls delayed functions once they are due. routines_ holds the
 * states in starting order, while a linked list through each owner finds that owner's routines
 * without a search. Completion and stopping both end in Finish, which destroys the coroutine
 * frame. Finished states stay in routines_ until the end of a pass, so stopping a routine does not
 * shift the entries being walked.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/CoreLog.h"

namespace eng {

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine, std::string name) {
  if (!routine) return {};
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  state->handle.promise().state = state.get();
  state->self = state;
  state->owner = owner;
  state->ownerLife = owner ? owner->Life() : nullptr;
  state->name = std::move(name);
  // Listed and linked before the first step, because the body may already start or stop routines
  // while it runs.
  routines_.push_back(state);
  if (owner && state->ownerLife->alive) Link(*state);
  Resume(state);  // runs synchronously up to its first suspension
  return Coroutine(state);
}

// A running or finished routine is left alone, so a routine cannot be resumed from inside its own
// step.
void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->finished || state->running) return;
  state->wait = {};
  state->running = true;
  state->handle.resume();
  state->running = false;
  // A stop requested during the step takes effect here, once the coroutine is suspended and its
  // frame can be destroyed.
  if (state->handle.done() || state->stopRequested) Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  if (state->finished) return;
  // Set before anything else, so that a Stop coming from a destructor in the dying frame finds
  // nothing left to do.
  state->finished = true;
  // A routine that ended by an exception is also done, so it counts as completed and its waiters
  // still go on.
  state->completed = state->handle.done() && !state->stopRequested;
  if (auto error = state->handle.promise().error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      core_log::Error("Routine '" + state->name + "' ended with an exception: " + e.what());
    } catch (...) {
      core_log::Error("Routine '" + state->name + "' ended with an unknown exception");
    }
  }
  state->handle.destroy();
  state->handle = {};
  Unlink(*state);
  if (!state->completed) {
    Stop(state->nested.lock());  // what it ran inline goes with it
    return;  // a stopped routine lets its waiters find out at their next check
  }
  // Waiters resume within this call, not in the next frame; one that is gone, finished or running
  // is passed over.
  auto waiters = std::move(state->waiters);
  for (auto& w : waiters)
    if (auto waiter = w.lock()) Resume(waiter);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->finished) return;
  state->stopRequested = true;
  // A running routine cannot have its frame destroyed under it, so it only gets the request and
  // Resume finishes it.
  if (!state->running) Finish(state);
}

void RoutineScheduler::Link(RoutineState& state) {
  Behaviour& owner = *state.owner;
  state.prevOfOwner = owner.lastRoutine_;
  (owner.lastRoutine_ ? owner.lastRoutine_->nextOfOwner : owner.firstRoutine_) = &state;
  owner.lastRoutine_ = &state;
  state.onOwnerList = true;
}

// Joins the neighbours, or moves the owner's first or last pointer where there is no neighbour.
// For an owner's only routine both pointers become null.
void RoutineScheduler::Unlink(RoutineState& state) {
  if (!state.onOwnerList) return;
  state.onOwnerList = false;
  const bool ownerAlive = state.ownerLife && state.ownerLife->alive;  // a freed owner took its ends along
  if (state.prevOfOwner)
    state.prevOfOwner->nextOfOwner = state.nextOfOwner;
  else if (ownerAlive)
    state.owner->firstRoutine_ = state.nextOfOwner;
  if (state.nextOfOwner)
    state.nextOfOwner->prevOfOwner = state.prevOfOwner;
  else if (ownerAlive)
    state.owner->lastRoutine_ = state.prevOfOwner;
  state.prevOfOwner = state.nextOfOwner = nullptr;
}

void RoutineScheduler::StopAllOf(Behaviour* owner) {
  // The whole list is taken off the owner first: stopping one may end others (what it runs
  // inline) and start new ones, which stay. Every state on it is unfinished, so routines_ holds it.
  RoutineState* next = owner->firstRoutine_;
  owner->firstRoutine_ = owner->lastRoutine_ = nullptr;
  // With the flag cleared, the Unlink inside Finish returns early and leaves the links this walk
  // still follows.
  for (RoutineState* s = next; s; s = s->nextOfOwner) s->onOwnerList = false;
  while (RoutineState* s = next) {
    next = s->nextOfOwner;
    s->prevOfOwner = s->nextOfOwner = nullptr;
    Stop(s->self.lock());
  }
}

void RoutineScheduler::StopNamed(const Behaviour* owner, const std::string& name) {
  std::vector<std::shared_ptr<RoutineState>> named;  // stopping one changes the list
  for (RoutineState* s = owner->firstRoutine_; s; s = s->nextOfOwner)
    if (s->name == name) named.push_back(s->self.lock());
  for (auto& s : named) Stop(s);
}

// Deadlines are inclusive: a wait until 12.0 ends in the first later frame whose time is 12.0 or
// more. A condition without a function does not become ready, and end-of-frame waits are left to
// ResumeEndOfFrame.
bool RoutineScheduler::IsReady(const RoutineState& s, int frame, double scaledTime,
                               double unscaledTime) const {
  const RoutineWait& w = s.wait;
  if (frame <= w.frame) return false;  // nothing resumes in the frame it suspended
  switch (w.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::ScaledSeconds:
      return scaledTime >= w.until;
    case RoutineWait::Kind::UnscaledSeconds:
      return unscaledTime >= w.until;
    case RoutineWait::Kind::Condition:
      return w.ready && w.ready();
    case RoutineWait::Kind::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumeReady(int frame, double scaledTime, double unscaledTime) {
  // Routines started during this pass have already run; they wait for a later frame.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy of the pointer, since the resumed routine may start others and make the vector
    // reallocate.
    auto state = routines_[i];
    if (state->finished || state->running) continue;
    // Routines of a dead owner are stopped when a pass reaches them, whatever they are waiting
    // for.
    if (state->ownerLife && !state->ownerLife->alive) {
      Stop(state);
      continue;
    }
    if (IsReady(*state, frame, scaledTime, unscaledTime)) Resume(state);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    auto state = routines_[i];
    // There is no frame check here, so a routine that began this wait in the current frame resumes
    // in the same frame.
    if (!state->finished && !state->running && state->wait.kind == RoutineWait::Kind::EndOfFrame)
      Resume(state);
  }
  Compact();
}

void RoutineScheduler::AddInvoke(Behaviour* owner, std::function<void()> fn, double due, int frame) {
  invokes_.push_back({owner, owner ? owner->Life() : nullptr, std::move(fn), due, frame});
}

// Only marks the calls, since this may be called from inside one that RunDueInvokes is running;
// the entries are erased there.
void RoutineScheduler::CancelInvokesOf(const Behaviour* owner) {
  for (auto& call : invokes_)
    if (call.owner == owner) call.cancelled = true;
}

void RoutineScheduler::RunDueInvokes(int frame, double scaledTime) {
  const std::size_t count = invokes_.size();
  for (std::size_t i = 0; i < count; ++i) {
    DelayedCall& call = invokes_[i];
    // A call added in frame 7 runs in frame 8 at the earliest, even if it is already due.
    if (call.cancelled || frame <= call.frame || scaledTime < call.due) continue;
    // Marked as used up before it runs, so it runs once and the erase below removes it.
    call.cancelled = true;
    if (call.ownerLife && !call.ownerLife->alive) continue;
    auto fn = std::move(call.fn);  // the call may add invokes and move the vector
    fn();
  }
  std::erase_if(invokes_,
                [](const DelayedCall& c) { return c.cancelled || (c.ownerLife && !c.ownerLife->alive); });
}

// Counts suspended routines too; finished ones may still be in the vector and are left out.
std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->finished; }));
}

void RoutineScheduler::Clear() {
  // Marking all of them first makes each count as stopped, so finishing one does not resume
  // another that waits for it. Those in the middle of a step are finished by Resume when they next
  // suspend.
  for (auto& s : routines_) s->stopRequested = true;
  auto all = std::move(routines_);
  routines_.clear();
  for (auto& s : all)
    if (!s->running) Finish(s);
  invokes_.clear();
}

void RoutineScheduler::Compact() {
  std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

}  // namespace eng
