#pragma once
#include "engine/core/Ref.h"
#include "frame/views/ViewController.h"

class InGameViewController;

// The pause page over the fishing page: game time stands still while it shows; play goes on,
// give up takes the cast back to Ready.
class PauseViewController : public BaseFrame::ViewController {
 public:
  static constexpr const char* kTemplateName = "Pause_Ui";

  void Show() override;
  void Hide() override;
  void OnClickPlay();
  void OnClickGiveUp();

  eng::Ref<InGameViewController> _mainVc;

 protected:
  void Awake() override;
};
