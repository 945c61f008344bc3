#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "frame/navigation/FlowNavigationUiEntity.h"
#include "frame/views/ViewControllerEffector.h"
#include "frame/views/WaitForTask.h"

namespace BaseFrame {

// Base of every page and popup: visibility with an optional show and hide effect, and a wait
// object that holds from Show until the hide effect has ended. Hiding neither deactivates nor pops.
class ViewController : public FlowNavigationUiEntity {
 public:
  // Hides; concrete views pop themselves from the navigator first.
  void OnBackKey() override { Hide(); }
  virtual void Show();
  virtual void Hide();
  void SetVisible(bool isVisible) { isVisible ? Show() : Hide(); }

  const std::shared_ptr<WaitForTask>& WaitFor() const { return _waitForTask; }
  bool IsVisible = false;

 protected:
  // Derived views call this first from their own Awake.
  void Awake() override;

 private:
  ViewControllerEffector* Effector();

  std::shared_ptr<WaitForTask> _waitForTask = std::make_shared<WaitForTask>();
  eng::Ref<ViewControllerEffector> _effector;
};

}  // namespace BaseFrame
