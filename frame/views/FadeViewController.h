#pragma once
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/util/ComponentSingleton.h"

namespace BaseFrame {

// The full-screen fade over everything, on scaled game time.
class FadeViewController : public ComponentSingleton<FadeViewController> {
 public:
  // From black to clear; the screen takes touches again once it is clear.
  void FadeIn(float duration);
  // From clear to black; touches are held off from the start.
  void FadeOut(float duration);
  bool IsFadeInState() const { return _canvasGroup && _canvasGroup->alpha == 0; }
  bool IsFadeOutState() const { return _canvasGroup && _canvasGroup->alpha == 1; }

 protected:
  void Awake() override;

 private:
  eng::CanvasGroup* Group();
  eng::TweenHandle FadeTo(float alpha, float duration);

  eng::Ref<eng::CanvasGroup> _canvasGroup;
};

}  // namespace BaseFrame
