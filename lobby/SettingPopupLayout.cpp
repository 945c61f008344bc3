/*
 * Builds the settings popup as a tree of nodes and fills the controller's references on the way.
 * Register files Build under the template name; Build adds the controller to the root, sets its
 * colours and lets the row and foot builders store the parts in its fields. No click is bound
 * here: the controller's Start does that through these references, and its Show marks the current
 * choices. A button whose reference is still empty when Start runs gets no action.
 */
#include "lobby/SettingPopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/SettingPopupViewController.h"

using eng::GameObject;
using eng::Transform;
namespace K = UiKit;

namespace {

const eng::Color kPanelText = K::Hex("#3a2a18");
constexpr float kChoiceWidth = 150;
constexpr float kRowLabelWidth = 250;

std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

// One switch button: a plain face the controller colours, and its label.
void Choice(Transform* row, const char* name, const std::string& text, float x, eng::Ref<eng::Button>& button,
            eng::Ref<eng::Image>& image, eng::Ref<eng::Text>& label) {
  // Made with an empty label, then filled below once the size for the text is known. The child is
  // looked up by the name Label and used directly, so that name has to match the one the kit gives
  // it.
  eng::Button* made = K::TextButton(name, row, "button_plain", "", {x, 0}, {kChoiceWidth, 88});
  button = made;
  image = made->gameObject()->GetComponent<eng::Image>();
  eng::Text* caption = made->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>();
  caption->text = text;
  // Fits the text into 130 of the button's 150, which keeps 10 free on each side.
  caption->fontSize = K::OneLineFontSize(text, kChoiceWidth - 20, 32, 18);
  label = caption;
}

// The caption covers -290 to -40 of the 600 wide row (-165 ± 125). That leaves room for choices
// centred at 65 and 225, which cover -10 to 140 and 150 to 300.
Transform* Row(Transform* panel, const char* name, const std::string& caption, float y) {
  Transform* row = K::Node(name, panel, {0, y}, {600, 96})->transform();
  K::Label("Caption", row, caption, {-165, 0}, {kRowLabelWidth, 88}, LobbyWidgets::FittingFontSize(caption, kRowLabelWidth, 32),
           kPanelText, eng::TextAnchor::MiddleLeft);
  return row;
}

// Each choice fills its own button, face and label fields. The controller's Mark colours by these,
// so a mixed-up set would highlight the wrong side.
void BuildRows(SettingPopupViewController& popup, Transform* panel) {
  const std::string on = Common("Common_Btn_On");
  const std::string off = Common("Common_Btn_Off");
  Transform* sound = Row(panel, "SoundRow", Common("Common_Title_Sound_M"), 210);
  Choice(sound, "SoundOnBtn", on, 65, popup._soundOnBtn, popup._soundOnImg, popup._soundOnTxt);
  Choice(sound, "SoundOffBtn", off, 225, popup._soundOffBtn, popup._soundOffImg, popup._soundOffTxt);
  Transform* vibration = Row(panel, "VibrationRow", Common("Common_Title_Vibration_M"), 90);
  Choice(vibration, "VibrationOnBtn", on, 65, popup._vibrationOnBtn, popup._vibrationOnImg, popup._vibrationOnTxt);
  Choice(vibration, "VibrationOffBtn", off, 225, popup._vibrationOffBtn, popup._vibrationOffImg,
         popup._vibrationOffTxt);
  Transform* unit = Row(panel, "UnitRow", Common("Common_Title_Length_Unit_M"), -30);
  Choice(unit, "UnitCmBtn", "cm", 65, popup._unitCmBtn, popup._unitCmImg, popup._unitCmTxt);
  Choice(unit, "UnitFtBtn", "ft", 225, popup._unitFtBtn, popup._unitFtImg, popup._unitFtTxt);
}

void BuildFoot(SettingPopupViewController& popup, Transform* panel) {
  GameObject* gdpr = K::Node("Gdpr", panel, {0, -160}, {600, 96});
  // The holder is stored apart from its button because the controller's Show switches this whole
  // block on or off.
  popup._gdpr = gdpr;
  const std::string privacy = Common("Common_Title_Privacy_M");
  eng::Button* privacyBtn = K::TextButton("GdprBtn", gdpr->transform(), "button", "", {0, 0}, {460, 88});
  eng::Text* label = privacyBtn->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>();
  label->text = privacy;
  label->fontSize = K::OneLineFontSize(privacy, 430, 34, 18);
  popup._gdprBtn = privacyBtn;
  popup._okBtn = K::TextButton("OkBtn", panel, "button_confirm", Common("Common_Btn_OK"), {0, -300}, {260, 88});
}

}  // namespace

void SettingPopupLayout::Register() {
  // A repeated call keeps the first registration.
  if (!eng::Templates::Has(kTemplateName)) eng::Templates::Register(kTemplateName, &Build);
}

GameObject* SettingPopupLayout::Build(Transform* parent) {
  GameObject* screen = K::Stretched(kTemplateName, parent);
  screen->AddComponent<eng::CanvasGroup>();
  screen->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* popup = screen->AddComponent<SettingPopupViewController>();
  // The chosen label's colour is not set here; it keeps the controller's white default.
  popup->_onColor = K::Hex("#4fb0f0");
  popup->_offColor = K::Hex("#ece4d2");
  popup->_offTextColor = K::Hex("#9a8a74");
  // The overlay takes every touch the panel does not, so the game behind stays still.
  K::Picture("Overlay", screen->transform(), "overlay", {0, 0}, {K::kCanvasWidth, K::kCanvasHeight})->raycastTarget = true;
  Transform* panel = K::Picture("Panel", screen->transform(), "panel", {0, 20}, {640, 800})->gameObject()->transform();
  const std::string title = Common("Common_Title_Setting_L");
  K::Label("TitleTxt", panel, title, {0, 330}, {560, 72}, K::OneLineFontSize(title, 560, 48, 28), kPanelText);
  BuildRows(*popup, panel);
  BuildFoot(*popup, panel);
  return screen;
}
