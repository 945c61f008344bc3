#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/world/Material.h"

namespace BaseFrame {

// Scrolls its renderer's main texture diagonally, slowly, for a drifting aurora.
class Aurora : public eng::Behaviour {
 public:
  static constexpr float kRate = 0.03f;          // per second
  static constexpr float kReversedRate = -0.07f;  // per second

  float offset = 0;
  bool reversed = false;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<eng::Material> aMaterial;
};

}  // namespace BaseFrame
