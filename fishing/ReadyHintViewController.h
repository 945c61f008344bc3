#pragma once
#include "frame/views/ViewController.h"

// The in-game page's view of the Ready state until the lobby draws its own ready page: the reel
// hint, and, as the lobby's ready view does when it is shown, the scene made ready for the next cast.
class ReadyHintViewController : public BaseFrame::ViewController {
 public:
  void Show() override;
  void Hide() override;
};
