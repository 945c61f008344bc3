/*
 * Each update takes the target's x and z plus the offset; without a target the object stays put.
 */
#include "frame/components/WaveMovementController.h"

namespace BaseFrame {

void WaveMovementController::Update() {
  eng::Transform* target = _target.get();
  if (!target) return;
  const eng::Vector3 at = target->position();
  transform()->SetPosition({at.x + _offsetXZ.x, _wavePositionY, at.z + _offsetXZ.z});
}

}  // namespace BaseFrame
