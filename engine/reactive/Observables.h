#pragma once
#include "engine/reactive/Observable.h"

namespace eng {

// Frame-driven sources. Each subscription runs on its own and stops when its token is disposed;
// all count from the frame after they were subscribed, and tick after Update.
class Observables {
 public:
  // Ticks 0, 1, 2, ... each time `seconds` have passed on scaled time (stands still at time scale 0)
  // or, with scaled = false, on real time.
  static Observable<long> Interval(float seconds, bool scaled = true);
  // Ticks 0, 1, 2, ... once per frame.
  static Observable<long> EveryUpdate();
  // Ticks 0 once, after `seconds`, then ends.
  static Observable<long> Timer(float seconds, bool scaled = true);
};

}  // namespace eng
