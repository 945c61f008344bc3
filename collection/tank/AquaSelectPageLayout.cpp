/*
 * Builds the page on which a tank is chosen: a title bar, one row per tank and a panel with the
 * summed buffs. Build creates the AquaSelectViewController first, and BuildRow and BuildTotals
 * then store the widgets that change in its arrays, indexed by tank or by stat. Of the buttons,
 * only the back button gets a listener here.
 */
#include "collection/tank/AquaSelectPageLayout.h"

#include <array>
#include <string>

#include "collection/book/BookWidgets.h"
#include "collection/tank/AquaSelectViewController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"

using eng::GameObject;
using eng::Transform;
using W = BookWidgets;

namespace {

constexpr float kTitleY = 452;
// Rows are 120 apart, so seven of them run from 330 down to -390. The last ends at -446, 46 above
// the totals panel.
constexpr float kFirstRowY = 330;
constexpr float kRowHeight = 112;
constexpr float kRowGap = 8;
constexpr float kRowWidth = 656;
constexpr float kTotalsY = -556;
// One water colour per tank, indexed by tank number, so it needs at least as many entries as the
// page has tanks.
constexpr std::array<const char*, 7> kWater = {"#8fd3ff", "#6fd0d8", "#4fb0f0", "#5cb890", "#2a5fa0", "#1f7fb8", "#7a6fd0"};

std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }
std::string Aqua(const std::string& key) { return BaseFrame::BF_Localization::Instance().GetTextAquarium(key); }

// Builds one tank's row and files its parts under the same index in the controller's arrays. Text
// keys and node names count from 1, the arrays from 0.
void BuildRow(AquaSelectViewController& page, Transform* root, int tank) {
  const auto i = static_cast<std::size_t>(tank);
  const float y = kFirstRowY - static_cast<float>(tank) * (kRowHeight + kRowGap);
  eng::Button* row = W::TextButton("Tank" + std::to_string(tank + 1), root, "panel", "", {0, y}, {kRowWidth, kRowHeight});
  page.m_pUIButtonAqua[i] = row;
  Transform* t = row->transform();
  W::Picture("Water", t, "panel", {-264, 0}, {96, 88}, UiKit::Hex(kWater[i]));
  W::Picture("Fish", t, "fish_silhouette", {-264, 4}, {62, 31}, eng::Color{1, 1, 1, 0.85f});
  eng::Text* name = W::Label("Name", t, "", {-110, 28}, {200, 44}, 30, W::kPanelText, eng::TextAnchor::MiddleLeft);
  W::SetFitted(*name, Aqua("Aquarium_Name_" + std::to_string(tank + 1)), 30, 18);
  page.m_fishCountTxt[i] = W::Label("Count", t, "", {-110, -26}, {200, 40}, 26, W::kPanelText, eng::TextAnchor::MiddleLeft);
  page.m_pUILabelAquaBuff[i] = W::Label("Buff", t, "", {90, 0}, {164, 100}, 18, W::kPanelText, eng::TextAnchor::MiddleLeft);
  // Groups the price and its face, so that hiding this one node removes the whole offer.
  GameObject* purchase = W::Node("Purchase", t, {246, 0}, {140, 88});
  page.m_piOSAquaPurchase[i] = purchase;
  W::Picture("Face", purchase->transform(), "button_confirm", {0, 14}, {136, 56});
  // The coin starts hidden and is not stored in a field; to show it, code has to find it by name.
  W::Picture("AquaSelect_Slot_Buy_Coin_Icon", purchase->transform(), "coin", {-50, 14}, {30, 30})->gameObject()->SetActive(false);
  page.m_pUILabelAquaPurchase[i] = W::Label("Price", purchase->transform(), "", {0, 14}, {128, 50}, 24, eng::Color::white());
  // The first tank has no preview button, so m_pPreview[0] is not set here and must be checked
  // before use.
  if (tank > 0) {
    eng::Button* preview = W::TextButton("Preview", t, "button", "", {246, -30}, {136, 40});
    eng::Text* label = preview->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>();
    W::SetFitted(*label, Aqua("Aquarium_Preview_M"), 22, 14);
    page.m_pPreview[i] = preview->gameObject();
  }
  // The lock covers the full row and carries its own text, so one switch shows or hides both.
  page.m_pLock[i] = W::Picture("Lock", t, "overlay", {0, 0}, {kRowWidth, kRowHeight})->gameObject();
  eng::Text* lock = W::Label("LockText", page.m_pLock[i]->transform(), "", {-264, 0}, {96, 40}, 22, eng::Color::white());
  W::SetFitted(*lock, Common("Common_Title_Lock_M"), 22, 12);
  // The full and max marks sit on the two upper corners of the water picture, at -264 minus and
  // plus 48, so both can show at once. They belong to the row and not to the lock.
  page.m_pMarkFull[i] = W::Picture("Full", t, "icon_buff", {-312, 40}, {34, 34}, UiKit::Hex("#ff7a59"))->gameObject();
  W::Label("Mark", page.m_pMarkFull[i]->transform(), "!", {0, 0}, {34, 34}, 24, eng::Color::white());
  page.m_pMarkMax[i] = W::Picture("Max", t, "icon_buff", {-216, 40}, {34, 34}, UiKit::Hex("#5cc86a"))->gameObject();
  W::Label("Mark", page.m_pMarkMax[i]->transform(), "!", {0, 0}, {34, 34}, 24, eng::Color::white());
  page.m_event[i] = W::Picture("Event", t, "star", {312, 40}, {30, 30}, W::kGold)->gameObject();
}

void BuildTotals(AquaSelectViewController& page, Transform* root) {
  GameObject* panel = W::Node("Totals", root, {0, kTotalsY}, {kRowWidth, 128});
  Transform* t = panel->transform();
  W::Picture("Paper", t, "panel", {0, 0}, {kRowWidth, 128});
  eng::Text* title = W::Label("Title", t, "", {0, 38}, {600, 40}, 28);
  W::SetFitted(*title, Aqua("Aquarium_Total_Buff_M"), 28, 18);
  // Names, icons and m_pBuffText share the index k, so a change of order has to be made in all
  // three.
  static const char* kStats[] = {"Common_Title_Attack_M", "Common_Title_Striking_Damage_M",
                                 "Common_Title_Rolling_Reel_Speed_M", "Common_Title_Fishing_Line_M"};
  static const char* kIcons[] = {"IC_buff_power_img", "IM_S_damage", "IC_buff_speed_img", "IC_buff_line_img"};
  for (int k = 0; k < 4; ++k) {
    // Four columns 164 apart, at -246, -82, 82 and 246, which centres them on the panel.
    const float x = -246 + static_cast<float>(k) * 164;
    W::Picture("Icon" + std::to_string(k), t, kIcons[k], {x - 50, -22}, {36, 36});
    eng::Text* stat = W::Label("Stat" + std::to_string(k), t, "", {x + 18, -6}, {104, 26}, 18);
    W::SetFitted(*stat, Common(kStats[k]), 18, 12);
    page.m_pBuffText[static_cast<std::size_t>(k)] = W::Label("Value" + std::to_string(k), t, "", {x + 18, -36}, {104, 32}, 26);
  }
}

}  // namespace

void AquaSelectPageLayout::Register() { eng::Templates::Register(kTemplateName, &Build); }

GameObject* AquaSelectPageLayout::Build(Transform* parent) {
  GameObject* page = W::Stretched(kTemplateName, parent);
  page->AddComponent<eng::CanvasGroup>();
  page->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* controller = page->AddComponent<AquaSelectViewController>();
  Transform* root = page->transform();
  // Comes first and fills the 720 x 1280 canvas, so that the rest is drawn over it.
  W::Picture("Backdrop", root, "water", {0, 0}, {720, 1280});
  eng::Text* title = W::Label("Title", root, "", {0, kTitleY}, {440, 70}, 48, eng::Color::white());
  W::SetFitted(*title, Common("Common_Title_Aquarium_M"), 48, 28);
  eng::Button* back = W::TextButton("BackBtn", root, "button", "<", {-296, kTitleY}, {96, 88});
  back->onClick.AddListener([controller] { controller->OnBackKey(); });
  eng::Button* refund = W::TextButton("CoolingOffBtn", root, "button", "", {250, kTitleY}, {176, 72});
  // The button is made without text and its caption filled here, fitted to the narrow face.
  W::SetFitted(*refund->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>(), Aqua("Aquarium_Refund_M"), 24, 14);
  controller->m_pUIButtonCoolingOff = refund;
  for (int tank = 0; tank < AquaSelectViewController::kTanks; ++tank) BuildRow(*controller, root, tank);
  BuildTotals(*controller, root);
  // Added last to lie over the whole page, and it takes touches so the rows beneath cannot be
  // pressed while it is active.
  GameObject* backdrop = W::Stretched("PurchaseBack", root);
  auto* dark = backdrop->AddComponent<eng::Image>();
  dark->color = eng::Color::Rgb(0x000000, 0.55f);
  dark->raycastTarget = true;
  controller->m_pPurchaseBack = backdrop;
  return page;
}
