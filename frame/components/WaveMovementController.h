#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace BaseFrame {

// Keeps its object over a target at a fixed water height, with a horizontal offset.
class WaveMovementController : public eng::Behaviour {
 public:
  eng::Ref<eng::Transform> _target;
  eng::Vector3 _offsetXZ{};  // its y is not used
  float _wavePositionY = 0;

 protected:
  void Update() override;
};

}  // namespace BaseFrame
