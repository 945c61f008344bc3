/*
 * Builds the match result page in code: a card for the fish, four player rows, the emoticon and
 * navigation buttons, a logo label and a badge popup. Build creates the root and its controller,
 * and the builders then store in that controller the objects whose content changes. The rows work
 * differently: only the row object itself is stored, and the labels within it are told apart by
 * their object names. Clicks go directly to the controller's methods.
 */
#include "multi/MultiResultPageLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishing/InterfaceModelView.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "multi/MultiFlag.h"
#include "multi/MultiResultViewController.h"
#include "multi/MultiViewController.h"
#include "multi/eEmoticonType.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using UiKit::Hex;
using UiKit::Label;
using UiKit::Node;
using UiKit::Picture;
using UiKit::Stretched;
using UiKit::TextButton;

const Color kPanelText = Hex("#3a2a18");
const Color kGold = Hex("#e0a010");
constexpr float kRowWidth = 656;
constexpr float kRowHeight = 112;
// The y position of the first row; the others follow downwards from it.
constexpr float kRowsTop = 60;

std::string Multi(const std::string& key) { return BaseFrame::BF_Localization::Instance().GetTextMutiplay(key); }

// Fits the font size to the starting text only. A label created empty and filled later keeps the
// size chosen here, and with wrapping off it stays on one line.
eng::Text* OneLine(const char* name, Transform* parent, const std::string& text, eng::Vector2 at, eng::Vector2 size, int largest,
                   Color colour, eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter) {
  eng::Text* label = Label(name, parent, text, at, size, UiKit::OneLineFontSize(text, size.x, largest, 14), colour, alignment);
  label->wrap = false;
  return label;
}

// The name, stars, health and time are starting values, and the widgets that show them are stored
// in the controller so they can be set for each match.
void BuildFishCard(MultiResultViewController& page, Transform* root) {
  Transform* card = Picture("FishCard", root, "panel", {0, 300}, {656, 300})->gameObject()->transform();
  OneLine("Title", card, Multi("Multiplay_Result"), {0, 112}, {600, 56}, 40, kPanelText);
  GameObject* view = Node("FishView", card, {-150, 0}, {300, 160});
  auto* models = view->AddComponent<InterfaceModelView>();
  // The model view is there only to be looked at, so it is kept from catching touches.
  models->raycastTarget = false;
  models->canvasUnitsPerWorldUnit = 1;
  GameObject* anchor = Node("FishAnchor", view->transform(), {0, 0}, {10, 10});
  page.m_Fish = Node("Fish", anchor->transform(), {0, 0}, {300, 160});
  page.m_FishName = OneLine("FishName", card, "", {140, 50}, {300, 50}, 34, kPanelText);
  // The stars go from left to right, index 0 at x = 60 and index 4 at x = 220, so the array order
  // is also the order on screen.
  for (int i = 0; i < 5; ++i) {
    page.m_pStars[static_cast<std::size_t>(i)] =
        Picture("Star", card, "star", {60.0f + 40.0f * static_cast<float>(i), 8}, {36, 36})->gameObject();
  }
  // The back and the bar share one place and size. The bar is a horizontally filled image, so
  // lowering its fill amount uncovers the dark back behind it.
  Picture("HpBack", card, "white", {140, -36}, {280, 26}, Hex("#00000060"));
  eng::Image* hp = Picture("Hp", card, "white", {140, -36}, {280, 26}, Hex("#e8463a"));
  hp->type = eng::Image::Type::Filled;
  hp->fillMethod = eng::Image::FillMethod::Horizontal;
  page.m_pFishHpGague = hp;
  page.m_pFishHpGagueLabel = Label("HpLabel", card, "", {140, -36}, {280, 26}, 20, Color::white());
  // The landed and failed marks occupy the same spot and neither is hidden here, so whoever fills
  // the page has to switch off the one that does not apply.
  page.m_pSuccessMarkImg = Picture("Landed", card, "banner", {90, -92}, {200, 56}, Hex("#5cc86a"))->gameObject();
  OneLine("Label", page.m_pSuccessMarkImg->transform(), Multi("Multiplay_Landed"), {0, 0}, {180, 50}, 30, Color::white());
  page.m_pFailMarkImg = Picture("Failed", card, "banner", {90, -92}, {200, 56}, Hex("#ff7a59"))->gameObject();
  OneLine("Label", page.m_pFailMarkImg->transform(), Multi("Multiplay_Failed"), {0, 0}, {180, 50}, 30, Color::white());
  // The time is split over two labels, whole seconds and fraction. The first is aligned right and
  // the second left, so "80" and ".00" meet and read as one number in two sizes.
  page.m_pPlayTimeLabel = Label("PlayTime", card, "80", {240, -92}, {70, 56}, 40, kPanelText, eng::TextAnchor::MiddleRight);
  page.m_pPlayTimeMlLabel = Label("PlayTimeMl", card, ".00", {295, -96}, {44, 40}, 24, kPanelText, eng::TextAnchor::MiddleLeft);
}

// Builds the row for one rank and returns just its root. The names of the children, such as
// multi_player_name, are therefore the way to reach them, and renaming one breaks any lookup that
// uses it.
GameObject* BuildRow(Transform* root, int rank) {
  const std::string name = "multi_result_" + std::to_string(rank);
  // Each row lies 112 + 8 = 120 units below the one before, so ranks 1 to 4 stand at y = 60, -60,
  // -180 and -300.
  const float y = kRowsTop - (kRowHeight + 8) * static_cast<float>(rank - 1);
  eng::Image* back = Picture(name.c_str(), root, "panel", {0, y}, {kRowWidth, kRowHeight});
  Transform* t = back->gameObject()->transform();
  // A tint 12 units smaller than the row in both directions, hidden until the row is marked as the
  // own player's.
  GameObject* mine = Picture("my_multi_result_rank", t, "white", {0, 0}, {kRowWidth - 12, kRowHeight - 12}, Hex("#ffd84a60"))->gameObject();
  mine->SetActive(false);
  // The key is put together from the rank, so the text table needs Multiplay_Rank_1 to
  // Multiplay_Rank_4.
  OneLine("Rank", t, Multi("Multiplay_Rank_" + std::to_string(rank)), {-290, 0}, {64, 60}, 30, kGold);
  eng::Image* badge = Picture("multi_badge_img", t, "IC_badge_bronz", {-220, 0}, {64, 64});
  GameObject* gradeBack = Node("GradeBack", badge->gameObject()->transform(), {0, 0}, {40, 36});
  Label("badge_grade_Label", gradeBack->transform(), "", {0, 0}, {40, 36}, 24, Color::white());
  eng::Image* flag = Picture("multi_flag_img", t, MultiFlag::kPlainFlag, {-160, 22}, {44, 30});
  // The label's name comes from MultiFlag rather than being typed here, which keeps it the same
  // for any code that uses that constant.
  Label(MultiFlag::kCodeLabel, flag->gameObject()->transform(), "AQ", {0, 0}, {44, 30}, 16, kPanelText);
  OneLine("multi_player_name", t, "", {-40, 22}, {190, 40}, 26, kPanelText, eng::TextAnchor::MiddleLeft);
  // Under the name: the damage, then the rod's attack, each behind its title.
  Label("DamageTitle", t, Multi("Multiplay_Damage"), {-135, -24}, {90, 30}, 18, Hex("#a07a48"), eng::TextAnchor::MiddleLeft);
  Label("multi_damage_Label", t, "0", {-25, -24}, {120, 30}, 22, kPanelText, eng::TextAnchor::MiddleLeft);
  Label("AtkTitle", t, "ATK", {60, -24}, {50, 30}, 18, Hex("#a07a48"));
  Label("multi_atk_value_Label", t, "0", {125, -24}, {80, 30}, 22, kPanelText, eng::TextAnchor::MiddleLeft);
  // The rewards: ranking points, premium coins, experience.
  Label("RpTitle", t, "RP", {170, 28}, {60, 30}, 18, Hex("#2a78c8"));
  Label("multi_reward_Label", t, "0", {170, 0}, {60, 30}, 24, kPanelText);
  Picture("PremiumCoin", t, "icon_buff", {230, 28}, {26, 26});
  // Despite its name this label holds the premium coins, as the icon above it shows.
  Label("multi_damage_reward_Label", t, "0", {230, 0}, {60, 30}, 24, kPanelText);
  Label("ExpTitle", t, BaseFrame::BF_Localization::Instance().GetText("Ingame_Exp", BaseFrame::eTextCategory::Ingame), {292, 28},
        {70, 30}, 16, Hex("#5cc86a"));
  // This one holds the experience, not anything about attack.
  Label("multi_atk_reward_Label", t, "0", {292, 0}, {70, 30}, 22, kPanelText);
  // The icon is a child of the slot, so switching the slot shows or hides both.
  GameObject* slot = Picture("emoticon_slot", t, "bubble", {290, -28}, {70, 56}, Hex("#ffffffe0"))->gameObject();
  Picture("emoticon_icon", slot->transform(), "IC_emoticon_hi", {0, 0}, {48, 48});
  slot->SetActive(false);
  return back->gameObject();
}

// The cover is as large as the row and is its child, so it moves and disappears with it.
GameObject* Cover(const char* name, GameObject* row) {
  GameObject* cover = Picture(name, row->transform(), "overlay", {0, 0}, {kRowWidth, kRowHeight})->gameObject();
  return cover;
}

// The rows must be built first, because the covers are attached to the stored third and fourth
// rows. Ranks 1 and 2 get no cover. Both covers are left switched on here.
void BuildRows(MultiResultViewController& page, Transform* root) {
  page.m_pMulti_result_1st = BuildRow(root, 1);
  page.m_pMulti_result_2nd = BuildRow(root, 2);
  page.m_pMulti_result_3rd = BuildRow(root, 3);
  page.m_pMulti_result_4th = BuildRow(root, 4);
  page.m_pMulti_result_3rd_off = Cover("multi_result_3rd_off", page.m_pMulti_result_3rd.get());
  page.m_pMulti_result_4th_off = Cover("multi_result_4th_off", page.m_pMulti_result_4th.get());
}

void BuildButtons(MultiResultViewController& page, Transform* root) {
  MultiResultViewController* target = &page;
  // This array and types run in parallel: entry i supplies the handler and the sprite of the same
  // button. For i = 2 the button shows the Good sprite and calls OnEmoticon03, so a change of
  // order has to be made in both.
  void (MultiResultViewController::*sends[])() = {&MultiResultViewController::OnEmoticon01, &MultiResultViewController::OnEmoticon02,
                                                  &MultiResultViewController::OnEmoticon03, &MultiResultViewController::OnEmoticon04};
  const eEmoticonType types[] = {eEmoticonType::HI, eEmoticonType::Smile, eEmoticonType::Good, eEmoticonType::Sad};
  for (int i = 0; i < 4; ++i) {
    // The buttons stand at x = -270, -170, -70 and 30, which leaves room for the help button at
    // 150.
    eng::Button* button = TextButton("Emoticon", root, MultiViewController::EmoticonSprite(static_cast<int>(types[i])), "",
                                     {-270.0f + 100.0f * static_cast<float>(i), -430}, {88, 88});
    // The member pointer is copied for the lambda, since the sends array is gone by the time a
    // click arrives.
    auto send = sends[i];
    button->onClick.AddListener([target, send] { (target->*send)(); });
  }
  eng::Button* help = TextButton("HelpButton", root, "button", "?", {150, -430}, {88, 88});
  help->onClick.AddListener([target] { target->OnHelpBtn(); });
  const std::string back = Multi("Multiplay_ToLobby");
  eng::Button* lobby = TextButton("LobbyButton", root, "button_confirm", back, {0, -545}, {460, 100});
  // The caption is fitted to 420 of the button's 460 units, so a long translation gets a smaller
  // font.
  if (auto* label = lobby->gameObject()->GetComponentInChildren<eng::Text>()) label->fontSize = UiKit::OneLineFontSize(back, 420, 40, 22);
  lobby->onClick.AddListener([target] { target->OnMultiStartBtn(); });
}

// Nothing in the popup listens for clicks, so closing it is up to the code that holds
// m_pBadgePopup. The message is stored too, because its text is set only when the popup is used.
void BuildBadgePopup(MultiResultViewController& page, Transform* root) {
  GameObject* popup = UiKit::Backdrop("BadgePopup", root, "overlay");
  Transform* panel = Picture("Panel", popup->transform(), "panel", {0, 0}, {560, 480})->gameObject()->transform();
  page.m_pUISpritePopupItemImg = Picture("Badge", panel, "IC_badge_bronz", {0, 80}, {180, 180});
  page.m_pUILabelPopupBadgeGrade = Label("Grade", page.m_pUISpritePopupItemImg->transform(), "", {0, 0}, {90, 70}, 56, Color::white());
  page.m_pUILabelPopupMessage = Label("Message", panel, "", {0, -90}, {500, 140}, 30, kPanelText);
  page.m_pBadgePopup = popup;
  popup->SetActive(false);
}

}  // namespace

void MultiResultPageLayout::Register() { eng::Templates::Register(MultiResultViewController::kTemplateName, &Build); }

// The controller comes before the builders, which write to its fields, and the finished page is
// returned to the caller.
GameObject* MultiResultPageLayout::Build(Transform* parent) {
  GameObject* page = UiKit::Backdrop(MultiResultViewController::kTemplateName, parent, "sky_day");
  page->AddComponent<eng::CanvasGroup>();
  page->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* controller = page->AddComponent<MultiResultViewController>();
  Transform* root = page->transform();
  BuildFishCard(*controller, root);
  BuildRows(*controller, root);
  BuildButtons(*controller, root);
  // The label's object is stored rather than the text, so the logo can be switched on and off as a
  // whole; it starts switched on.
  controller->m_pScreenShotLogo = Label("ScreenShotLogo", root, "Tarnwick", {0, -600}, {400, 50}, 32, kPanelText)->gameObject();
  BuildBadgePopup(*controller, root);
  return page;
}
