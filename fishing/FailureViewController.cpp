/*
 * Handles the failure view's buttons: retry and close both reset the in-game page, retry then
 * calls RetryGame on it, and continue only saves the player's local data.
 */
#include "fishing/FailureViewController.h"

#include "data/DataManager.h"
#include "fishing/IFsmGetter.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "frame/app/BF_App.h"

void FailureViewController::Construct() {
  _fsmGetter = BaseFrame::BF_App::Ioc().GetInstance<IFsmGetter>().get();
  _sceneController = InGameSceneController::Resolve<InGameSceneController>();
}

void FailureViewController::OnClickRetry() {
  Hide();
  // Without a page the view still hides, but nothing is reset or retried.
  if (InGameViewController* page = _mainVc.get()) {
    page->SetDefault();
    page->RetryGame();
  }
}

void FailureViewController::OnClickClose() {
  if (InGameViewController* page = _mainVc.get()) page->SetDefault();
  Hide();
}

void FailureViewController::OnClickContinue() { DataManager::Instance().SavePlayerLocalData(); }
