#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/RoutineState.h"

namespace eng {

// Owns every running routine and delayed call, and resumes them at their point of the frame.
class RoutineScheduler {
 public:
  Coroutine Start(Behaviour* owner, Routine routine, std::string name);
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopAllOf(Behaviour* owner);
  void StopNamed(const Behaviour* owner, const std::string& name);

  // Frame step 6: routines whose wait is over, in the order they were started.
  void ResumeReady(int frame, double scaledTime, double unscaledTime);
  // Frame step 10.
  void ResumeEndOfFrame();

  void AddInvoke(Behaviour* owner, std::function<void()> fn, double dueScaledTime, int frame);
  void CancelInvokesOf(const Behaviour* owner);
  void RunDueInvokes(int frame, double scaledTime);

  std::size_t RunningCount() const;
  void Clear();

  // Used by awaiters: resumes a routine now and finishes it when it has ended.
  void Resume(const std::shared_ptr<RoutineState>& state);

 private:
  struct DelayedCall {
    Behaviour* owner;
    std::shared_ptr<ObjectLife> ownerLife;
    std::function<void()> fn;
    double due;
    int frame;
    bool cancelled = false;
  };

  void Finish(const std::shared_ptr<RoutineState>& state);
  static void Link(RoutineState& state);
  static void Unlink(RoutineState& state);
  bool IsReady(const RoutineState& s, int frame, double scaledTime, double unscaledTime) const;
  void Compact();

  // In the order they were started; each carrier also links its own, so it stops them without a scan.
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<DelayedCall> invokes_;
};

}  // namespace eng
