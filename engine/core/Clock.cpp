/*
 * Holds the one process-wide clock that callers read; a function-local static creates a
 * SystemClock on first use.
 */
#include "engine/core/Clock.h"

#include "engine/core/SystemClock.h"

namespace eng {

namespace {
std::shared_ptr<IClock>& Current() {
  static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
  return clock;
}
}  // namespace

const IClock& Clock::Get() { return *Current(); }

void Clock::Set(std::shared_ptr<IClock> clock) {
  Current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace eng
