#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/world/Camera.h"
#include "frame/anim/SmartAnimator.h"
#include "frame/anim/SmartAnimatorState.h"
#include "frame/camera/CameraAnimationState.h"
#include "frame/camera/WaterSplashOnCamera.h"
#include "frame/util/ComponentSingleton.h"

namespace BaseFrame {

// The fishing camera's director: named camera animations, a follow point that trails the fish,
// and the water film over the image.
class BF_Camera : public ComponentSingleton<BF_Camera> {
 public:
  static constexpr float kCrossFadeDuration = 0.15f;  // normalised time
  static constexpr float kFollowDeadZoneX = 1.0f;
  static constexpr float kFollowDeadZoneZ = 3.0f;

  eng::Ref<SmartAnimator> _smartAnimator;
  eng::Ref<eng::Camera> mainCam;
  eng::Ref<WaterSplashOnCamera> waterDropEffect;
  eng::Ref<eng::GameObject> _flagObject;
  CameraAnimationState _curAnimationState = CameraAnimationState::Management;

  void SetFlag();
  void DestroyFlag();
  // Once a frame while fighting: drags the follow point after the fish and turns the camera.
  void SetCamLookAt(bool isBigChance, eng::Vector3 fishPosition, float fishMoveSpeed);
  // Plays or cross-fades to a state other than the current one; always the state's handle.
  SmartAnimatorState ChangeAnimation(CameraAnimationState state, bool isCrossFade);
  void PlayWaterDropEffect();
  void StopWaterDropEffect();
  SmartAnimator* smartAnimator() const { return _smartAnimator.get(); }

 private:
  void FollowFish(eng::Transform& flag, eng::Vector3 fishPosition, float fishMoveSpeed);
};

}  // namespace BaseFrame
