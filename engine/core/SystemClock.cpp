/*
 * Reads the operating system's clocks. Uptime ignores changes to the wall clock and includes time
 * spent suspended.
 */
#include "engine/core/SystemClock.h"

#include <ctime>

namespace eng {

TimePoint SystemClock::UtcNow() const { return std::chrono::system_clock::now(); }

TimePoint SystemClock::LocalNow() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_gmtoff is in seconds east of UTC, daylight saving included.
  return UtcNow() + std::chrono::seconds(local.tm_gmtoff);
}

double SystemClock::UptimeSeconds() const {
  timespec ts{};
  clock_gettime(CLOCK_BOOTTIME, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

}  // namespace eng
