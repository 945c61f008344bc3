/*
 * Builds the lobby page's object tree and stores its parts in the fields of the
 * ReadyViewController it creates. Build makes the stretched root and the controller, then passes
 * both through one builder per area, and the package offers are added last. The builders keep no
 * state: they fix places, sizes, colours and starting visibility, while the controller later binds
 * the buttons, writes the texts and switches the parts. Parts that share a place rely on the
 * controller to choose between them.
 */
#include "lobby/ReadyPageLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/ViewControllerEffector.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/PackageOffersLayout.h"
#include "lobby/ReadyViewController.h"

namespace {

using eng::GameObject;
using eng::Transform;
using eng::Vector2;
using W = LobbyWidgets;

// Distance of both columns from the centre. A 128 px button covers 198 to 326, which leaves 34 px
// to the edge of the 720 px canvas.
constexpr float kColumnX = 262;
constexpr float kTopButtonY = 458;  // under the top bar
constexpr float kButtonStep = 124;      // 100 px buttons, 24 px apart
constexpr Vector2 kButtonSize{128, 100};

std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

// Rows count downwards from the top: row 0 lies at 458, row 1 at 334 and row 5 at 458 - 620 =
// -162.
eng::Button* NavButton(const char* name, Transform* parent, const char* sprite, const std::string& text, float x,
                       int row) {
  return W::TextButton(name, parent, sprite, text, {x, kTopButtonY - kButtonStep * row}, kButtonSize, 20);
}

// A small round mark at a button's top right corner.
GameObject* Mark(const char* name, eng::Button* button, const char* colour, const std::string& text = "") {
  // On a 128 x 100 button the centre falls at (54, 40), so the 44 px dot reaches 12 px past the
  // top and right edges. As a child of the button it disappears with it.
  eng::Image* dot = W::Picture(name, button->gameObject()->transform(), "bubble", {kButtonSize.x / 2 - 10, kButtonSize.y / 2 - 10},
                               {44, 44}, W::Hex(colour));
  if (!text.empty()) W::Label("Text", dot->gameObject()->transform(), text, {0, 0}, {44, 44}, 16);
  // Marks start hidden; the controller turns them on from the player's state.
  dot->gameObject()->SetActive(false);
  return dot->gameObject();
}

// The left column starts at row 1 because BuildGamesService puts the login button in its row 0.
// The right column uses row 0 for the quest.
void BuildNavigation(ReadyViewController& page, Transform* root) {
  page._shopBtn = NavButton("Btn_Shop", root, "button_confirm", Common("Common_Title_Shop_M"), -kColumnX, 1);
  page.m_pRedBean = Mark("RedBean", page._shopBtn.get(), "#e8463a");
  page._adShopBtn = NavButton("Btn_AdShop", root, "button_confirm", Common("Common_Title_Ad_Shop_M"), -kColumnX, 2);
  page._fishBookBtn = NavButton("Btn_FishBook", root, "button", Common("Common_Title_FishBook_M"), -kColumnX, 3);
  page.DirectFishBookNew = Mark("DirectFishBookNew", page._fishBookBtn.get(), "#e8463a", "N");
  page._aquaSelectBtn = NavButton("Btn_AquaSelect", root, "button", Common("Common_Title_Aquarium_M"), -kColumnX, 4);
  // Both aquarium marks sit in the same corner. SetNewMark shows the second one only while the
  // first is off, so they do not cover each other.
  page._aquaSelectFullObject = Mark("AquaFull", page._aquaSelectBtn.get(), "#ff7a59", "!");
  page._aquaSelectMaxObject = Mark("AquaMax", page._aquaSelectBtn.get(), "#5cc86a", "!");
  page._mapSelectBtn = NavButton("Btn_MapSelect", root, "button", Common("Common_Title_Map_M"), -kColumnX, 5);

  // Made without a text of its own: the label is added separately and kept in _questTxt, so that
  // SetQuestLabel can change its words and colour later.
  page._questBtn = NavButton("Btn_Quest", root, "button", "", kColumnX, 0);
  page._questTxt = W::Label("QuestLabel", page._questBtn->gameObject()->transform(), Common("Common_Title_Quest_M"),
                            {0, 0}, {kButtonSize.x - 12, kButtonSize.y - 8}, 20);
  page._smeltingBtn = NavButton("Btn_Smelting", root, "button", Common("Common_Title_Smelting_M"), kColumnX, 1);
  page._multiBtn = NavButton("Btn_Multi", root, "button", Common("Common_Title_Multi_M"), kColumnX, 2);
  // The level is written out here, while SetMultiBtn compares with kMultiLevel; a new limit has to
  // be changed in both places.
  page.MultiBtnLockIcon = Mark("MultiBtnLockIcon", page._multiBtn.get(), "#b4bcc4", "Lv5");
  page._secretBtn = NavButton("Btn_Secret", root, "button", Common("Common_Title_Secret_M"), kColumnX, 3);
  Transform* secret = page._secretBtn->gameObject()->transform();
  // The three strips lie on one spot, from 50 to 70 px below the button's centre, which is right
  // under its lower edge. The controller switches them by the state of the secret stage, and the
  // count label is placed over them.
  page._secretOffBtn = W::Picture("SecretOff", secret, "white", {0, -60}, {110, 20}, W::Hex("#b4bcc4"))->gameObject();
  page._secretOpenBtn = W::Picture("SecretOpen", secret, "white", {0, -60}, {110, 20}, W::Hex("#ffd84a"))->gameObject();
  page._secretOnBtn = W::Picture("SecretOn", secret, "white", {0, -60}, {110, 20}, W::Hex("#5cc86a"))->gameObject();
  page.SecretCount_Label = W::Label("SecretCount_Label", secret, "", {0, -60}, {110, 22}, 18);
  page._rewardBtn = NavButton("Btn_Reward", root, "button", "", kColumnX, 4);
  Transform* reward = page._rewardBtn->gameObject()->transform();
  // The fish and the gift share a place too; Show picks one by whether the reward count stands at
  // five. The "0/5" below is replaced there as well.
  page._rewardOff = W::Picture("RewardOff", reward, "fish", {0, 14}, {64, 40}, W::Hex("#ffffffa0"))->gameObject();
  page._rewardGift = W::Picture("RewardGift", reward, "star", {0, 14}, {48, 48}, W::Hex("#ffd84a"))->gameObject();
  page._rewardTxt = W::Label("RewardTxt", reward, "0/5", {0, -28}, {110, 30}, 22);
  page._moreGameBtn = W::TextButton("Btn_MoreGame", root, "button", Common("Common_Title_MoreGames_M"),
                                    {kColumnX, kTopButtonY - kButtonStep * 5}, kButtonSize, 20);
  // One object goes into two fields, so hiding it through m_pAdBoatBtn also hides what _adBoatBtn
  // refers to.
  page._adBoatBtn = page.m_pAdBoatBtn =
      W::TextButton("Btn_AdBoat", root, "button_confirm", "AD", {-kColumnX, kTopButtonY - kButtonStep * 6}, {100, 100})
          ->gameObject();
  // Its centre is 62 px below the boat button's. The half heights are 50 and 18, so the strip
  // overlaps the button by 6 px and reads as attached to it. The turtle pair uses the same
  // offsets.
  page.m_pAdFreeBtn = W::TextButton("Btn_AdFree", root, "button_confirm", Common("Common_Title_Free_L"),
                                    {-kColumnX, kTopButtonY - kButtonStep * 6 - 62}, {100, 36}, 18)->gameObject();
  // Stands beside the boat button: the boat ends at x = -212 and this one starts at -200.
  page._adTurtleBtn = W::TextButton("Btn_Turtle", root, "button_confirm", "AD", {-150, kTopButtonY - kButtonStep * 6}, {100, 100})->gameObject();
  page._adTurtleBannerBtn =
      W::TextButton("Btn_TurtleBanner", root, "button_confirm", Common("Common_Title_Free_L"), {-150, kTopButtonY - kButtonStep * 6 - 62}, {100, 36}, 18)
          ->gameObject();
}

// The three buttons lie in one row, 148 px apart: 128 px of button and a 20 px gap.
void BuildGamesService(ReadyViewController& page, Transform* root) {
  constexpr float y = kTopButtonY;
  page._googlePlayBtn = W::TextButton("Btn_GooglePlay", root, "button", Common("Common_Title_Google_Login_M"),
                                      {-kColumnX, y}, kButtonSize, 22);
  page._googleRankBtn = W::TextButton("Btn_GoogleRank", root, "button", Common("Common_Title_Ranking_M"),
                                      {-kColumnX + 148, y}, kButtonSize, 18);
  page._googleAchieveBtn = W::TextButton("Btn_GoogleAchieve", root, "button", Common("Common_Title_Achievement_M"),
                                         {-kColumnX + 296, y}, kButtonSize, 18);
  // Both must start in the same state, because the login button's listener looks at the ranking
  // button alone and then flips the two together.
  page._googleRankBtn->gameObject()->SetActive(false);
  page._googleAchieveBtn->gameObject()->SetActive(false);
}

void BuildBanners(ReadyViewController& page, Transform* root) {
  // ShowMapName folds this object by its vertical scale; the name is its child and so folds with
  // it.
  eng::Image* banner = W::Picture("MapName", root, "banner", {0, 200}, {360, 80});
  page._MapName = banner->gameObject();
  page._MapNameTxt = W::Label("Text", banner->gameObject()->transform(), "", {0, 0}, {340, 60}, 36);

  // The secret stage's time panel below has the same centre. ShowSecretMode ends a running
  // challenge and hides this panel before it shows the other.
  eng::Image* challenge = W::Picture("ChallengeTime", root, "panel", {0, 60}, {380, 150});
  page._ChallengeTime = challenge->gameObject();
  Transform* panel = challenge->gameObject()->transform();
  const eng::Color text = W::Hex("#3a2a18");
  page.m_pUILabelChallengeCount = W::Label("Count", panel, "x1", {-120, 34}, {110, 56}, 40, W::Hex("#e8463a"));
  page.m_pUILabelChallengeTime = W::Label("Time", panel, "5:00", {60, 34}, {220, 56}, 40, text);
  W::Picture("Coin", panel, "coin", {-130, -34}, {40, 40});
  // Left-aligned, so the amount grows away from its icon: the box starts at -40 - 70 = -110,
  // exactly where the 40 px coin ends.
  page.m_pUILabelChallengeCoin = W::Label("Coin", panel, "", {-40, -34}, {140, 44}, 30, text, eng::TextAnchor::MiddleLeft);
  W::Picture("Needle", panel, "needle", {70, -34}, {40, 40});
  page.m_pUILabelChallengeHook = W::Label("Hook", panel, "", {140, -34}, {80, 44}, 30, text, eng::TextAnchor::MiddleLeft);
  challenge->gameObject()->SetActive(false);

  eng::Image* secretTime = W::Picture("SecretStageTime", root, "panel", {0, 60}, {380, 90});
  page.m_pSecretStageTime = secretTime->gameObject();
  // Unlike the challenge labels this one is kept in no field, so it can be reached only through
  // the panel's children.
  W::Label("m_pUILabelSecretStageTime", secretTime->gameObject()->transform(), "", {0, 0}, {360, 60}, 36, text);
  secretTime->gameObject()->SetActive(false);
}

void BuildEffects(ReadyViewController& page, Transform* root) {
  // Holds three 72 px icons at -90, 0 and 90, which leaves 18 px between them.
  GameObject* group = W::Node("BuffGroup", root, {0, 310}, {400, 80});
  page.m_BuffGroup = group;
  eng::Image* buff = W::Picture("Icon_Buff", group->transform(), "icon_buff", {-90, 0}, {72, 72});
  page.m_BuffIcon = buff->gameObject();
  // The order is a contract: StepSpecialBuff uses the special buff's type as the index into
  // m_BuffIconList. The colours follow the same order.
  const char* types[] = {"Buff_hook", "Buff_power", "Buff_speed", "Buff_line"};
  const char* colours[] = {"#ffd84a", "#ff7a59", "#4fb0f0", "#5cc86a"};
  for (int i = 0; i < 4; ++i) {
    // All four types are drawn on the same spot above the buff icon, since StepSpecialBuff shows
    // just the one that is running.
    eng::Image* type = W::Picture(types[i], buff->gameObject()->transform(), "bubble", {0, 0}, {56, 56}, W::Hex(colours[i]));
    // A plain picture has to be made a touch target by hand, or the button added to it would
    // receive no touches.
    type->raycastTarget = true;
    type->gameObject()->AddComponent<eng::Button>();
    // The shade is kept in no field; its name is made from the type, as in "Buff_hook_cool".
    W::Picture((std::string(types[i]) + "_cool").c_str(), type->gameObject()->transform(), "white", {0, 0}, {56, 56},
               W::Hex("#00000060"));
    page.m_BuffIconList[static_cast<std::size_t>(i)] = type->gameObject();
  }
  page._AdBuffIcon = W::TextButton("Icon_AdBuff", group->transform(), "button_confirm", "x2", {0, 0}, {72, 72})->gameObject();
  // An empty node with no picture. The controller shows it only while the ranking button is
  // hidden.
  page._lureBuffBtn = W::Node("LureBuffBtn", page._AdBuffIcon->transform(), {0, 0}, {72, 72});
  page._AdTurtleBuffIcon =
      W::TextButton("Icon_TurtleBuff", group->transform(), "button_confirm", "0", {90, 0}, {72, 72})->gameObject();

  // Six arrays run in parallel: index 0 is the Stk capsule, 1 the Xp and 2 the Coin in each of
  // them. The pointers lead to the page's own fields, which the loop fills, so a new capsule needs
  // an entry in every array and a higher loop limit.
  const char* capsules[] = {"Btn_StkBuff", "Btn_XpBuff", "Btn_CoinBuff"};
  const char* titles[] = {"Common_Title_S_Time_Capsule_M", "Common_Title_XP_Capsule_M", "Common_Title_Coin_Capsule_M"};
  eng::Ref<eng::Button>* buttons[] = {&page._stkBuffBtn, &page._xpBuffBtn, &page._coinBuffBtn};
  eng::Ref<GameObject>* effects[] = {&page._StkBuffEffect, &page._XpBuffEffect, &page._CoinBuffEffect};
  eng::Ref<eng::Text>* amounts[] = {&page._stkBuffAmountTxt, &page._xpBuffAmountTxt, &page._coinBuffAmountTxt};
  eng::Ref<eng::Image>* offImages[] = {&page._stkBuffOffImg, &page._xpBuffOffImg, &page._coinBuffOffImg};
  for (int i = 0; i < 3; ++i) {
    // The capsules go down from -250 in steps of 110, to -360 and -470. At 96 px high they stand
    // 14 px apart.
    eng::Button* button = W::TextButton(capsules[i], root, "button", Common(titles[i]), {150, -250.0f - 110 * i}, {150, 96}, 20);
    *buttons[i] = button;
    // 10 px wider and higher than the button, so 5 px of glow show on each side.
    GameObject* effect = W::Picture("Effect", button->gameObject()->transform(), "bubble", {0, 0}, {160, 106},
                                    W::Hex("#ffd84a60"))->gameObject();
    effect->SetActive(false);
    *effects[i] = effect;
    *offImages[i] = W::Picture("Off", button->gameObject()->transform(), "button_disabled", {0, 0}, {150, 96}, W::Hex("#ffffffa0"));
    *amounts[i] = W::Label("Amount", button->gameObject()->transform(), "0", {58, 34}, {44, 28}, 20, W::Hex("#ffd84a"));
  }
}

void BuildTextPopup(ReadyViewController& page, Transform* root) {
  eng::Image* popup = W::Picture("TextPopup", root, "panel", {0, 40}, {560, 160}, W::Hex("#000000b0"));
  page.TextPopup = popup->gameObject();
  // OpenTextPopup fills this with colour tags, so the label has to read rich text.
  page.TextPopupLabel = W::Label("TextPopupLabel", popup->gameObject()->transform(), "", {0, 0}, {520, 140}, 28);
  popup->gameObject()->SetActive(false);
}

}  // namespace

// The builders run within this call, before the page's Start binds the buttons they store. The
// returned page still needs Construct: until it has its models, Show only logs a warning and
// leaves.
ReadyViewController* ReadyPageLayout::Build(Transform* parent) {
  GameObject* go = GameObject::CreateUI("ReadyView", parent);
  static_cast<eng::RectTransform*>(go->transform())->Stretch();
  // Both components are added ahead of the controller, so they are already there whenever it looks
  // for them.
  go->AddComponent<eng::CanvasGroup>();
  go->AddComponent<BaseFrame::ViewControllerEffector>();
  Transform* root = go->transform();
  auto* page = go->AddComponent<ReadyViewController>();
  BuildGamesService(*page, root);
  BuildNavigation(*page, root);
  BuildBanners(*page, root);
  BuildEffects(*page, root);
  BuildTextPopup(*page, root);
  W::Label("Hint", root, BaseFrame::BF_Localization::Instance().GetText("Ingame_PullReel", BaseFrame::eTextCategory::Ingame),
           {0, -590}, {640, 44}, 28);
  PackageOffersLayout::Build(*page, root);
  return page;
}
