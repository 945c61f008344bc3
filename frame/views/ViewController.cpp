#include "frame/views/ViewController.h"

#include "engine/core/GameObject.h"

namespace BaseFrame {

void ViewController::Awake() { _effector = gameObject()->GetComponent<ViewControllerEffector>(); }

// Templates usually add the effector first; one added after the view is found on first use.
ViewControllerEffector* ViewController::Effector() {
  if (!_effector) _effector = gameObject()->GetComponent<ViewControllerEffector>();
  return _effector.get();
}

void ViewController::Show() {
  if (IsVisible) return;
  IsVisible = true;
  _waitForTask->SetWait();
  if (ViewControllerEffector* effector = Effector()) effector->Show({});
}

void ViewController::Hide() {
  if (!IsVisible) return;
  IsVisible = false;
  if (ViewControllerEffector* effector = Effector())
    effector->Hide([task = _waitForTask] { task->SetFinish(); });
  else
    _waitForTask->SetFinish();
}

}  // namespace BaseFrame
