#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/world/Camera.h"

namespace BaseFrame {

// Scales a backdrop so that it exactly fills the target camera's view at its distance, whatever
// the window's shape.
class AutoFitCameraSize : public eng::Behaviour {
 public:
  eng::Ref<eng::Camera> _target;

 protected:
  void Start() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit();
};

}  // namespace BaseFrame
