#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace BaseFrame {

// Circles its object at z = -10 around the origin on game time, facing the target.
class CameraLookAt : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> target;
  float radius = 10.0f;
  float vel = 5.0f;  // radians per second

 protected:
  void Update() override;
};

}  // namespace BaseFrame
