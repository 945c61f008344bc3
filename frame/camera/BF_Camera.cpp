/*
 * Steers the fishing camera through a separate flag object that trails the fish. SetFlag has to
 * come before SetCamLookAt, which does nothing without a flag; each call then moves the flag and
 * turns the camera, either straight at the fish or level towards the flag. Animation changes and
 * the water film are passed on to the components held by reference.
 */
#include "frame/camera/BF_Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

namespace BaseFrame {

namespace {

constexpr eng::Vector3 kFlagPosition{0, -6, 30};

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void BF_Camera::SetFlag() {
  // An existing flag is reused and only put back at its starting position.
  if (!_flagObject) _flagObject = eng::GameObject::Create("CAM_FLAG");
  _flagObject->transform()->SetPosition(kFlagPosition);
}

void BF_Camera::DestroyFlag() {
  if (eng::GameObject* flag = _flagObject.get()) eng::Destroy(flag);
}

void BF_Camera::SetCamLookAt(bool isBigChance, eng::Vector3 fishPosition, float fishMoveSpeed) {
  eng::GameObject* flagObject = _flagObject.get();
  if (!flagObject) return;
  eng::Transform& flag = *flagObject->transform();
  FollowFish(flag, fishPosition, fishMoveSpeed);
  if (isBigChance) {
    transform()->LookAt(fishPosition);
    return;
  }
  // Turn about the vertical axis only.
  eng::Quaternion look = eng::Quaternion::LookRotation(flag.position() - transform()->position());
  // Keeping only y and w of the rotation and scaling them back to unit length leaves the turn
  // about the vertical axis, so the camera does not tilt. With both at zero there is no such turn,
  // and the rotation stays as it was.
  const float length = std::sqrt(look.y * look.y + look.w * look.w);
  if (length <= 0) return;
  transform()->SetRotation({0, look.y / length, 0, look.w / length});
}

void BF_Camera::FollowFish(eng::Transform& flag, eng::Vector3 fishPosition, float fishMoveSpeed) {
  const eng::Vector3 offset = fishPosition - flag.position();
  // The flag rests only while both offsets are inside the zone: x 0.5 and z 2 leave it still, but
  // x 0.5 and z 4 move it along both axes.
  if (std::fabs(offset.x) < kFollowDeadZoneX && std::fabs(offset.z) < kFollowDeadZoneZ) return;
  const float dt = eng::Time::deltaTime();
  const eng::Vector3 step = flag.rotation() * eng::Vector3{offset.x, 0, offset.z};
  // The blend factor is the frame time itself, so the speed stays near 1: with fishMoveSpeed 5 and
  // a frame of 0.02 s it is 1.08, and the flag covers about 2% of the offset.
  flag.SetPosition(flag.position() + step * Lerp(1.0f, fishMoveSpeed, dt) * dt);
}

SmartAnimatorState BF_Camera::ChangeAnimation(CameraAnimationState state, bool isCrossFade) {
  SmartAnimator* animator = _smartAnimator.get();
  if (!animator) throw std::logic_error("BF_Camera has no SmartAnimator to change the animation of");
  // Asking for the current state again does not restart it. The field starts as Management, so a
  // first request for that state plays nothing and only returns the handle.
  if (state != _curAnimationState) {
    _curAnimationState = state;
    if (isCrossFade) {
      animator->CrossFade(state, kCrossFadeDuration);
    } else {
      animator->Play(state);
    }
  }
  return animator->CreateSmartAnimatorState(state);
}

void BF_Camera::PlayWaterDropEffect() {
  if (WaterSplashOnCamera* splash = waterDropEffect.get()) splash->ActiveSplash();
}

void BF_Camera::StopWaterDropEffect() {
  if (WaterSplashOnCamera* splash = waterDropEffect.get()) splash->DestroySplash();
}

}  // namespace BaseFrame
