#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace BaseFrame {

// The landed-fish effect of the match result page.
class SuccessEffect : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> Effect;

  void OnSuccessEffect(bool on) {
    if (Effect) Effect->SetActive(on);
  }
};

}  // namespace BaseFrame
