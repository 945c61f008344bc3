/*
 * Looks up the casting view's partners in Construct, then switches its objects between the opening
 * state of a cast, with gauge, pin and bar visible, and fully hidden.
 */
#include "fishing/CastingViewController.h"

#include "fishing/FightViewObjects.h"
#include "fishing/IFsmGetter.h"
#include "fishing/InGameSceneController.h"
#include "fishing/InGameViewController.h"
#include "fishing/ViewChildren.h"
#include "frame/app/BF_App.h"

void CastingViewController::Construct() {
  _sceneController = InGameSceneController::Resolve<InGameSceneController>();
  _mainVc = InGameSceneController::Resolve<InGameViewController>();
  _fsmGetter = BaseFrame::BF_App::Ioc().GetInstance<IFsmGetter>().get();
}

void CastingViewController::Show() {
  ViewChildren::SetActive(*this, true);
  ViewController::Show();
  // Has to follow the activation of the children above, which would otherwise leave the hook and
  // grade marks showing.
  for (const auto& shown : {_casting_TensionUI, _casting_Pin, _casting_Bar}) FightViewObjects::Show(shown, true);
  for (const auto& hidden : {_casting_Hook, _casting_Cool, _casting_Buff, _casting_Perfect})
    FightViewObjects::Show(hidden, false);
}

void CastingViewController::Hide() {
  ViewController::Hide();
  ViewChildren::SetActive(*this, false);
}
