#include "shop/PremiumOfferWindow.h"

#include <cmath>

#include "engine/services/Log.h"

bool PremiumOfferWindow::MustReset(const std::string& windowStart, const DateTime& now) {
  if (windowStart.empty()) return true;
  const std::optional<DateTime> start = DateTime::ParseText(windowStart);
  if (!start) {
    eng::Log::Warning(eng::LogCategory::Contents, "The premium offer's window date does not read; a new window starts");
    return true;
  }
  // Whole days from now to the window's start: 0 or more while less than a day has passed.
  const double days = std::trunc(start->SecondsSince(now) / 86400.0);
  return days < 0;
}
