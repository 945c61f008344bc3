#pragma once
#include "engine/core/Behaviour.h"
#include "frame/camera/PlatformScaler.h"

namespace BaseFrame {

// Gives the canvas scaler of its object the reference resolution of the platform.
class PlatformCanvasScaler : public eng::Behaviour {
 public:
  PlatformScaler _androidScaler;
  PlatformScaler _iPhoneScaler;
  PlatformScaler _gameRoomScaler;

  void SetIPhoneScaler() { Apply(_iPhoneScaler); }
  void SetGameroomScaler() { Apply(_gameRoomScaler); }

 protected:
  void Awake() override { Apply(_androidScaler); }

 private:
  void Apply(const PlatformScaler& setting);
};

}  // namespace BaseFrame
