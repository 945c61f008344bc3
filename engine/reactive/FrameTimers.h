#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Drives the timer sources of Observables from one frame hook (after Update).
// Every source counts from the frame after it was subscribed.
class FrameTimers {
 public:
  enum class Kind { Interval, Timer, EveryUpdate };
  using Id = std::uint64_t;
  using Listener = std::function<void(const long&)>;

  // The timers of the running engine (made on first use).
  static std::shared_ptr<FrameTimers> Current();

  Id Add(Kind kind, double periodSeconds, bool scaled, Listener onTick);
  void Remove(Id id);

  // The frame hook.
  void Tick();

 private:
  struct Entry {
    Id id;
    Kind kind;
    double period;
    bool scaled;
    double due;      // clock reading (scaled or unscaled seconds) of the next tick
    int frame;       // frame it was subscribed in
    long counter = 0;
    Listener onTick;
    bool removed = false;
  };

  void Run(Entry& entry);

  std::vector<std::shared_ptr<Entry>> entries_;
  Id nextId_ = 1;
  bool ticking_ = false;
};

}  // namespace eng
