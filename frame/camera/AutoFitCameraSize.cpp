/*
 * Rescales the object from its distance to the target camera, and does nothing without a camera.
 */
#include "frame/camera/AutoFitCameraSize.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace BaseFrame {

void AutoFitCameraSize::Fit() {
  eng::Camera* camera = _target.get();
  if (!camera) return;
  const float distance = eng::Vector3::Distance(transform()->position(), camera->transform()->position());
  // Visible height is twice the distance times the tangent of half the field of view, with degrees
  // turned into radians: 10 units away at 60 degrees it is about 11.55.
  const float height = 2.0f * distance * std::tan(camera->fieldOfView * 0.5f * 0.017453292f);
  transform()->SetLocalScale({height * camera->aspect(), height, 1.0f});
}

}  // namespace BaseFrame
