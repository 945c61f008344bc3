#pragma once
#include "frame/views/ViewController.h"

// The guided cast's dialogue. Its operations suit the dialogue's controls and animation events;
// while it fades in the game stands still.
class TutorialViewController : public BaseFrame::ViewController {
 public:
  void OpenDialog() { Show(); }
  void CloseDialog() { Hide(); }
  void SetFadeInScale();
  void SetFadeOutScale();
};
