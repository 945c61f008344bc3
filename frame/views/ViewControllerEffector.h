#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace BaseFrame {

// The show and hide effect of a view: a fade of its canvas group (the show fade on real time, the
// hide fade on scaled game time) and an optional pop of its scale. A view with an effector is
// invisible until shown.
class ViewControllerEffector : public eng::Behaviour {
 public:
  // The callback runs once the view is shown and takes touches again (when it is set).
  void Show(std::function<void()> callback);
  // The view stops taking touches at once; the callback runs once it is hidden.
  void Hide(std::function<void()> callback);
  bool IsInteractable() const { return _canvasGroup && _canvasGroup->interactable; }

  bool _isEnableFade = true;
  bool _isEnablePop = false;
  float _duration = 0.1f;      // seconds
  bool _raycastTarget = true;  // blocks touches once shown
  float _popScale = 0.1f;

 protected:
  void Awake() override;

 private:
  eng::CanvasGroup* Group();
  void Shown(const std::function<void()>& callback);
  void Pop(bool showing);

  eng::Ref<eng::CanvasGroup> _canvasGroup;
};

}  // namespace BaseFrame
