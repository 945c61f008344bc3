/*
 * Sets the object's place on the circle anew each frame, then turns it to the target if there is
 * one.
 */
#include "frame/camera/CameraLookAt.h"

#include <cmath>

#include "engine/core/Time.h"

namespace BaseFrame {

void CameraLookAt::Update() {
  // The angle comes from total time, so changing vel while running makes the object jump. At vel 5
  // a turn takes about 1.26 seconds.
  const float angle = eng::Time::time() * vel;
  transform()->SetPosition({radius * std::cos(angle), radius * std::sin(angle), -10.0f});
  if (eng::GameObject* looked = target.get()) transform()->LookAt(looked->transform()->position());
}

}  // namespace BaseFrame
