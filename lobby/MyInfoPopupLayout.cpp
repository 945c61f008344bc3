/*
 * Builds the my-info popup from two tables, one for stats and one for gear, whose rows name a
 * caption text and the controller labels to fill. Build creates the screen and its controller,
 * then walks the tables downwards with a running y, while Stat and Gear store each label they draw
 * through the pointers in the row. Captions get their text here, once per build; values start
 * empty and wait for MyInfoPopupViewController to write them. The back button is handed over
 * without a listener, which the controller's Start adds.
 */
#include "lobby/MyInfoPopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MyInfoPopupViewController.h"

using eng::GameObject;
using eng::Transform;
namespace K = UiKit;
using Label = eng::Ref<eng::Text> MyInfoPopupViewController::*;

namespace {

const eng::Color kPanelText = K::Hex("#3a2a18");
const eng::Color kValueText = K::Hex("#174f8a");
const eng::Color kBuffText = K::Hex("#2e9a44");
constexpr int kRowSize = 28;
constexpr float kRowHeight = 50;
constexpr float kCaptionWidth = 290;

// The labels are pointers to members, not labels, so the tables hold no state of any one popup:
// popup.*row.value picks the field in the popup being built.
struct StatRow {
  const char* name;
  const char* captionKey;
  Label caption;
  Label value;
  Label plus;  // what buffs add; null when the row has none
};

// Rows are drawn in this order, and the gear starts from where they end. As laid out, the last
// gear row ends at y -398 and the back button begins at -426, so one more row of 50 in either
// table would run into the button.
const StatRow kStats[] = {
    {"Level", "Common_Title_Level_M", &MyInfoPopupViewController::_levelTxt, &MyInfoPopupViewController::_levelValueTxt, nullptr},
    {"Xp", "Common_Title_Exp_M", &MyInfoPopupViewController::_xpTxt, &MyInfoPopupViewController::_xpValueTxt, nullptr},
    {"Attack", "Common_Title_Attack_M", &MyInfoPopupViewController::_attackTxt,
     &MyInfoPopupViewController::_attackValueTxt, &MyInfoPopupViewController::_attackPlusValueTxt},
    {"RealSpeed", "Common_Title_Rolling_Reel_Speed_M", &MyInfoPopupViewController::_realSpeedTxt,
     &MyInfoPopupViewController::_realSpeedValueTxt, &MyInfoPopupViewController::_realSpeedPlusValueTxt},
    {"StrikingDamage", "Common_Title_Striking_Damage_M", &MyInfoPopupViewController::_strikingDamageTxt,
     &MyInfoPopupViewController::_strikingDamageValueTxt, &MyInfoPopupViewController::_strikingDamagePlusValueTxt},
    {"Line", "Common_Title_Fishing_Line_M", &MyInfoPopupViewController::_lineTxt,
     &MyInfoPopupViewController::_lineValueTxt, &MyInfoPopupViewController::_linePlusValueTxt},
    {"FishBlock", "Common_Title_Block_Escaping_Fish_M", &MyInfoPopupViewController::_fishBlockTxt,
     &MyInfoPopupViewController::_fishBlockValueTxt, nullptr},
    {"StrikingTime", "Common_Title_Striking_Time_M", &MyInfoPopupViewController::_strikingTimeTxt,
     &MyInfoPopupViewController::_strikingTimeValueTxt, nullptr},
    {"BonusXp", "Common_Title_Bonus_Xp_M", &MyInfoPopupViewController::_BonusXpTxt,
     &MyInfoPopupViewController::_BonusXpValueTxt, nullptr},
    {"BonusCoin", "Common_Title_Bonus_Coin_M", &MyInfoPopupViewController::_BounsCoinTxt,
     &MyInfoPopupViewController::_BounsCoinValueTxt, nullptr},
};

// Gear rows leave plus null, as Gear() does not read it. The line shares its caption key with a
// stat row: its figure goes there, its name here.
const StatRow kGear[] = {
    {"Rod", "Common_Title_Fishing_Rod_M", &MyInfoPopupViewController::_userRodNameTxt,
     &MyInfoPopupViewController::_userRodTxt, nullptr},
    {"Reel", "Common_Title_Fishing_Reel_M", &MyInfoPopupViewController::_userRealNameTxt,
     &MyInfoPopupViewController::_userRealTxt, nullptr},
    {"Lure", "Common_Title_Fishing_Lure_M", &MyInfoPopupViewController::_userLureNameTxt,
     &MyInfoPopupViewController::_userLureTxt, nullptr},
    {"GearLine", "Common_Title_Fishing_Line_M", &MyInfoPopupViewController::_userLineNameTxt,
     &MyInfoPopupViewController::_userLineTxt, nullptr},
    {"Boat", "Common_Title_Boat_M", &MyInfoPopupViewController::_userBoatNameTxt,
     &MyInfoPopupViewController::_userBoatTxt, nullptr},
};

std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

// The font size is worked out from the text and the width, so that a long translation fits its
// column instead of running into the value.
eng::Text* Caption(Transform* row, const std::string& text, float x, float width) {
  return K::Label("Caption", row, text, {x, 0}, {width, kRowHeight}, LobbyWidgets::FittingFontSize(text, width, kRowSize),
                  kPanelText, eng::TextAnchor::MiddleLeft);
}

// A figure: caption on the left, value and buff on the right, on a faint band every other row.
void Stat(MyInfoPopupViewController& popup, Transform* panel, const StatRow& row, float y, bool banded) {
  // Columns in a row that runs from x -300 to 300: caption -285 to 5, value 10 to 180, plus 185 to
  // 295. Widening one means moving its neighbours.
  Transform* line = K::Node(row.name, panel, {0, y}, {600, kRowHeight})->transform();
  if (banded) K::Picture("Band", line, "white", {0, 0}, {600, kRowHeight}, K::Hex("#a07a4818"));
  popup.*row.caption = Caption(line, Common(row.captionKey), -140, kCaptionWidth);
  popup.*row.value = K::Label("Value", line, "", {95, 0}, {170, kRowHeight}, kRowSize, kValueText,
                              eng::TextAnchor::MiddleRight);
  // A null member pointer may not be applied to the popup, so rows without a buff column stop
  // here.
  if (row.plus)
    popup.*row.plus = K::Label("Plus", line, "", {240, 0}, {110, kRowHeight}, 24, kBuffText, eng::TextAnchor::MiddleLeft);
}

// A piece of gear: its kind, then its name across the rest of the row.
void Gear(MyInfoPopupViewController& popup, Transform* panel, const StatRow& row, float y) {
  Transform* line = K::Node(row.name, panel, {0, y}, {600, kRowHeight})->transform();
  popup.*row.caption = Caption(line, Common(row.captionKey), -200, 190);
  popup.*row.value = K::Label("Value", line, "", {95, 0}, {390, kRowHeight}, kRowSize, kValueText,
                              eng::TextAnchor::MiddleLeft);
}

}  // namespace

void MyInfoPopupLayout::Register() {
  // The check makes a repeated call harmless: the first registration stays.
  if (!eng::Templates::Has(kTemplateName)) eng::Templates::Register(kTemplateName, &Build);
}

GameObject* MyInfoPopupLayout::Build(Transform* parent) {
  GameObject* screen = K::Stretched(kTemplateName, parent);
  screen->AddComponent<eng::CanvasGroup>();
  screen->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* popup = screen->AddComponent<MyInfoPopupViewController>();
  // The overlay catches touches, so that the page under the popup gets none; the panel is made
  // after it and lies on top.
  K::Picture("Overlay", screen->transform(), "overlay", {0, 0}, {K::kCanvasWidth, K::kCanvasHeight})->raycastTarget = true;
  Transform* panel = K::Picture("Panel", screen->transform(), "panel_tall", {0, -40}, {660, 1060})->gameObject()->transform();
  const std::string title = Common("Common_Title_MyInfo_L");
  popup->_titleTxt = K::Label("TitleTxt", panel, title, {0, 470}, {580, 72}, K::OneLineFontSize(title, 580, 48, 28), kPanelText);
  float y = 395;
  bool banded = false;
  for (const StatRow& row : kStats) {
    Stat(*popup, panel, row, y, banded);
    banded = !banded;
    y -= kRowHeight;
  }
  // After ten stats y is -105; 14 more puts the gear title at -119, and another 54 the first gear
  // row at -173.
  y -= 14;
  const std::string gear = Common("Common_Title_Equipment_M");
  K::Label("GearTitle", panel, gear, {0, y}, {580, 56}, K::OneLineFontSize(gear, 580, 36, 24), kPanelText);
  y -= kRowHeight + 4;
  for (const StatRow& row : kGear) {
    Gear(*popup, panel, row, y);
    y -= kRowHeight;
  }
  popup->_backBtn = K::TextButton("BackBtn", panel, "button", Common("Common_Btn_Close"), {0, -470}, {260, 88});
  return screen;
}
