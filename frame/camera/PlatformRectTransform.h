#pragma once
#include "engine/core/Behaviour.h"
#include "frame/camera/PlatformInfo.h"

namespace BaseFrame {

// Gives the UI rectangle of its object the size of the platform.
class PlatformRectTransform : public eng::Behaviour {
 public:
  PlatformInfo _android;
  PlatformInfo _iPhone;
  PlatformInfo _gameRoom;

  void SetIPhone() { Apply(_iPhone); }
  void SetGameroom() { Apply(_gameRoom); }

 protected:
  void Awake() override { Apply(_android); }

 private:
  void Apply(const PlatformInfo& setting);
};

}  // namespace BaseFrame
