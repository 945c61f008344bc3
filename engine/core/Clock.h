#pragma once
#include <chrono>
#include <memory>

namespace eng {

using TimePoint = std::chrono::system_clock::time_point;

// Wall clock and uptime; tests put a fake in its place.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual TimePoint UtcNow() const = 0;
  // Local wall-clock time expressed on the same axis as UtcNow (UtcNow plus the zone offset).
  virtual TimePoint LocalNow() const = 0;
  // Seconds since the device started (monotonic).
  virtual double UptimeSeconds() const = 0;
};

class Clock {
 public:
  static const IClock& Get();
  static void Set(std::shared_ptr<IClock> clock);  // null restores the system clock
};

}  // namespace eng
