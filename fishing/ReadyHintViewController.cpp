#include "fishing/ReadyHintViewController.h"

#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"

void ReadyHintViewController::Show() {
  ViewController::Show();
  if (InGameViewController* page = InGameSceneController::Resolve<InGameViewController>()) page->ResetGame();
}
