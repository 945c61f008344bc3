/*
 * Builds the pause page: a full-screen overlay, a title and two buttons, with the controller on
 * the screen object itself. Register puts Build under the controller's template name. Build links
 * each button straight to a controller method, so PauseViewController adds no listeners of its
 * own.
 */
#include "lobby/PauseLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "lobby/PauseViewController.h"

using eng::GameObject;
using eng::Transform;
namespace K = UiKit;

void PauseLayout::Register() {
  if (!eng::Templates::Has(PauseViewController::kTemplateName))
    eng::Templates::Register(PauseViewController::kTemplateName, &Build);
}

GameObject* PauseLayout::Build(Transform* parent) {
  BaseFrame::BF_Localization& texts = BaseFrame::BF_Localization::Instance();
  GameObject* screen = K::Stretched(PauseViewController::kTemplateName, parent);
  screen->AddComponent<eng::CanvasGroup>();
  screen->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* page = screen->AddComponent<PauseViewController>();
  // Takes the touches, so that the game under the page cannot be tapped while it is paused.
  K::Picture("Overlay", screen->transform(), "overlay", {0, 0}, {K::kCanvasWidth, K::kCanvasHeight})->raycastTarget = true;
  const std::string title = texts.GetTextCommon("Common_Title_Pause_L");
  K::Label("Title", screen->transform(), title, {0, 180}, {600, 80}, K::OneLineFontSize(title, 600, 56, 32));
  eng::Button* play =
      K::TextButton("PlayBtn", screen->transform(), "button_confirm", texts.GetTextCommon("Common_Btn_Play"), {0, 20}, {320, 96});
  // The lambda holds a bare pointer, which works because the button and the controller belong to
  // the same screen.
  play->onClick.AddListener([page] { page->OnClickPlay(); });
  eng::Button* giveUp =
      K::TextButton("GiveUpBtn", screen->transform(), "button_warning", texts.GetText("Ingame_GiveUp", BaseFrame::eTextCategory::Ingame),
                    {0, -110}, {320, 96});
  giveUp->onClick.AddListener([page] { page->OnClickGiveUp(); });
  return screen;
}
