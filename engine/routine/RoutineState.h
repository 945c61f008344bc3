#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace eng {

class Behaviour;

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, ScaledSeconds, UnscaledSeconds, Condition, EndOfFrame };
  Kind kind = Kind::None;
  int frame = 0;          // frame in which the routine suspended
  double until = 0;       // clock reading (scaled or unscaled seconds) to reach
  std::function<bool()> ready;  // for Condition: true once the wait is over
};

// One running routine, owned by the scheduler.
class RoutineState {
 public:
  Routine::Handle handle;
  Behaviour* owner = nullptr;
  std::shared_ptr<ObjectLife> ownerLife;
  std::string name;
  RoutineWait wait;
  bool running = false;        // inside resume() right now
  bool stopRequested = false;  // stop once it next suspends
  bool finished = false;
  bool completed = false;      // ran to its end (not stopped)
  std::weak_ptr<RoutineState> self;
  std::vector<std::weak_ptr<RoutineState>> waiters;  // resumed at once when this completes
  std::weak_ptr<RoutineState> nested;  // the routine it runs inline (co_await of a Routine), if any
  // Its neighbours among its owner's unfinished routines, in start order; the owner holds the ends.
  RoutineState* prevOfOwner = nullptr;
  RoutineState* nextOfOwner = nullptr;
  bool onOwnerList = false;

  ~RoutineState() {
    if (handle) handle.destroy();
  }
};

inline bool Coroutine::IsRunning() const { return state_ && !state_->finished; }

}  // namespace eng
