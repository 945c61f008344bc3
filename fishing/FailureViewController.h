#pragma once
#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"

class InGameSceneController;
class InGameViewController;
class IFsmGetter;

// The failure view; the Failure state is registered but never entered, a lost fish shows on the
// fight view's fail card.
class FailureViewController : public BaseFrame::ViewController {
 public:
  void Construct();
  void OnClickRetry();
  void OnClickClose();
  void OnClickContinue();

  eng::Ref<InGameSceneController> _sceneController;
  eng::Ref<InGameViewController> _mainVc;  // set by the page that holds the view
  IFsmGetter* _fsmGetter = nullptr;
};
