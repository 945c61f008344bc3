/*
 * Builds the full settings screen in code and stores its working parts in the controller's fields.
 * Register files Build under the controller's template name; Build lays an overlay and a tall
 * panel, adds the controller, and passes both to one builder per section. Siblings made later are
 * drawn over earlier ones, so the order of the calls matters: covers follow their switches, and
 * the language list comes after everything it unfolds across. The unit sliders take their
 * positions from the controller's own constants, so the layout and the moving background agree.
 */
#include "lobby/SettingScreenLayout.h"

#include <string>

#include "data/define/Define.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/SettingViewController.h"

using eng::GameObject;
using eng::Transform;
namespace K = UiKit;

namespace {

const eng::Color kPanelText = K::Hex("#3a2a18");
const eng::Color kOnColour = K::Hex("#4fb0f0");
const eng::Color kTrackColour = K::Hex("#d8ccb4");
constexpr float kCaptionWidth = 300;
// Centre of the caption column: with a width of 300 it runs from -280 to 20.
constexpr float kCaptionX = -130;
constexpr float kControlX = 150;
constexpr float kListCellWidth = 270;
constexpr float kListCellHeight = 72;

std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

void Caption(Transform* panel, const char* name, const std::string& text, float y) {
  K::Label(name, panel, text, {kCaptionX, y}, {kCaptionWidth, 80}, LobbyWidgets::FittingFontSize(text, kCaptionWidth, 32),
           kPanelText, eng::TextAnchor::MiddleLeft);
}

// A switch: the grey track takes the touch, the green one over it shows only while on.
eng::Toggle* Switch(Transform* panel, const char* name, float y) {
  // The toggle sits on the track's object, so the track must be a touch target for the switch to
  // react.
  eng::Image* track = K::Picture(name, panel, "toggle_off", {kControlX, y}, {128, 64});
  track->raycastTarget = true;
  auto* toggle = track->gameObject()->AddComponent<eng::Toggle>();
  toggle->graphic = K::Picture("On", track->gameObject()->transform(), "toggle_on", {0, 0}, {128, 64});
  return toggle;
}

// What covers a switch the device cannot use.
eng::Ref<GameObject> CannotUse(Transform* panel, const char* name, float y) {
  // Larger than the 128 by 64 switch, so it overhangs by 21 at each side and 4 above and below. It
  // has to be made after the switch to lie over it, and it starts hidden.
  GameObject* cover = K::Picture(name, panel, "overlay", {kControlX, y}, {170, 72})->gameObject();
  cover->SetActive(false);
  return cover;
}

// The parts of one unit row, handed back together so that the caller can put them into the length
// or the weight fields.
struct UnitSlider {
  eng::Ref<eng::Button> button;
  eng::Ref<GameObject> background;
  eng::Ref<eng::Text> first;
  eng::Ref<eng::Text> second;
};

// Two unit names over a track; the blue background slides under the chosen one. The controller
// places the background at -231.5 or -85.5 on the holder, so the holder sits right of the middle.
UnitSlider Units(Transform* panel, const char* name, const char* first, const char* second, float y) {
  constexpr float kFirstX = SettingViewController::kCmBackgroundX;
  constexpr float kSecondX = SettingViewController::kYdBackgroundX;
  constexpr float kRowY = SettingViewController::kUnitBackgroundY;
  // The middle is (-231.5 - 85.5) / 2 = -158.5, so the holder goes to 150 + 158.5 = 308.5. The
  // track, placed at the middle, then lands on 150 like the switches, and the two names on 77 and
  // 223. Subtracting kRowY from the holder's y cancels the same offset in the children.
  const float middle = (kFirstX + kSecondX) / 2;
  Transform* holder = K::Node(name, panel, {kControlX - middle, y - kRowY}, {0, 0})->transform();
  UnitSlider slider;
  // One button spans both names, so a tap on either half is the same click and the button alone
  // does not tell which unit was touched.
  eng::Button* track = K::TextButton("Track", holder, "white", "", {middle, kRowY}, {292, 64});
  track->gameObject()->GetComponent<eng::Image>()->color = kTrackColour;
  slider.button = track;
  // Made between the track and the names, so it hides the track but not the text. It starts under
  // the first name; at 140 wide it leaves 3 of the 292 wide track free at the outer end.
  slider.background = K::Picture("Background", holder, "white", {kFirstX, kRowY}, {140, 56}, kOnColour)->gameObject();
  slider.first = K::Label("First", holder, first, {kFirstX, kRowY}, {140, 56}, 30);
  slider.second = K::Label("Second", holder, second, {kSecondX, kRowY}, {140, 56}, 30);
  return slider;
}

// A face with a label that fits its width on one line.
eng::Button* FittedButton(const char* name, Transform* panel, const char* sprite, const std::string& text,
                          eng::Vector2 at, eng::Vector2 size) {
  eng::Button* button = K::TextButton(name, panel, sprite, "", at, size);
  eng::Text* label = button->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>();
  label->text = text;
  // Leaves 20 free on each side: a 260 wide button fits its text into 220.
  label->fontSize = K::OneLineFontSize(text, size.x - 40, 32, 16);
  return button;
}

// The whole row is the button that opens and closes the list.
void BuildLanguage(SettingViewController& screen, Transform* panel, float y) {
  eng::Button* button = FittedButton("LanguageButton", panel, "button", Common("Common_Title_Language_M"), {0, y}, {560, 72});
  screen._languageButton = button;
  Transform* face = button->gameObject()->transform();
  screen._languageOpenArrow = K::Picture("OpenArrow", face, "arrow_down", {240, 0}, {30, 26})->gameObject();
  screen._languageCloseArrow = K::Picture("CloseArrow", face, "arrow_up", {240, 0}, {30, 26})->gameObject();
  // The list starts folded, so only the arrow for opening it is visible.
  screen._languageCloseArrow->SetActive(false);
}

// Built last so that the open list lies over the rows below the language button.
void BuildLanguageList(SettingViewController& screen, Transform* panel, float y) {
  // Four rows of 72 plus a margin of 20 above and below give 328. With two cells to a row that is
  // room for eight languages; a ninth would be centred at -180, past the bottom edge at -164, so
  // more languages need a taller list.
  const float height = 4 * kListCellHeight + 40;
  GameObject* list = K::Picture("LanguageList", panel, "panel", {0, y}, {2 * kListCellWidth + 40, height})->gameObject();
  // Unfolds downward from its top edge.
  eng::RectTransform* rect = K::Rect(list);
  // With the pivot on the top edge, the y of 300 passed by Build is where the list begins, 4 below
  // the language button's lower edge (340 - 36 = 304).
  rect->pivot = {0.5f, 1};
  // Folded by a zero height scale, not by deactivating: the object stays active while nothing of
  // it can be seen.
  list->transform()->SetLocalScale({1, 0, 1});
  screen._languageListPanel = list;
  for (std::size_t i = 0; i < SettingViewController::kListedLanguages; ++i) {
    // Even indices go left and odd ones right, at -140 and 140. The row is i / 2 in whole numbers,
    // so cells 0 and 1 share the height 164 - 20 - 36 = 108, and cells 2 and 3 sit 72 lower at 36.
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (kListCellWidth / 2 + 5);
    // Children sit around the list's middle, whatever its pivot.
    const float cellY = height / 2 - 20 - kListCellHeight / 2 - static_cast<float>(i / 2) * kListCellHeight;
    const std::string name = "Language" + std::to_string(i);
    eng::Button* button = K::TextButton(name.c_str(), list->transform(), "button_plain", "", {x, cellY},
                                        {kListCellWidth - 10, kListCellHeight - 8});
    // Grows in step with the name list below, so one index means the same language slot in both.
    screen._languageButtonList.push_back(button);
    eng::Text* label = button->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>();
    label->color = kPanelText;
    label->fontSize = 28;
    screen._languageNameTextList.push_back(label);
  }
}

// Rows are 100 apart, and each caption shares its y with its control. Sound has no cover;
// vibration and push each get one straight after their switch.
void BuildSwitches(SettingViewController& screen, Transform* panel) {
  Caption(panel, "SoundCaption", Common("Common_Title_Sound_M"), 230);
  screen._soundToggle = Switch(panel, "SoundToggle", 230);
  Caption(panel, "VibrationCaption", Common("Common_Title_Vibration_M"), 130);
  screen._vibrationToggle = Switch(panel, "VibrationToggle", 130);
  screen._vibrationCannotUseIt = CannotUse(panel, "VibrationCannotUseIt", 130);
  Caption(panel, "PushCaption", Common("Common_Title_Push_M"), 30);
  screen._pushToggleButton = Switch(panel, "PushToggle", 30);
  screen._pushCannotUseIt = CannotUse(panel, "PushCannotUseIt", 30);
}

// The first name is always the left one, so cm and kg are the sides the backgrounds start on.
void BuildUnits(SettingViewController& screen, Transform* panel) {
  Caption(panel, "LengthCaption", Common("Common_Title_Length_Unit_M"), -70);
  const UnitSlider length = Units(panel, "LengthUnit", "cm", "ft", -70);
  screen._lengthUnitButton = length.button;
  screen._lengthUnitBackground = length.background;
  screen._cmUnitText = length.first;
  screen._ftUnitText = length.second;
  Caption(panel, "WeightCaption", Common("Common_Title_Weight_Unit_M"), -170);
  const UnitSlider weight = Units(panel, "WeightUnit", "kg", "lbs", -170);
  screen._weightUnitButton = weight.button;
  screen._weightUnitBackground = weight.background;
  screen._kgUnitText = weight.first;
  screen._lbsUnitText = weight.second;
}

void BuildFoot(SettingViewController& screen, Transform* panel) {
  screen._facebookButton = FittedButton("FacebookButton", panel, "button", Common("Common_Title_Community_M"), {-150, -290}, {260, 80});
  screen._customerSupportButton =
      FittedButton("CustomerSupportButton", panel, "button", Common("Common_Title_CustomerSupport_L"), {150, -290}, {260, 80});
  // This label and the version below start empty; the controller holds their references for the
  // text.
  screen._userIdText = K::Label("UserId", panel, "", {0, -375}, {560, 44}, 26, kPanelText);
  screen._version = K::Label("Version", panel, "", {0, -415}, {560, 40}, 24, kPanelText);
  screen._closeButton = K::TextButton("CloseButton", panel, "button_confirm", Common("Common_Btn_Close"), {0, -490}, {260, 84});
}

}  // namespace

void SettingScreenLayout::Register() {
  // The check makes it harmless to call Register more than once.
  if (!eng::Templates::Has(SettingViewController::kTemplateName))
    eng::Templates::Register(SettingViewController::kTemplateName, &Build);
}

GameObject* SettingScreenLayout::Build(Transform* parent) {
  GameObject* root = K::Stretched(SettingViewController::kTemplateName, parent);
  // No show effect: nothing shows this screen, it is seen as soon as it comes out of the pool.
  root->AddComponent<eng::CanvasGroup>();
  K::Picture("Overlay", root->transform(), "overlay", {0, 0}, {K::kCanvasWidth, K::kCanvasHeight})->raycastTarget = true;
  Transform* panel = K::Picture("Panel", root->transform(), "panel_tall", {0, 0}, {660, 1120})->gameObject()->transform();
  const std::string title = Common("Common_Title_Setting_L");
  K::Label("TitleTxt", panel, title, {0, 480}, {560, 72}, K::OneLineFontSize(title, 560, 48, 28), kPanelText);
  // The controller must exist before the section builders run, since they write straight into its
  // fields.
  auto* screen = root->AddComponent<SettingViewController>();
  constexpr float kLanguageY = 340;
  BuildLanguage(*screen, panel, kLanguageY);
  BuildSwitches(*screen, panel);
  BuildUnits(*screen, panel);
  BuildFoot(*screen, panel);
  // Dropped 40 from the button's centre, which brings the list's top edge just under the button.
  BuildLanguageList(*screen, panel, kLanguageY - 40);
  return root;
}
