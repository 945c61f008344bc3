/*
 * Shows or hides the view's children together with the view itself, and on each showing resets the
 * in-game page when one can be resolved.
 */
#include "fishing/ReadyHintViewController.h"

#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "fishing/ViewChildren.h"

void ReadyHintViewController::Show() {
  ViewChildren::SetActive(*this, true);
  ViewController::Show();
  if (InGameViewController* page = InGameSceneController::Resolve<InGameViewController>()) page->ResetGame();
}

void ReadyHintViewController::Hide() {
  ViewController::Hide();
  ViewChildren::SetActive(*this, false);
}
