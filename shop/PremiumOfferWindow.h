#pragma once
#include <string>

#include "data/bundle/DateTime.h"

// When the premium offer opens by itself: at most three shows in a window that starts at its
// stored date and lasts a full day from it; a window date ahead of now holds until a day past it.
class PremiumOfferWindow {
 public:
  static constexpr int kShowsPerWindow = 3;
  static constexpr int kLevel = 5;

  // The window has run out (or never began, or its date does not read): count it again from now.
  static bool MustReset(const std::string& windowStart, const DateTime& now);
  static bool Opens(int shownInWindow, int level) { return shownInWindow < kShowsPerWindow && level >= kLevel; }
};
