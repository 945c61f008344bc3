#pragma once
#include "data/bundle/DateTime.h"
#include "engine/core/Clock.h"

// The cheat-resistant clock's now as the saves keep dates: a local DateTime. Spans between
// stored dates are taken in ticks, which cover years 1 to 9999 without overflow.
class UnbiasedDateTime {
 public:
  static DateTime Now();
  // A local time point of the engine clock (local wall time on the UTC axis).
  static DateTime FromLocalTimePoint(eng::TimePoint local);
  // Seconds from `earlier` to `later`, negative when `later` comes first.
  static double SecondsBetween(const DateTime& earlier, const DateTime& later);
};
