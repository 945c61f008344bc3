/*
 * Registers Build as the popup's template and makes its tree in code, storing the texts and
 * buttons directly in the SystemPopupViewController on the root. Title and explanation start
 * empty, since the controller fills them at each showing, but the button labels are read from the
 * localization when Build runs.
 */
#include "lobby/SystemPopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "lobby/SystemPopupViewController.h"

using eng::GameObject;
using eng::Transform;
namespace K = UiKit;

void SystemPopupLayout::Register() {
  // A repeated call leaves the template already registered under this name in place.
  if (!eng::Templates::Has(SystemPopupViewController::kTemplateName))
    eng::Templates::Register(SystemPopupViewController::kTemplateName, &Build);
}

GameObject* SystemPopupLayout::Build(Transform* parent) {
  BaseFrame::BF_Localization& texts = BaseFrame::BF_Localization::Instance();
  const eng::Color panelText = K::Hex("#3a2a18");
  GameObject* screen = K::Stretched(SystemPopupViewController::kTemplateName, parent);
  screen->AddComponent<eng::CanvasGroup>();
  screen->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* popup = screen->AddComponent<SystemPopupViewController>();
  // Takes the touches outside the panel, so the screen beneath cannot be tapped.
  K::Picture("Overlay", screen->transform(), "overlay", {0, 0}, {K::kCanvasWidth, K::kCanvasHeight})->raycastTarget = true;
  Transform* panel = K::Picture("Panel", screen->transform(), "panel", {0, 0}, {620, 460})->gameObject()->transform();
  popup->_title = K::Label("Title", panel, "", {0, 170}, {560, 64}, 40, panelText);
  popup->_explain = K::Label("Explain", panel, "", {0, 30}, {560, 200}, 30, panelText);
  // Both buttons start in the question layout, mirrored about the centre; the controller moves OK
  // for a notice.
  popup->_ok = K::TextButton("Ok", panel, "button_confirm", texts.GetTextCommon("Common_Btn_OK"), {-SystemPopupViewController::kButtonOffset, -150}, {240, 88});
  popup->_cancel =
      K::TextButton("Cancel", panel, "button_warning", texts.GetTextCommon("Common_Btn_Cancel"), {SystemPopupViewController::kButtonOffset, -150}, {240, 88});
  return screen;
}
