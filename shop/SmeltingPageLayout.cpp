/*
 * Builds the smelting page in code: header, one card per kind, the option, lock and help popups,
 * and a waiting layer. Register files Build under the page's template name; Build puts the
 * SmeltingViewController on a stretched root and hands it to the builders, which store the parts
 * they make in its fields. Several labels start empty and need their text written later. Parts
 * made later lie over earlier ones, so the backdrop comes first and the waiting layer last.
 */
#include "shop/SmeltingPageLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "shop/ShopWidgets.h"
#include "shop/SmeltingViewController.h"

using eng::GameObject;
using eng::Transform;
using eng::Vector2;
namespace K = UiKit;
using W = ShopWidgets;
using Page = SmeltingViewController;

namespace {

constexpr float kHeaderY = 460;
constexpr float kFirstRowY = 300;
// Rows 200 tall every 216 leave 16 between them; four kinds land at 300, 84, -132 and -348.
constexpr float kRowStep = 216;
constexpr Vector2 kRowSize{656, 200};
const eng::Color kGlow = K::Hex("#ffd84a");

eng::Text* WrappedLabel(const char* name, Transform* parent, Vector2 at, Vector2 size, int fontSize,
                        eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter) {
  return K::Label(name, parent, "", at, size, fontSize, W::kPanelText, alignment);
}

void BuildHeader(Page& page, Transform* root) {
  GameObject* header = K::Node("Header", root, {0, kHeaderY}, {656, 96});
  Transform* t = header->transform();
  // At 284 from the middle and 88 wide, this button and the help button end flush with the
  // header's width of 656.
  page.m_pBackBtn = W::Button("BackBtn", t, "button", "", {-284, 0}, {88, 88});
  eng::Image* arrow = K::Picture("Arrow", page.m_pBackBtn->gameObject()->transform(), "arrow_up", {-2, 0}, {44, 38});
  // A quarter turn lays the up arrow on its side for the back button; its 44 by 38 then shows as
  // 38 wide and 44 tall.
  arrow->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, 90));
  K::Picture("Ribbon", t, "banner", {0, 0}, {440, 88});
  W::FittedLabel("Title", t, W::Common("Common_Title_Smelting_M"), {0, 0}, {400, 80}, 40, eng::Color::white());
  page.helpBtn = W::Button("HelpBtn", t, "button", "?", {284, 0}, {88, 88}, 44);
}

void BuildSlot(Page& page, Transform* root, int kind) {
  // Kinds count from 1 but m_pSlots from 0.
  Page::Slot& slot = page.m_pSlots[kind - 1];
  const std::string n = std::to_string(kind);
  eng::Image* card = W::Card(("Slot" + n).c_str(), root, {0, kFirstRowY - kRowStep * (kind - 1)}, kRowSize);
  Transform* t = card->transform();
  K::Picture("ImgBack", t, "icon_placeholder", {-250, 16}, {124, 124}, K::Hex("#e9f7ff"));
  slot.img = K::Picture(("m_pSlot" + n + "_Img").c_str(), t, "IC_rod", {-250, 16}, {100, 100});
  slot.level = K::Label(("m_pSlot" + n + "_Level").c_str(), t, "", {-250, -72}, {140, 40}, 28, K::Hex("#2a78c8"));
  slot.upgradeImg = K::Picture("UpgradeImg", t, "arrow_up", {-196, 68}, {40, 34}, K::Hex("#2e9a44"))->gameObject();
  for (int i = 0; i < Page::kOptions; ++i) {
    // The labels sit at 56, 0 and -56; at 48 tall they are 8 apart, so a text that wrapped would
    // run into its neighbour.
    slot.optionLabels[i] = K::Label(("Option" + std::to_string(i + 1)).c_str(), t, "", {-14, 56.0f - 56 * i},
                                    {300, 48}, 28, W::kPanelText, eng::TextAnchor::MiddleLeft);
    slot.optionLabels[i]->wrap = false;
  }
  slot.smeltingButton = W::Button(("pSlot" + n + "_Smelting_Button").c_str(), t, "button_confirm",
                                  W::Common("Common_Title_Smelting_M"), {232, 0}, {164, 100}, 30);
}

void BuildOptionRow(Page& page, Transform* panel, int i) {
  // Rows fall at 170, 20 and -130, and their height of 136 leaves 14 between them.
  const float y = 170.0f - 150 * i;
  GameObject* row = K::Node(("OptionRow" + std::to_string(i + 1)).c_str(), panel, {0, y}, {600, 136});
  Transform* t = row->transform();
  // The glow is made before the paper, so only its rim shows: 8 at each side and 6 above and
  // below. At 148 tall it stays 2 clear of the next row's glow.
  page.m_pEffect[i] = K::Picture("Effect", t, "banner", {0, 0}, {616, 148}, kGlow)->gameObject();
  W::Card("Paper", t, {0, 0}, {600, 136});
  page.option_Info_Txts[i] = WrappedLabel("Info", t, {-80, 0}, {410, 124}, 26, eng::TextAnchor::MiddleLeft);
  eng::Button* lock = W::Button("LockBtn", t, "button", "", {214, 0}, {150, 88});
  page.m_pOption_Lock[i] = lock;
  Transform* lt = lock->gameObject()->transform();
  // One node holds both halves of the padlock, so a single switch shows or hides them together.
  GameObject* icon = K::Node("LockIcon", lt, {-54, 0}, {34, 40});
  K::Picture("Shackle", icon->transform(), "IM_lock_shackle", {0, 10}, {24, 26});
  K::Picture("Body", icon->transform(), "IM_lock", {0, -6}, {34, 26});
  page.option_Lock_Icons[i] = icon;
  // This label is separate from the button's own text, which is left empty, and sits right of the
  // middle to make room for the icon.
  page.option_Lock_Labels[i] = K::Label("LockLabel", lt, "", {14, 0}, {104, 80}, 24);
  page.option_Lock_Labels[i]->wrap = false;
  page.m_pEffect[i]->SetActive(false);
}

void BuildOptionPopup(Page& page, Transform* root) {
  GameObject* layer = W::Blocker("m_pOption_Popup", root, 0.55f);
  page.m_pOption_Popup = layer;
  eng::Image* panel = K::Picture("Panel", layer->transform(), "panel_tall", {0, -10}, {640, 940});
  Transform* t = panel->transform();
  K::Picture("ImgBack", t, "icon_placeholder", {-200, 350}, {150, 150}, K::Hex("#e9f7ff"));
  page.m_pItem_Img = K::Picture("m_pItem_Img", t, "IC_rod", {-200, 350}, {120, 120});
  page.itemLevel_Txt = K::Label("itemLevel_Txt", t, "", {-200, 255}, {160, 44}, 30, K::Hex("#2a78c8"));
  W::FittedLabel("Title", t, W::Common("Common_Title_Smelting_M"), {90, 350}, {340, 64}, 44);
  for (int i = 0; i < Page::kOptions; ++i) BuildOptionRow(page, t, i);
  // The last option row ends at -198 and the top of this line is at -246, so a fourth row would
  // not fit without moving it.
  page.option_Item_Price_Txt = K::Label("option_Item_Price_Txt", t, "", {0, -270}, {560, 48}, 30, W::kPanelText);
  page.m_pSmeltBtn = W::Button("SmeltBtn", t, "button_confirm", W::Common("Common_Title_Smelting_M"), {-140, -372},
                               {240, 96}, 32);
  page.m_pCancelBtn = W::Button("CancelBtn", t, "button_warning", W::Common("Common_Btn_Cancel"), {140, -372},
                                {240, 96}, 32);
  layer->SetActive(false);
}

void BuildLockPopup(Page& page, Transform* root) {
  GameObject* layer = W::Blocker("m_pLock_Popup", root, 0.55f);
  page.m_pLock_Popup = layer;
  eng::Image* panel = K::Picture("Panel", layer->transform(), "panel", {0, 0}, {580, 500});
  Transform* t = panel->transform();
  page.lock_Title_Txt = K::Label("Title", t, "", {0, 180}, {520, 64}, 40, W::kPanelText);
  page.lock_Description_Txt = WrappedLabel("Description", t, {0, 60}, {520, 160}, 28);
  page.lock_Price_Txt = K::Label("lock_Price_Txt", t, "", {0, -60}, {520, 48}, 30, K::Hex("#a06a00"));
  page.m_pLockOkBtn = W::Button("OkBtn", t, "button_confirm", "", {-130, -180}, {240, 96}, 32);
  // The text object is made inside W::Button, so it is fetched by its name, Label; renaming that
  // child breaks this line.
  page.lock_Ok_Txt = page.m_pLockOkBtn->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>();
  page.m_pLockCancelBtn = W::Button("CancelBtn", t, "button_warning", W::Common("Common_Btn_Cancel"), {130, -180},
                                    {240, 96}, 32);
  layer->SetActive(false);
}

void BuildHelpPopup(Page& page, Transform* root) {
  GameObject* layer = W::Blocker("m_pHelpPopup", root, 0.55f);
  page.m_pHelpPopup = layer;
  eng::Image* panel = K::Picture("Panel", layer->transform(), "panel_tall", {0, -40}, {640, 900});
  Transform* t = panel->transform();
  // Aligned to the top left, so a short text starts at the top. The box ends at -290, above the
  // button's top at -322.
  page.help_Txt = WrappedLabel("Text", t, {0, 60}, {570, 700}, 28, eng::TextAnchor::UpperLeft);
  page.m_pHelpOkBtn = W::Button("OkBtn", t, "button_confirm", W::Common("Common_Btn_OK"), {0, -370}, {240, 96}, 32);
  layer->SetActive(false);
}

}  // namespace

void SmeltingPageLayout::Register() {
  // A second call finds the name taken and does nothing, so calling Register repeatedly keeps the
  // first entry.
  if (!eng::Templates::Has(Page::kTemplateName)) eng::Templates::Register(Page::kTemplateName, &Build);
}

GameObject* SmeltingPageLayout::Build(Transform* parent) {
  GameObject* go = K::Stretched(Page::kTemplateName, parent);
  go->AddComponent<eng::CanvasGroup>();
  go->AddComponent<BaseFrame::ViewControllerEffector>();
  // The page must exist before the builders run, as they write into its fields.
  auto* page = go->AddComponent<Page>();
  Transform* root = go->transform();
  K::Picture("Backdrop", root, "water", {0, 0}, {720, 1280});
  BuildHeader(*page, root);
  for (int kind = 1; kind <= Page::kKinds; ++kind) BuildSlot(*page, root, kind);
  page->smeltingInfoBtn = W::Button("SmeltingInfoBtn", root, "button", "?", {284, -520}, {88, 88}, 44);
  BuildOptionPopup(*page, root);
  BuildLockPopup(*page, root);
  BuildHelpPopup(*page, root);
  // Made after the popups so that it covers them too and takes their touches while it is shown.
  GameObject* waiting = W::Blocker("m_pWaiting", root, 0.3f);
  page->m_pWaiting = waiting;
  waiting->SetActive(false);
  return go;
}
