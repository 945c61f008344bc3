/*
 * Holds UTC time and uptime as separate values. Advance moves both together, while SetUtc and
 * SetUptime each change one and leave the other.
 */
#pragma once
#include <chrono>

#include "engine/core/Clock.h"

namespace eng {

// A clock that only moves when told to.
class FakeClock final : public IClock {
 public:
  explicit FakeClock(TimePoint utc = TimePoint(std::chrono::seconds(1798675200)),  // 2026-12-31T00:00Z
                     std::chrono::seconds utcOffset = std::chrono::hours(9))
      : utc_(utc), offset_(utcOffset) {}

  TimePoint UtcNow() const override { return utc_; }
  TimePoint LocalNow() const override { return utc_ + offset_; }
  double UptimeSeconds() const override { return uptime_; }

  void Advance(std::chrono::duration<double> d) {
    // The cast truncates to the system clock's tick, so a fraction below one tick reaches uptime_
    // but not utc_.
    utc_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
    uptime_ += d.count();
  }
  void SetUtc(TimePoint t) { utc_ = t; }
  void SetUptime(double s) { uptime_ = s; }

 private:
  TimePoint utc_;
  std::chrono::seconds offset_;
  double uptime_ = 1000.0;
};

}  // namespace eng
