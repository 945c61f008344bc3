/*
 * Fades a canvas group by tweening its alpha, where 0 is clear and 1 is black. FadeIn and FadeOut
 * jump to their starting alpha, then call FadeTo, which replaces a fade still running on the
 * group. The alpha is also the state that IsFadeInState and IsFadeOutState read.
 */
#include "frame/views/FadeViewController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace BaseFrame {

void FadeViewController::Awake() {
  ComponentSingleton::Awake();
  if (!IsRegisteredInstance()) return;
  if (eng::CanvasGroup* group = Group()) {
    group->alpha = 0;
    group->blocksRaycasts = false;
  }
}

// Made through Instance on a bare object, it brings its own group.
eng::CanvasGroup* FadeViewController::Group() {
  if (!_canvasGroup) {
    _canvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = gameObject()->AddComponent<eng::CanvasGroup>();
  }
  return _canvasGroup.get();
}

void FadeViewController::FadeIn(float duration) {
  eng::CanvasGroup* group = Group();
  group->alpha = 1;
  // The completion tests a Ref because the group may be destroyed before the fade ends.
  eng::Ref<eng::CanvasGroup> held = group;
  FadeTo(0, duration).OnComplete([held] {
    if (held) held->blocksRaycasts = false;
  });
}

void FadeViewController::FadeOut(float duration) {
  eng::CanvasGroup* group = Group();
  group->blocksRaycasts = true;
  // Resetting the alpha keeps IsFadeOutState from reading true from an earlier fade.
  group->alpha = 0;
  FadeTo(1, duration);
}

eng::TweenHandle FadeViewController::FadeTo(float alpha, float duration) {
  eng::CanvasGroup* group = Group();
  eng::Tween::Kill(group);
  return eng::Tween::Fade(
      group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration);
}

}  // namespace BaseFrame
