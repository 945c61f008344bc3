#include "frame/views/ViewControllerEffector.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace BaseFrame {

void ViewControllerEffector::Awake() {
  _canvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
  if (!_canvasGroup) return;
  _canvasGroup->alpha = 0;
  _canvasGroup->blocksRaycasts = false;
}

// A canvas group added after the effector is found on first use.
eng::CanvasGroup* ViewControllerEffector::Group() {
  if (!_canvasGroup) _canvasGroup = gameObject()->GetComponent<eng::CanvasGroup>();
  return _canvasGroup.get();
}

void ViewControllerEffector::Show(std::function<void()> callback) {
  eng::CanvasGroup* group = Group();
  if (!group) {
    if (callback) callback();
    return;
  }
  if (_isEnableFade) {
    group->alpha = 0;
    // A hide fade still running would fight the show; it is dropped without its callback.
    eng::Tween::Kill(group);
    eng::Ref<ViewControllerEffector> self = this;
    eng::Tween::Fade(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1, _duration)
        .SetUnscaled()
        .OnComplete([self, callback] {
          if (self) self->Shown(callback);
        });
  } else {
    // Without a fade the view is shown at once, and regains touches and calls back like the fade.
    group->alpha = 1;
    Shown(callback);
  }
  if (_isEnablePop) Pop(true);
}

void ViewControllerEffector::Shown(const std::function<void()>& callback) {
  if (eng::CanvasGroup* group = Group(); group && _raycastTarget) group->blocksRaycasts = true;
  if (callback) callback();
}

void ViewControllerEffector::Hide(std::function<void()> callback) {
  eng::CanvasGroup* group = Group();
  if (!group) {
    if (callback) callback();
    return;
  }
  group->blocksRaycasts = false;
  if (_isEnableFade) {
    eng::Tween::Kill(group);
    eng::Tween::Fade(
        group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0, _duration)
        .OnComplete([callback] {
          if (callback) callback();
        });
  } else {
    group->alpha = 0;
    if (callback) callback();
  }
  if (_isEnablePop) Pop(false);
}

void ViewControllerEffector::Pop(bool showing) {
  eng::Transform* t = transform();
  t->SetLocalScale({1, 1, 1});
  eng::Tween::Kill(t);
  eng::TweenHandle punch = eng::Tween::PunchScale(t, {_popScale, _popScale, 1}, _duration, 1, 1);
  punch.SetEase(eng::Ease::OutQuad);
  if (showing) punch.SetUnscaled();
}

}  // namespace BaseFrame
