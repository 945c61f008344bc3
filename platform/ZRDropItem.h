#pragma once
#include "engine/core/Behaviour.h"

// A drop effect that removes itself when told it is finished; nothing in the game tells it.
class ZRDropItem : public eng::Behaviour {
 public:
  void Finish();
};
