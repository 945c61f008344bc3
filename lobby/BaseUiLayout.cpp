/*
 * Builds the top bar as a tree of nodes and hands the parts to BaseUIViewController through its
 * public fields. Register puts two builders under the template names that the controller declares,
 * so the bar and its new mark can be created by name. The information group and the menu button
 * are separate children of the screen, so the slide moves the group and leaves the button in
 * place. Texts start empty and are filled by the controller.
 */
#include "lobby/BaseUiLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/views/ViewControllerEffector.h"
#include "lobby/BaseUIViewController.h"
#include "frame/views/UiKit.h"

using eng::GameObject;
using eng::Transform;
using eng::Vector2;
namespace K = UiKit;

namespace {

constexpr float kBarHeight = 92;
const eng::Color kPillColour = UiKit::Hex("#0b3f66c0");

// Hangs a node from the top edge of its parent.
GameObject* TopNode(const char* name, Transform* parent, Vector2 at, Vector2 size) {
  GameObject* go = K::Node(name, parent, at, size);
  // Equal anchors at the top centre keep the given size whatever the parent measures. Negative y
  // values go down from the edge.
  K::Rect(go)->anchorMin = {0.5f, 1};
  K::Rect(go)->anchorMax = {0.5f, 1};
  return go;
}

// A dark rounded slot that takes touches.
eng::Button* Slot(const char* name, Transform* parent, Vector2 at, Vector2 size) {
  eng::Image* face = K::Picture(name, parent, "button_disabled", at, size, kPillColour);
  // The button needs a face that receives raycasts, so this is switched on explicitly.
  face->raycastTarget = true;
  return face->gameObject()->AddComponent<eng::Button>();
}

void BuildMenuButton(BaseUIViewController& bar, Transform* root) {
  GameObject* holder = TopNode("MenuBtnRoot", root, {-308, -60}, {88, 88});
  eng::Button* menu = K::TextButton("MenuBtn", holder->transform(), "button", "", {0, 0}, {88, 88});
  bar._menuBtn = menu;
  GameObject* bars = K::Node("IC_menu", menu->gameObject()->transform(), {0, 0}, {48, 40});
  // The bars lie at y 14, 0 and -14. Each is 7 high, which leaves gaps of 7 between them.
  for (int i = 0; i < 3; ++i) K::Picture("Bar", bars->transform(), "white", {0, 14.0f - 14 * i}, {44, 7});
  bar._menuBtnIcon = bars;
  eng::Image* arrow = K::Picture("IC_back", menu->gameObject()->transform(), "arrow_up", {-2, 0}, {44, 38});
  // A quarter turn anticlockwise makes the upward arrow point left.
  arrow->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, 90));
  // Starts hidden to match the controller's initial icon name, IC_menu. SetMenuIcon then keeps one
  // of the two icons shown.
  arrow->gameObject()->SetActive(false);
  bar._menuBtnBackIcon = arrow->gameObject();
}

void BuildLevel(BaseUIViewController& bar, Transform* group) {
  // The three slots share the group without touching: level covers x -265 to -85, needles -75 to
  // 105 and coins 113 to 283.
  eng::Button* level = Slot("LevelBtn", group, {-175, 0}, {180, 72});
  bar._levelBtn = level;
  Transform* slot = level->gameObject()->transform();
  K::Picture("LevelBadge", slot, "star", {-58, 0}, {68, 68});
  bar._levelTxt = K::Label("LevelTxt", slot, "", {-58, -2}, {64, 40}, 24, K::Hex("#3a2a18"));
  K::Picture("ExpTrack", slot, "white", {30, -14}, {100, 16}, K::Hex("#00000080"));
  // The gauge is 4 narrower than its track, leaving a border of 2 at each end. As a filled image
  // it grows from the left, so a fill of 0.25 shows 24 of its 96 units.
  eng::Image* gauge = K::Picture("LevelExpGaugeImg", slot, "white", {30, -14}, {96, 12}, K::Hex("#5cc86a"));
  gauge->type = eng::Image::Type::Filled;
  gauge->fillMethod = eng::Image::FillMethod::Horizontal;
  gauge->fillOrigin = eng::Image::kOriginLeft;
  bar._levelExpGaugeImg = gauge;
  bar._levelExpTxt = K::Label("LevelExpTxt", slot, "", {30, 14}, {100, 30}, 24);
}

void BuildNeedles(BaseUIViewController& bar, Transform* group) {
  eng::Button* needles = Slot("NeedleBtn", group, {15, 0}, {180, 72});
  bar._needleBtn = needles;
  Transform* slot = needles->gameObject()->transform();
  K::Picture("NeedleIcon", slot, "needle", {-66, 0}, {24, 60});
  bar._needleAmountTxt = K::Label("NeedleAmountTxt", slot, "", {14, 13}, {130, 34}, 28);
  bar._needleChargeTxt = K::Label("NeedleChargeTxt", slot, "", {14, -17}, {130, 28}, 22, K::Hex("#ffd84a"));
}

void BuildCoins(BaseUIViewController& bar, Transform* group) {
  eng::Button* coins = Slot("CoinBtn", group, {198, 0}, {170, 72});
  bar._coinBtn = coins;
  Transform* slot = coins->gameObject()->transform();
  bar._coinImg = K::Picture("CoinImg", slot, "coin", {-56, 0}, {52, 52});
  bar._coinAmountTxt = K::Label("CoinAmountTxt", slot, "", {20, 0}, {110, 40}, 28, eng::Color::white(),
                                eng::TextAnchor::MiddleRight);
}

}  // namespace

void BaseUiLayout::Register() {
  // A name that is already registered keeps its builder, so Register may be called again.
  if (!eng::Templates::Has(BaseUIViewController::kTemplateName))
    eng::Templates::Register(BaseUIViewController::kTemplateName, &Build);
  if (!eng::Templates::Has(BaseUIViewController::kNewMarkTemplate))
    eng::Templates::Register(BaseUIViewController::kNewMarkTemplate, &BuildNewMark);
}

GameObject* BaseUiLayout::Build(Transform* parent) {
  GameObject* screen = K::Stretched(BaseUIViewController::kTemplateName, parent);
  screen->AddComponent<eng::CanvasGroup>();
  screen->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* bar = screen->AddComponent<BaseUIViewController>();
  // The height of 92 and the y of -46 put the group's top on the screen edge. It is 640 wide on
  // the 720 canvas and moved right by 40, so it ends at the right edge and leaves room for the
  // menu button.
  GameObject* group = TopNode("InfoGroup", screen->transform(), {40, BaseUIViewController::kDownY},
                              {K::kCanvasWidth - 80, kBarHeight});
  bar->_infoGroup = group;
  BuildLevel(*bar, group->transform());
  BuildNeedles(*bar, group->transform());
  BuildCoins(*bar, group->transform());
  BuildMenuButton(*bar, screen->transform());
  return screen;
}

// Position zero is only a start; the controller's NewMark moves the mark once it hangs on its
// button.
GameObject* BaseUiLayout::BuildNewMark(Transform* parent) {
  GameObject* mark = K::Picture("NewMark", parent, "knob", {0, 0}, {30, 30}, K::Hex("#e8463a"))->gameObject();
  K::Label("N", mark->transform(), "N", {0, 0}, {30, 30}, 20);
  return mark;
}
