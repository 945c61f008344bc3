#pragma once
#include <ifaddrs.h>

#include "engine/device/IReachability.h"

namespace eng {

// Reachable while some interface other than loopback is up and running with a routable address.
// The --offline option forces it off.
class DesktopReachability : public IReachability {
public:
  bool IsReachable() const override;
  void SetOffline(bool offline) { offline_ = offline; }

  static bool CountsAsConnection(const ifaddrs& entry);

private:
  bool offline_ = false;
};

}  // namespace eng
