#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Clock.h"

// Static helpers over the cheat-resistant clock: spans to stored times, the once-per-second
// countdown tick, and the stamped reference time the timers are set from.
class ZRTimeServer {
 public:
  using TimeSpan = eng::TimePoint::duration;

  // This frame's tick: 60 when more than a second has passed since the last tick, else 0.
  static uint16_t GetDeltaTime();
  // isNegative: prev − now (what remains); otherwise now − prev (how long ago).
  static TimeSpan GetDeltaTime(eng::TimePoint prevDateTime, bool isNegative);
  static eng::TimePoint GetTimeServer();
  // Fetches the product's store page into `txt` (when online and a store host is set) and
  // returns the empty text, as it always has; nothing in the game calls it.
  static std::string GetMarketVersion(const std::string& packageName);
  static std::string storeWebHost;  // the store's web host; empty leaves the page unfetched

  static int32_t m_isGetTimeServer;
  static eng::TimePoint m_TimeServerDateTime;
  static eng::TimePoint m_PrevDateTime;
  static double m_PrevMonotonicSeconds;  // the tick's origin on the monotonic clock, seconds
  static double DeltaTimeCheack;
  static uint16_t ZRDeltatime;
  static std::string txt;

  // Back to the state before first use (between tests).
  static void ResetForTests();

 private:
  static void EnsureInitialised();
  static bool initialised_;
};
