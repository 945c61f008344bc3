#pragma once
#include <cstdint>
#include <string>

#include "model/eAdCoolDown.h"

// The rules of the shop's rewarded offers between two views: how a button reads during its
// cool-down and when the panel's one-second timer recomputes it.
class ShopAdCoolDown {
 public:
  struct Look {
    std::string text;  // "m:ss" while resting, empty when available
    bool enabled;      // the button can be pressed
  };
  // 75 s read "1:15", 5 s "0:05", 3600 s "60:00"; 0 is available.
  static Look LookOf(std::uint32_t remainingSeconds);
  // A kind's tick recomputes while it rests or once its views reached the row's limit. Testing
  // the views alone left an offer with a limit above 1 resting with a frozen time after a view,
  // since the ad front counts one view per reward.
  static bool TickRuns(std::uint32_t remainingSeconds, std::uint32_t views, std::uint32_t viewLimit);
  // The ad-shop table's row of a kind.
  static int TableRow(eAdCoolDown kind);
};
