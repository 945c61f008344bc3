/*
 * Builds the lobby page's object tree in code and hands its controller the widgets that change
 * later. Build makes the root, adds the controller to it, and then four builders fill in the badge
 * card, the buttons, the waiting panel and the badge popup. Each builder writes references into
 * the controller's public fields and wires clicks straight to its methods. The texts and sprites
 * set here are mostly starting values which the controller overwrites once the page is shown.
 */
#include "multi/MultiReadyPageLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "multi/MultiReadyViewController.h"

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

std::string Multi(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextMutiplay(key); }
std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

// A label whose text stays on one line in its width.
eng::Text* FittedLabel(const char* name, Transform* parent, const std::string& text, eng::Vector2 at, eng::Vector2 size,
                       int largest, Color colour) {
  // The font size is worked out once, from the text passed in. Assigning label->text afterwards
  // does not fit it again here.
  eng::Text* label = Label(name, parent, text, at, size, UiKit::OneLineFontSize(text, size.x, largest, 16), colour);
  label->wrap = false;
  return label;
}

// The bronze badge, the grade "3" and "0 RP" are placeholders: the controller's SetMyInfo replaces
// them when the leaderboard has answered, while the premium coins are filled in by Show.
void BuildBadgeCard(MultiReadyViewController& page, Transform* root) {
  Transform* card = Picture("BadgeCard", root, "panel", {0, 250}, {640, 320})->gameObject()->transform();
  FittedLabel("Title", card, Common("Common_Title_Multi_M"), {0, 118}, {560, 60}, 44, kPanelText);
  page.m_pUISpriteRankBadge = Picture("RankBadge", card, "IC_badge_bronz", {-190, -10}, {150, 150});
  GameObject* gradeBack = Node("GradeBack", page.m_pUISpriteRankBadge->transform(), {0, 0}, {80, 60});
  page.m_pUILabelBadgeGrade = Label("Grade", gradeBack->transform(), "3", {0, 0}, {80, 60}, 48, Color::white());
  page.m_pUILabelBadge = FittedLabel("BadgeTitle", card, "", {90, 40}, {360, 56}, 44, kPanelText);
  page.m_pUILabelRank = FittedLabel("RankRange", card, "", {90, -12}, {360, 44}, 30, Hex("#a07a48"));
  page.m_pUILabelRP = FittedLabel("RankingPoint", card, "0 RP", {90, -62}, {360, 50}, 38, Hex("#2a78c8"));
  Picture("PremiumCoin", card, "icon_buff", {20, -118}, {44, 44});
  page.m_pUILabelRPCoin = Label("PremiumCoins", card, "0", {110, -118}, {100, 46}, 32, kPanelText, eng::TextAnchor::MiddleLeft);
  // The listener runs long after this function has returned, so it captures this pointer by value.
  // The controller sits on the same page as the button.
  MultiReadyViewController* target = &page;
  const std::string rankTitle = Common("Common_Title_Ranking_M");
  eng::Button* rank = TextButton("RankButton", card, "button", rankTitle, {230, -118}, {150, 64});
  // A long language's title shrinks on one line rather than breaking out of the small button.
  if (eng::Text* title = rank->gameObject()->GetComponentInChildren<eng::Text>()) {
    // The width of 134 leaves 16 of the button's 150 units as margin, and the size TextButton
    // chose serves as the largest allowed.
    title->fontSize = UiKit::OneLineFontSize(rankTitle, 134, title->fontSize, 16);
    title->wrap = false;
  }
  rank->onClick.AddListener([target] { target->OnMultiPlayRankBtn(); });
}

// Makes one buff switch. The name in check matters: the controller's DrawBuffChecks looks the
// frame up by that text directly under the button, so a renamed or more deeply nested frame would
// no longer be found and would stay hidden.
eng::Button* BuffButton(const char* name, Transform* root, const char* icon, const std::string& title, const char* check,
                        float x) {
  eng::Button* button = TextButton(name, root, "panel", "", {x, -10}, {300, 180});
  Transform* t = button->transform();
  GameObject* frame = Picture(check, t, "white", {0, 0}, {300, 180}, Hex("#5cc86a60"))->gameObject();
  frame->SetActive(false);
  Picture("Icon", t, icon, {-95, 20}, {80, 80});
  eng::Text* label = Label("Title", t, title, {45, 20}, {180, 90}, 28, kPanelText);
  // Replaces the 28 given above with a size fitted to the label's own width of 180, so a short
  // title may grow to 30.
  label->fontSize = UiKit::OneLineFontSize(title, 180, 30, 18);
  Picture("Coin", t, "coin", {-40, -55}, {40, 40});
  // The price shown comes from the same constant that BuffCost adds up, so the label and the
  // amount checked at the start cannot drift apart.
  Label("Price", t, std::to_string(MultiReadyViewController::kBuffPrice), {30, -55}, {100, 44}, 30, kPanelText,
        eng::TextAnchor::MiddleLeft);
  return button;
}

// Only the two buff buttons are kept in the controller, because it has to find their check frames
// later. Help, shop and start need nothing but their listeners.
void BuildButtons(MultiReadyViewController& page, Transform* root) {
  MultiReadyViewController* target = &page;
  page.m_pAtkBuffButton = BuffButton("MultiReady_Buff_Atk", root, "IC_buff_power_img", Multi("Multiplay_Buff_Atk"),
                                     "MultiReady_Buff_Atk_Check_Frame", -160);
  page.m_pAtkBuffButton->onClick.AddListener([target] { target->OnBuffAtkBtn(); });
  page.m_pStkBuffButton = BuffButton("MultiReady_Buff_Stk", root, "IC_buff_speed_img", Multi("Multiplay_Buff_Stk"),
                                     "MultiReady_Buff_Stk_Check_Frame", 160);
  page.m_pStkBuffButton->onClick.AddListener([target] { target->OnBuffStkBtn(); });
  eng::Button* help = TextButton("HelpButton", root, "button", "?", {-160, -200}, {300, 96});
  help->onClick.AddListener([target] { target->OnHelpBtn(); });
  eng::Button* shop = TextButton("ShopButton", root, "button", Common("Common_Title_Shop_M"), {160, -200}, {300, 96});
  shop->onClick.AddListener([target] { target->OnShopBtn(); });
  const std::string startText = Multi("Multiplay_QuickMatch");
  eng::Button* start = TextButton("StartButton", root, "button_confirm", startText, {0, -360}, {460, 120});
  // The caption is fitted to 420 of the button's 460 units, and skipped if the button has no text
  // child.
  if (auto* label = start->gameObject()->GetComponentInChildren<eng::Text>()) label->fontSize = UiKit::OneLineFontSize(startText, 420, 48, 24);
  start->onClick.AddListener([target] { target->OnMultiStartBtn(); });
}

// The backdrop itself is stored as m_StartLodingBar, so switching that one object shows or hides
// the panel, the fish and the count together. It stays hidden until a quick match starts, and
// DrawWaiting then keeps "1 / 4" up to date.
void BuildWaiting(MultiReadyViewController& page, Transform* root) {
  GameObject* waiting = UiKit::Backdrop("StartLoadingBar", root, "overlay");
  Transform* panel = Picture("Panel", waiting->transform(), "panel", {0, 0}, {560, 300})->gameObject()->transform();
  eng::Text* title = Label("Title", panel, Multi("Multiplay_Waiting"), {0, 70}, {500, 110}, 36, kPanelText);
  title->fontSize = UiKit::OneLineFontSize(title->text, 500, 36, 22);
  // The four fish stand at x = -120, -40, 40 and 120, centred on the panel.
  for (int i = 0; i < 4; ++i) Picture("Angler", panel, "fish", {-120.0f + 80.0f * static_cast<float>(i), -20}, {64, 40}, Hex("#4fb0f0"));
  page.m_pUILabelWaiting = Label("Count", panel, "1 / 4", {0, -90}, {300, 60}, 40, Hex("#2a78c8"));
  page.m_StartLodingBar = waiting;
  waiting->SetActive(false);
}

// The popup has no button of its own: the controller's Update closes it on a touch and OnBackKey
// on the back key. SetMyInfo fills in the badge and grade before showing it.
void BuildBadgePopup(MultiReadyViewController& page, Transform* root) {
  GameObject* popup = UiKit::Backdrop("BadgePopup", root, "overlay");
  Transform* panel = Picture("Panel", popup->transform(), "panel", {0, 0}, {480, 420})->gameObject()->transform();
  page.m_pUISpritePopupItemImg = Picture("Badge", panel, "IC_badge_bronz", {0, 40}, {200, 200});
  page.m_pUILabelPopupBadgeGrade = Label("Grade", page.m_pUISpritePopupItemImg->transform(), "", {0, 0}, {100, 80}, 64, Color::white());
  Label("Touch", panel, BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_88"), {0, -150}, {440, 60}, 26, kPanelText);
  page.m_pBadgePopup = popup;
  popup->SetActive(false);
}

}  // namespace

// The same name is the template's key and the name of the root object that Build creates.
void MultiReadyPageLayout::Register() { eng::Templates::Register(MultiReadyViewController::kTemplateName, &Build); }

// The controller must be added before the builders run, since they store their widgets in its
// fields.
GameObject* MultiReadyPageLayout::Build(Transform* parent) {
  GameObject* page = UiKit::Backdrop(MultiReadyViewController::kTemplateName, parent, "sky_day");
  page->AddComponent<eng::CanvasGroup>();
  page->AddComponent<BaseFrame::ViewControllerEffector>();
  auto* controller = page->AddComponent<MultiReadyViewController>();
  Transform* root = page->transform();
  BuildBadgeCard(*controller, root);
  BuildButtons(*controller, root);
  BuildWaiting(*controller, root);
  BuildBadgePopup(*controller, root);
  return page;
}
