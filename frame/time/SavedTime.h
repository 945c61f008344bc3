#pragma once
#include <optional>
#include <string>

#include "data/bundle/DateTime.h"

namespace BaseFrame {

// What the two save-time clocks share: the cheat-resistant now and the cool-down arithmetic.
class SavedTime {
 public:
  static DateTime UnbiasedNow();
  // The elapsed seconds from `start` to `now` when compareTime is 0; otherwise what is left of a
  // cool-down of compareTime seconds (0 once it is over). No start: nothing elapsed, nothing left.
  static double Elapsed(const std::optional<DateTime>& start, const DateTime& now, double compareTime);
};

}  // namespace BaseFrame
