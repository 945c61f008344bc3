/*
 * Builds the common popup's object tree and offers it as the template "Popup_Ui". Build puts the
 * controller on the screen object first, since the helpers store their labels and roots in its
 * widgets and bind the buttons to its methods. The touch layer comes next, then the panel with its
 * reward line, buttons and item parts, and last the character. Apart from the multiplayer button's
 * caption, texts start empty and are written by the controller's Present.
 */
#include "lobby/PopupUiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/ViewControllerEffector.h"
#include "frame/views/UiKit.h"
#include "lobby/PopupItemLayout.h"
#include "lobby/PopupUiViewController.h"
#include "platform/Moregame_ui.h"
#include "lobby/TutorialCharacterLayout.h"

using eng::GameObject;
using eng::Transform;
namespace K = UiKit;

namespace {

const eng::Color kPanelText = UiKit::Hex("#3a2a18");

// Stretches a full-screen button over the parent. What a tap does depends on the controller's
// current touch action; a question clears it, so a tap beside the panel then has no effect.
void BuildTouchLayer(PopupUiViewController& popup, Transform* root) {
  GameObject* layer = K::Stretched("BaseTouchBtn", root);
  auto* shade = layer->AddComponent<eng::Image>();
  shade->SetSprite(eng::Graphics::GetSprite("overlay"));
  layer->AddComponent<eng::Button>()->onClick.AddListener([&popup] { popup.OnTouchButton(); });
  popup.widgets.baseTouchText = K::Label("BaseTouchText", layer->transform(), "", {0, -300}, {600, 50}, 28);
}

void BuildRewardLine(PopupUiViewController& popup, Transform* panel) {
  // This position is for a message without buttons; Present moves the line up when OK and cancel
  // are shown with it.
  GameObject* reward = K::Node("RewardRoot", panel, {0, -60}, {520, 80});
  popup.widgets.rewardRoot = reward;
  popup.widgets.rewardItemImg = K::Picture("RewardItemImg", reward->transform(), "coin", {-96, 0}, {64, 64});
  popup.widgets.rewardItemTxt = K::Label("RewardItemTxt", reward->transform(), "", {66, 0}, {220, 72}, 56,
                                         kPanelText, eng::TextAnchor::MiddleLeft);
  popup.widgets.rewardExpTxt = K::Label("RewardExpTxt", reward->transform(), "", {0, -52}, {400, 36}, 28,
                                        K::Hex("#2a78c8"));
}

// The buttons are 270 apart and 240 wide, leaving a 30-unit gap. Their own captions stay empty and
// separate labels are added, so that the controller has references to write the texts through.
void BuildButtonGroup(PopupUiViewController& popup, Transform* panel) {
  GameObject* group = K::Node("BtnGroupRoot", panel, {0, -120}, {560, 96});
  popup.widgets.btnGroupRoot = group;
  eng::Button* ok = K::TextButton("BtnGroupOkBtn", group->transform(), "button_confirm", "", {-135, 0}, {240, 88});
  ok->onClick.AddListener([&popup] { popup.OnOkButton(); });
  popup.widgets.btnGroupOkTxt = K::Label("BtnGroupOkTxt", ok->gameObject()->transform(), "", {0, 0}, {224, 80}, 36);
  eng::Button* cancel =
      K::TextButton("BtnGroupCancelBtn", group->transform(), "button_warning", "", {135, 0}, {240, 88});
  cancel->onClick.AddListener([&popup] { popup.OnCancelButton(); });
  popup.widgets.btnGroupCancelTxt =
      K::Label("BtnGroupCancelTxt", cancel->gameObject()->transform(), "", {0, 0}, {224, 80}, 36);
}

void BuildPanel(PopupUiViewController& popup, Transform* root) {
  // The controller moves and punches this node, so whatever hangs under it follows; the panel
  // picture is just its first child.
  GameObject* popupRoot = K::Node("Popup_Root", root, PopupUiViewController::kCommonPos, {620, 380});
  popup.widgets.noticeParent = popupRoot;
  Transform* panel = K::Picture("Panel", popupRoot->transform(), "panel", {0, 0}, {620, 380})->gameObject()->transform();
  popup.widgets.noticeTxt = K::Label("NoticeTxt", panel, "", {0, 60}, {540, 200}, 32, kPanelText);
  popup.widgets.noticeAdBuffTxt = K::Label("NoticeAdBuffTxt", panel, "", {0, -50}, {540, 44}, 28, K::Hex("#2e9a44"));
  BuildRewardLine(popup, panel);
  BuildButtonGroup(popup, panel);
  // The more-games, multiplayer and support buttons share y -250, below the panel's lower edge at
  // -190. They would overlap if shown together, so a mode should switch on one at most.
  eng::Button* moreGames = K::TextButton("MoreGameRootBtn", popupRoot->transform(), "button", "", {0, -250}, {320, 88});
  // MoreGameBtnAction looks this component up on the button; without it the tap does nothing.
  moreGames->gameObject()->AddComponent<Moregame_ui>();
  moreGames->onClick.AddListener([&popup] { popup.MoreGameBtnAction(); });
  popup.widgets.moreGameTxt = K::Label("MoreGameTxt", moreGames->gameObject()->transform(), "", {0, 0}, {300, 80}, 34);
  popup.widgets.moreGameRootBtn = moreGames->gameObject();
  // Read once while building, because the font size below is worked out from this very text.
  // Present does not touch this caption.
  const std::string enter = BaseFrame::BF_Localization::Instance().GetTextMutiplay("Multiplay_Enter");
  eng::Button* multiStart = K::TextButton("MultiStartBtn", popupRoot->transform(), "button_confirm", enter, {0, -250}, {420, 96});
  // The 380 width is 40 less than the button's 420, which keeps a long translation off the edges.
  if (auto* label = multiStart->gameObject()->GetComponentInChildren<eng::Text>()) label->fontSize = K::OneLineFontSize(enter, 380, 36, 20);
  multiStart->onClick.AddListener([&popup] { popup.MultiStartBtnAction(); });
  popup.widgets.multiStartBtn = multiStart->gameObject();
  GameObject* velmora = K::Node("VelmoraCsRoot", popupRoot->transform(), {0, -250}, {420, 96});
  eng::Button* helpDesk = K::TextButton("VelmoraMoveBtn", velmora->transform(), "button", "", {0, 0}, {420, 88});
  helpDesk->onClick.AddListener([&popup] { popup.VelmoraBtnMoveAction(); });
  popup.widgets.velmoraMoveTxt = K::Label("VelmoraMoveTxt", helpDesk->gameObject()->transform(), "", {0, 0}, {400, 80}, 34);
  popup.widgets.velmoraCsRoot = velmora;
  // Has to come after BuildButtonGroup, which sets the OK label that the video icon needs. The
  // screen root is passed as well, so the secret panel neither moves nor punches with Popup_Root.
  PopupItemLayout::Build(popup, popupRoot->transform(), root);
}

}  // namespace

void PopupUiLayout::Register() {
  // A repeated call keeps the first registration. The function itself is handed over, so no popup
  // is built at this point.
  if (!eng::Templates::Has(kTemplateName)) eng::Templates::Register(kTemplateName, &Build);
}

GameObject* PopupUiLayout::Build(Transform* parent) {
  GameObject* screen = K::Stretched(kTemplateName, parent);
  screen->AddComponent<eng::CanvasGroup>();
  screen->AddComponent<BaseFrame::ViewControllerEffector>();
  // The button listeners keep a reference to this component. It sits on the same screen object as
  // the buttons, so they share one lifetime.
  auto* popup = screen->AddComponent<PopupUiViewController>();
  BuildTouchLayer(*popup, screen->transform());
  BuildPanel(*popup, screen->transform());
  TutorialCharacterLayout::Build(*popup, screen->transform());
  return screen;
}
