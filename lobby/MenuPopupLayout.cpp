/*
 * Builds the menu popup's object tree and hands the parts that change later to MenuViewController
 * by writing its fields. Register puts Build in the template registry under the controller's
 * template name; Build makes the screen with the controller on it, then runs one builder for each
 * band of the panel. Translated texts are created empty and entered in menu.labels with their key,
 * which the controller refreshes on show, while texts that carry a value are only stored in fields
 * for it to fill.
 */
#include "lobby/MenuPopupLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "lobby/MenuViewController.h"

using BaseFrame::eTextCategory;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;
namespace K = UiKit;

namespace {

const eng::Color kPanelText = K::Hex("#3a2a18");
const eng::Color kMarkRed = K::Hex("#e8463a");
constexpr float kPanelY = -10;
constexpr Vector2 kPanelSize{648, 1060};
// Also the base for the corner marks and the treasure book's lock, so these follow when the size
// changes; the column centres and the row step do not.
constexpr Vector2 kPageButton{284, 96};
// Column centres lie at -152 and 152; with buttons 284 wide that leaves a gap of 20.
constexpr float kColumnX = 152;

// A button whose label follows the language.
eng::Button* LabelledButton(MenuViewController& menu, const char* name, Transform* parent, const char* sprite,
                            const char* key, Vector2 at, Vector2 size, eng::Text** labelOut = nullptr) {
  // The text is left empty here because menu.labels supplies it. The lookup below needs the kit's
  // button to have a child named "Label" that holds a Text.
  eng::Button* button = K::TextButton(name, parent, sprite, "", at, size);
  auto* label = button->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>();
  menu.labels.Add(label, eTextCategory::Common, key, 34, 20);
  if (labelOut) *labelOut = label;
  return button;
}

GameObject* Mark(const char* name, Transform* button, const char* letter) {
  // For the 284 by 96 page button the centre comes to (128, 36), near the upper right corner, so
  // the mark fits buttons of that size only.
  GameObject* mark = K::Picture(name, button, "knob", {kPageButton.x / 2 - 14, kPageButton.y / 2 - 12}, {32, 32},
                                kMarkRed)->gameObject();
  K::Label("Letter", mark->transform(), letter, {0, 0}, {32, 32}, 20);
  return mark;
}

void BuildHeader(MenuViewController& menu, Transform* panel) {
  eng::Text* title = K::Label("Title", panel, "", {0, 470}, {420, 64}, 48, kPanelText);
  menu.labels.Add(title, eTextCategory::Common, "Common_Menu_Title", 48, 28);
  menu._backBtn = K::TextButton("BackBtn", panel, "button_warning", "X", {262, 470}, {88, 88});
}

void BuildPageButtons(MenuViewController& menu, Transform* panel) {
  // Fills two columns row by row: even numbers go left, odd ones right, and i / 2 drops the
  // remainder to give the row. Button 3 lands at (152, 238), button 7 at (152, 14).
  const auto at = [](int i) { return Vector2{i % 2 == 0 ? -kColumnX : kColumnX, 350.0f - 112.0f * (i / 2)}; };
  menu._shopBtn = LabelledButton(menu, "ShopBtn", panel, "button_confirm", "Common_Title_Shop_M", at(0), kPageButton);
  menu._menuRedBean = Mark("MenuRedBean", menu._shopBtn->gameObject()->transform(), "!");
  menu._mapSelectBtn = LabelledButton(menu, "MapSelectBtn", panel, "button", "Common_Title_Map_M", at(1), kPageButton);
  menu._fishBookBtn =
      LabelledButton(menu, "FishBookBtn", panel, "button", "Common_Title_FishBook_M", at(2), kPageButton);
  menu._fishBookNewObject = Mark("FishBookNew", menu._fishBookBtn->gameObject()->transform(), "N");
  menu._treasureBookBtn =
      LabelledButton(menu, "TreasureBookBtn", panel, "button", "Common_Menu_TreasureBook", at(3), kPageButton);
  Transform* treasure = menu._treasureBookBtn->gameObject()->transform();
  menu._treasureNewObject = Mark("TreasureNew", treasure, "N");
  // Below its level the button is dimmed and carries the level it opens at in a corner badge.
  GameObject* lock = K::Picture("MenuTreasureBookBtn_LimiteIcon", treasure, "button", {0, 0}, kPageButton,
                                K::Hex("#00000080"))->gameObject();
  // The badge and its label hang below this object, so hiding it takes them along. Show decides by
  // the player's level.
  menu.MenuTreasureBookBtn_LimiteIcon = lock;
  eng::Image* badge = K::Picture("LimiteBadge", lock->transform(), "button_disabled",
                                 {kPageButton.x / 2 - 38, kPageButton.y / 2 - 6}, {76, 30}, K::Hex("#3a2a18"));
  // Empty until Show writes the level into it.
  menu.MenuTreasureBookBtn_Limite_Label =
      K::Label("MenuTreasureBookBtn_Limite_Label", badge->transform(), "", {0, 0}, {72, 28}, 20, K::Hex("#ffd84a"));
  menu._myInfoBtn = LabelledButton(menu, "MyInfoBtn", panel, "button", "Common_Menu_MyInfo", at(4), kPageButton);
  menu._languageBtn = LabelledButton(menu, "LanguageBtn", panel, "button", "Common_Menu_Language", at(5), kPageButton);
  menu._settingBtn = LabelledButton(menu, "SettingBtn", panel, "button", "Common_Menu_Settings", at(6), kPageButton);
  menu._CSBtn = LabelledButton(menu, "CSBtn", panel, "button", "Common_Title_CustomerSupport_L", at(7), kPageButton);
}

void BuildSignIn(MenuViewController& menu, Transform* panel) {
  // LabelledButton hands back a plain pointer, so the text passes through a local before it goes
  // into the Ref field.
  eng::Text* label = nullptr;
  // Spans both columns: 152 * 2 + 284 = 588.
  menu._loginBtn = LabelledButton(menu, "LoginBtn", panel, "button_confirm", "Common_Title_Google_Login_M",
                                  {0, -110}, {kColumnX * 2 + kPageButton.x, 92}, &label);
  menu._loginBtnTxt = label;
  menu._loginImg = K::Picture("LoginImg", menu._loginBtn->gameObject()->transform(), "star", {-250, 0}, {56, 56});
}

void BuildCloud(MenuViewController& menu, Transform* panel) {
  eng::Text* save = nullptr;
  eng::Text* load = nullptr;
  menu._saveBtn = LabelledButton(menu, "SaveBtn", panel, "button", "Common_Menu_CloudSave", {-kColumnX, -222},
                                 kPageButton, &save);
  menu._loadBtn = LabelledButton(menu, "LoadBtn", panel, "button", "Common_Menu_CloudLoad", {kColumnX, -222},
                                 kPageButton, &load);
  menu._saveBtnTxt = save;
  menu._loadBtnTxt = load;
  menu._synchonizeTxt = K::Label("SynchonizeTxt", panel, "", {-kColumnX, -304}, {284, 40}, 28, kPanelText);
  menu.labels.Add(menu._synchonizeTxt.get(), eTextCategory::Common, "Common_Menu_LastSaved", 28, 18);
  // Holds a date, not a translation, so it stays out of menu.labels and the controller writes it.
  menu._synchonizeTimeTxt = K::Label("SynchonizeTimeTxt", panel, "", {kColumnX, -304}, {284, 40}, 28, kPanelText);
}

void BuildFooter(MenuViewController& menu, Transform* panel) {
  // Groups the caption and the number so that the controller can show or hide both at once; the
  // version text hangs from the panel and is not affected.
  GameObject* info = K::Node("UserInfoGroup", panel, {0, -380}, {584, 48});
  menu._userInfoGroup = info;
  menu._userIDTxt = K::Label("UserIDTxt", info->transform(), "", {-kColumnX, 0}, {284, 44}, 28, kPanelText);
  menu.labels.Add(menu._userIDTxt.get(), eTextCategory::Common, "Common_Menu_UserID", 28, 18);
  menu._userIDNumTxt = K::Label("UserIDNumTxt", info->transform(), "", {kColumnX, 0}, {284, 44}, 28, K::Hex("#2a78c8"));
  menu._versionText = K::Label("VersionText", panel, "", {0, -470}, {584, 36}, 24, K::Hex("#a07a48"));
}

void BuildBusyBackdrop(MenuViewController& menu, Transform* root) {
  // Hangs from the screen, not the panel, so it stretches over the whole page.
  GameObject* back = K::Stretched("PurchaseBack", root);
  eng::Image* shade = back->AddComponent<eng::Image>();
  shade->SetSprite(eng::Graphics::GetSprite("overlay"));
  shade->raycastTarget = true;  // nothing else takes a touch while the cloud answers
  eng::Text* wait = K::Label("Wait", back->transform(), "", {0, 0}, {600, 60}, 36);
  menu.labels.Add(wait, eTextCategory::Common, "Common_Menu_Busy", 36, 24);
  // Starts hidden; OnPurchase switches it.
  back->SetActive(false);
  menu.m_pPurchaseBack = back;
}

}  // namespace

void MenuPopupLayout::Register() {
  // A second call finds the template and leaves it as it is.
  if (!eng::Templates::Has(MenuViewController::kTemplateName))
    eng::Templates::Register(MenuViewController::kTemplateName, &Build);
}

GameObject* MenuPopupLayout::Build(Transform* parent) {
  GameObject* screen = K::Stretched(MenuViewController::kTemplateName, parent);
  screen->AddComponent<eng::CanvasGroup>();
  screen->AddComponent<BaseFrame::ViewControllerEffector>();
  // The builders below write into this controller, so it has to exist before them.
  auto* menu = screen->AddComponent<MenuViewController>();
  eng::Image* dim = screen->AddComponent<eng::Image>();
  dim->SetSprite(eng::Graphics::GetSprite("overlay"));
  dim->raycastTarget = true;  // the game under the menu takes no touch
  Transform* panel =
      K::Picture("Panel", screen->transform(), "panel", {0, kPanelY}, kPanelSize)->gameObject()->transform();
  BuildHeader(*menu, panel);
  BuildPageButtons(*menu, panel);
  BuildSignIn(*menu, panel);
  BuildCloud(*menu, panel);
  BuildFooter(*menu, panel);
  BuildBusyBackdrop(*menu, screen->transform());
  return screen;
}
