#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace BaseFrame {

// A floating damage number from the Effect pool; its tweens play it and hand it back.
class DamageText : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> _text;
  eng::Ref<eng::CanvasGroup> _canvasGroup;

  void SetDamage(int damage);
  // The tween animation's completion callback.
  void OnTweenComplete();

 protected:
  void Awake() override;

 private:
  std::vector<eng::Ref<eng::TweenAnimation>> _tweenAnimations;
};

}  // namespace BaseFrame
