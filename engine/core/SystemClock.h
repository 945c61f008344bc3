/*
 * Declares the IClock that is backed by the operating system's clocks.
 */
#pragma once
#include "engine/core/Clock.h"

namespace eng {

class SystemClock final : public IClock {
 public:
  TimePoint UtcNow() const override;
  TimePoint LocalNow() const override;
  double UptimeSeconds() const override;
};

}  // namespace eng
