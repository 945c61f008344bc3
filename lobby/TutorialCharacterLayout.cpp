/*
 * Creates the talking character's widgets in code and stores references to them in the popup's
 * widgets. Build makes the speech first, then the cards and panels, and binds button listeners
 * last, since these go through the stored references. The root objects start inactive, so nothing
 * appears until one is switched on. The character's own parts go into widgets.npc, while the
 * speech root, the speech text and the level-up root sit directly in widgets.
 */
#include "lobby/TutorialCharacterLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/PopupUiViewController.h"

namespace {

using eng::GameObject;
using eng::Transform;
using W = LobbyWidgets;

const eng::Color kPanelText = W::Hex("#3a2a18");
constexpr float kSpeechY = -330;  // the guide stands low, clear of what it explains
// Card and speech are 170 + 330 = 500 apart, more than the height of either (330 and 300), so they
// do not overlap.
constexpr float kCardY = 170;

std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

// Fixes the text size at 28 for the buttons of the cards and panels.
eng::Button* Action(const char* name, Transform* parent, const char* sprite, const std::string& text, eng::Vector2 at,
                    eng::Vector2 size) {
  return W::TextButton(name, parent, sprite, text, at, size, 28);
}

// A coin figure above two buttons.
Transform* Card(const char* name, Transform* screen, eng::Ref<GameObject>& root, eng::Ref<eng::Text>& coins) {
  eng::Image* card = W::Picture(name, screen, "panel", {0, kCardY}, {600, 330});
  // Root and coin text go back through the reference parameters. The returned transform is the
  // card's own, so buttons added to it are placed relative to the card and are shown and hidden
  // with it.
  root = card->gameObject();
  Transform* at = card->gameObject()->transform();
  W::Picture("Coin", at, "coin", {-120, 70}, {84, 84});
  coins = W::Label("CoinTxt", at, "", {76, 70}, {280, 90}, 64, kPanelText, eng::TextAnchor::MiddleLeft);
  card->gameObject()->SetActive(false);
  return at;
}

void BuildSpeech(PopupUiViewController& popup, Transform* screen) {
  GameObject* npc = W::Node("NpcRoot", screen, {0, kSpeechY}, {680, 300});
  // Bubble, portrait and touch text all hang under this node, so switching it shows or hides them
  // together.
  popup.widgets.npcRoot = npc;
  eng::Image* bubble = W::Picture("Speech", npc->transform(), "panel", {80, 10}, {500, 260});
  popup.widgets.npcInfoTxt =
      W::Label("NpcInfoTxt", bubble->gameObject()->transform(), "", {10, 0}, {450, 230}, 30, kPanelText);
  // The guide's portrait: a round face in its own colour.
  eng::Image* face = W::Picture("NpcImg", npc->transform(), "bubble", {-250, -10}, {170, 170});
  popup.widgets.npc.npcImg = face;
  W::Picture("Fish", face->gameObject()->transform(), "fish", {0, 0}, {120, 80}, W::Hex("#ffffffd0"));
  popup.widgets.npc.npcTouchTxt = W::Label("NpcTouchTxt", npc->transform(), "", {80, -150}, {500, 40}, 26);
  npc->SetActive(false);
}

void BuildCards(PopupUiViewController& popup, Transform* screen) {
  TutorialCharacterWidgets& w = popup.widgets.npc;
  // Card fills a Ref passed to it, so the root goes through this local one before it is stored
  // outside the npc group.
  eng::Ref<GameObject> levelUp;
  Transform* card = Card("NpcLevelUpRoot", screen, levelUp, w.npcCoinRewardCoinTxt);
  popup.widgets.npcLevelUpRoot = levelUp;
  // The two buttons stand 280 apart and are 250 wide, which leaves 30 between them.
  w.npcCoinRewardBtn = Action("NpcCoinRewardBtn", card, "button_confirm", Common("Common_Title_Acquired"), {-140, -80},
                              {250, 96});
  w.npcCoinAdsBtn = Action("NpcCoinAdsBtn", card, "button", Common("Common_Title_Video_Double_M"), {140, -80}, {250, 96});
  // The returned transform is not needed, since this card gets no buttons here.
  Card("NpcBookRewardRoot", screen, w.npcBookRewardRoot, w.npcBookRewardCoinTxt);

  // -330 + 190 = -140, so the panel follows the speech if kSpeechY changes. The hook and smelting
  // panels use the same spot, and two shown at once would overlap.
  GameObject* end = W::Node("NpcTutorialEndRoot", screen, {0, kSpeechY + 190}, {300, 100});
  w.npcTutorialEndRoot = end;
  w.npcTutorialEndBtn = Action("NpcTutorialEndBtn", end->transform(), "button_confirm", Common("Common_Title_Acquired"),
                               {80, 0}, {260, 96});
  end->SetActive(false);

  GameObject* hook = W::Node("NpcHookAdsRoot", screen, {0, kSpeechY + 190}, {560, 100});
  w.npcHookAdsRoot = hook;
  w.npcHookShopBtn = Action("NpcHookShopBtn", hook->transform(), "button_confirm", Common("Common_Title_Shop_M"),
                            {-50, 0}, {230, 96});
  w.npcHookAdsBtn = Action("NpcHookAdsBtn", hook->transform(), "button", Common("Common_Title_Free_L"), {210, 0}, {230, 96});
  // Shares the x of 210 with the ads button, so the time stands centred under it; a change to one
  // needs the other.
  w.npcHookAdsTimeTxt = W::Label("NpcHookAdsTimeTxt", hook->transform(), "", {210, -66}, {230, 36}, 24);
  hook->SetActive(false);

  GameObject* smelting = W::Node("NpcSmeltingTutorialRoot", screen, {0, kSpeechY + 190}, {300, 100});
  w.npcSmeltingTutorialRoot = smelting;
  w.npcSmeltingTutorialBtn = Action("NpcSmeltingTutorialBtn", smelting->transform(), "button",
                                    Common("Common_Title_Smelting_M"), {80, 0}, {260, 96});
  smelting->SetActive(false);
}

}  // namespace

// Meant to run once per popup: a second call would create a second set of widgets and overwrite
// the stored references.
void TutorialCharacterLayout::Build(PopupUiViewController& popup, Transform* screen) {
  BuildSpeech(popup, screen);
  BuildCards(popup, screen);
  TutorialCharacterWidgets& w = popup.widgets.npc;
  // The listeners hold the popup by reference, so it must live as long as these buttons can be
  // pressed.
  w.npcCoinRewardBtn->onClick.AddListener([&popup] { popup.LevelupCoinRewardBtnAction(); });
  w.npcCoinAdsBtn->onClick.AddListener([&popup] { popup.LevelupCoinAdsBtnAction(); });
  w.npcHookShopBtn->onClick.AddListener([&popup] { popup.HookShopBtnAction(); });
  w.npcHookAdsBtn->onClick.AddListener([&popup] { popup.HookAdsBtnAction(); });
  w.npcTutorialEndBtn->onClick.AddListener([&popup] { popup.TutorialEndBtnAction(); });
}
