#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace BaseFrame {

// Marks an object of the older stack pool with the pool it belongs to.
class PoolObject : public eng::Behaviour {
 public:
  std::string poolName;
  bool isPooled = false;  // on the pool's stack, not handed out
};

}  // namespace BaseFrame
