#pragma once
#include "engine/device/IReachability.h"

namespace eng {

class FakeReachability : public IReachability {
public:
  bool IsReachable() const override { return reachable; }

  bool reachable = true;
};

}  // namespace eng
