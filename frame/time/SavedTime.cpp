/*
 * Converts the unbiased clock to a DateTime and does the cool-down arithmetic on such times.
 */
#include "frame/time/SavedTime.h"

#include <chrono>

#include "platform/UnbiasedTime.h"

namespace BaseFrame {

DateTime SavedTime::UnbiasedNow() {
  const auto sinceEpoch = UnbiasedTime::Instance().Now().time_since_epoch();
  return DateTime::FromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count(), DateTime::Kind::Local);
}

double SavedTime::Elapsed(const std::optional<DateTime>& start, const DateTime& now, double compareTime) {
  if (!start) return 0;
  const double elapsed = now.SecondsSince(*start);
  if (compareTime == 0) return elapsed;
  // With compareTime 60, 45 elapsed seconds leave 15 and 61 leave 0.
  return compareTime < elapsed ? 0 : compareTime - elapsed;
}

}  // namespace BaseFrame
