/*
 * Draws the three package panels and their lobby buttons, and stores the parts in the page and its
 * PackageOfferWidgets. Each panel hangs under a full-screen shade that starts hidden; the stored
 * root is that shade, so one SetActive shows or hides both. No listeners are added and no purchase
 * state is read here: locks start on, done marks off and the first tab open, for other code to
 * change. Level-up rows come from LevelUpPackageReward::All(), while the contents of the other two
 * panels are written out here.
 */
#include "lobby/PackageOffersLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "frame/util/BF_Util.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/ReadyViewController.h"

namespace {

using eng::GameObject;
using eng::Transform;
using eng::Vector2;
using W = LobbyWidgets;

const eng::Color kPanelText = W::Hex("#3a2a18");
constexpr Vector2 kLobbyButtonSize{104, 92};
constexpr float kLobbyButtonY = -440;  // under the ad offers, above the bottom band
constexpr float kPanelTitleY = 400;
constexpr float kFirstRewardY = 250;
constexpr float kRewardRowStep = 92;
constexpr float kRewardRowHeight = 84;

std::string Common(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextCommon(key); }

// The dark layer that keeps touches off the lobby while a panel is open, and the paper panel on it.
Transform* PanelOver(const char* name, Transform* root, Vector2 size, eng::Ref<GameObject>& rootOut) {
  eng::Image* shade = W::Picture(name, root, "overlay", {0, 0}, {720, 1280}, W::Hex("#0000008c"));
  shade->raycastTarget = true;
  rootOut = shade->gameObject();
  shade->gameObject()->SetActive(false);
  return W::Picture("Panel", shade->gameObject()->transform(), "panel", {0, -20}, size)->gameObject()->transform();
}

// Between the panel's edge and its close button.
void Title(Transform* panel, const std::string& text, float y) {
  W::Label("Title", panel, text, {0, y}, {400, 64}, W::FittingFontSize(text, 400, 44), kPanelText);
}

// The lobby's small buttons keep each word on one line, Cyrillic's wider letters included.
eng::Button* SmallButton(const char* name, Transform* root, const std::string& text, float x) {
  eng::Button* button = W::TextButton(name, root, "button_confirm", text, {x, kLobbyButtonY}, kLobbyButtonSize, 20);
  // Child 0 is the text that TextButton made. Its size is worked out again for a width of 104 - 28
  // = 76; if there is no Text, the button stays as it was made.
  if (auto* label = button->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>()) {
    label->fontSize = W::FittingFontSize(text, kLobbyButtonSize.x - 28, 20);
  }
  return button;
}

eng::Button* CloseButton(Transform* panel, Vector2 at) {
  return W::TextButton("Btn_Close", panel, "button_warning", "X", at, {88, 88}, 40);
}

// Coins, needles or capsules with their figure, in a line.
void Goods(Transform* parent, const char* sprite, const std::string& figure, Vector2 at, int fontSize = 32,
           float width = 200) {
  // The icon's centre is 70 left of at.x. The figure's left edge is 30 left of it whatever the
  // width, because half the width is added to the centre: at x 0 and width 200 it runs from -30 to
  // 170.
  W::Picture("Icon", parent, sprite, {at.x - 70, at.y}, {48, 48});
  W::Label("Figure", parent, figure, {at.x - 30 + width / 2, at.y}, {width, 48}, fontSize, kPanelText,
           eng::TextAnchor::MiddleLeft);
}

eng::GameObject* RefundButton(Transform* panel, Vector2 at) {
  const std::string text = Common("Common_Title_Refund_Policy_M");
  eng::Button* button = W::TextButton("Btn_CoolingOff", panel, "button", text, at, {220, 88}, 22);
  return button->gameObject();
}

void BuildLobbyButtons(ReadyViewController& page, Transform* root) {
  eng::Button* levelUp = SmallButton("Btn_LevelUpPackage", root, Common("Common_Title_LevelUp_Package_M"), -274);
  page.m_pLevelUpPackageBtn = levelUp->gameObject();
  // Centred at {42, 36}, the dot sticks out of the button's top right corner by 8 each way. As a
  // child of the button, it hides with it.
  eng::Image* dot = W::Picture("RedBeen", levelUp->gameObject()->transform(), "bubble",
                               {kLobbyButtonSize.x / 2 - 10, kLobbyButtonSize.y / 2 - 10}, {36, 36}, W::Hex("#e8463a"));
  page.packages.m_pLevelIpPackageRedBeen = dot->gameObject();
  dot->gameObject()->SetActive(false);
  page._startpackBtn = SmallButton("Btn_StartPack", root, Common("Common_Title_Start_Pack_M"), -146)->gameObject();
  // The hook packs have no way in from the lobby: its show keeps this button hidden.
  page._packageBtn = SmallButton("Btn_Package", root, Common("Common_Title_Hook_Pack_M"), -274)->gameObject();
  // It also lies on the level-up button's spot, x -274, so showing it would cover that one.
  page._packageBtn->SetActive(false);
}

void BuildHookPacks(ReadyViewController& page, Transform* root) {
  PackageOfferWidgets& p = page.packages;
  Transform* panel = PanelOver("PackagePopup", root, {660, 900}, p.m_pPackagePopup);
  Title(panel, Common("Common_Title_Hook_Pack_M"), kPanelTitleY);
  p._packageCloseBtn = CloseButton(panel, {270, kPanelTitleY});
  p._packageInAppEventLabel =
      W::Label("EventLabel", panel, Common("Common_Title_First_Purchase_M"), {0, 330}, {560, 48}, 32, W::Hex("#e8463a"))
          ->gameObject();
  struct Pack {
    int coins, needles, mcoin;
  };
  // One entry per pack, kPacks in all, since the loop below indexes by pack. The figures are only
  // drawn from here, so a change alters the panel's text and nothing else.
  const Pack packs[] = {{19500, 20, 100}, {78000, 100, 500}, {325000, 300, 1500}};
  for (int i = 0; i < PackageOfferWidgets::kPacks; ++i) {
    const float y = 190.0f - 210.0f * static_cast<float>(i);
    Transform* row = W::Picture("Pack", panel, "panel", {0, y}, {600, 190}, W::Hex("#f3e6c8"))->gameObject()->transform();
    const Pack& pack = packs[i];
    // Both looks are built on the same spot and both are left active; _packageBase and
    // _packageEvent allow one to be chosen. For the first pack they stand for 19500 and 39000
    // coins.
    for (int look = 0; look < 2; ++look) {
      const int times = look == 0 ? 1 : 2;  // the first purchase doubles everything
      GameObject* goods = W::Node(look == 0 ? "Base" : "Event", row, {-110, 0}, {360, 170});
      Goods(goods->transform(), "coin", BaseFrame::BF_Util::GetThousandCommaText(pack.coins * times), {0, 52});
      Goods(goods->transform(), "needle", BaseFrame::BF_Util::GetThousandCommaText(pack.needles * times), {0, 0});
      Goods(goods->transform(), "icon_buff", BaseFrame::BF_Util::GetThousandCommaText(pack.mcoin * times), {0, -52});
      if (look == 1) W::Label("Double", goods->transform(), "x2", {-150, 52}, {60, 48}, 30, W::Hex("#e8463a"));
      (look == 0 ? p._packageBase : p._packageEvent)[static_cast<std::size_t>(i)] = goods;
    }
    eng::Button* buy = W::TextButton("Btn_Buy", row, "button_confirm", "", {180, 0}, {200, 96}, 30);
    p._packageBuyBtn[static_cast<std::size_t>(i)] = buy;
    p._packageLocalPrice[static_cast<std::size_t>(i)] = W::Label(
        "Price", buy->gameObject()->transform(), Common("Common_Title_Purchase_M"), {0, 0}, {188, 88}, 30);
  }
  p.m_pCoolingOff_Btn = RefundButton(panel, {-170, -390});
}

// A level reward: its title, its coins and the collect button (text, not-yet mark, done mark).
void BuildReward(PackageOfferWidgets& p, Transform* content, const LevelUpPackageReward& reward, float y) {
  // Reward numbers start at 1 and run across the packs, so number 1 goes into slot 0. A number
  // outside 1 to kCount would index beyond the arrays.
  const auto at = static_cast<std::size_t>(reward.num - 1);
  Transform* row = W::Picture("Reward", content, "panel", {0, y}, {600, kRewardRowHeight}, W::Hex("#f3e6c8"))
                       ->gameObject()
                       ->transform();
  p.m_pLevelUpPackageTitleText[at] =
      W::Label("Title", row, "", {-205, 0}, {170, 80}, 24, kPanelText, eng::TextAnchor::MiddleLeft);
  Goods(row, "coin", BaseFrame::BF_Util::GetThousandCommaText(reward.coins), {-25, 0}, 28, 170);
  // Made before the button so that it lies behind it: 176 by 96 around 150 by 76 leaves a rim of
  // 13 at the sides and 10 above and below.
  eng::Image* glow = W::Picture("Tween", row, "bubble", {215, 0}, {176, 96}, W::Hex("#ffd84a90"));
  glow->gameObject()->SetActive(false);
  p.m_pLevelUpPackageTween[at] = glow->gameObject();
  eng::Button* button = W::TextButton("Btn_Reward", row, "panel", "", {215, 0}, {150, 76}, 26);
  Transform* face = button->gameObject()->transform();
  // The two marks have no field in PackageOfferWidgets and are told apart by child index, so this
  // one has to be made before Done, and anything new on the button belongs after both.
  W::Label("NotYet", face, "Lv." + std::to_string(reward.level), {0, 0}, {140, 72}, 26, W::Hex("#fff8e8"));
  GameObject* done = W::Picture("Done", face, "star", {60, 26}, {30, 30}, W::Hex("#ffd84a"))->gameObject();
  done->SetActive(false);
  p.m_pLevelUpPackageRewardBtn[at] = button;
}

void BuildLevelUpTabs(PackageOfferWidgets& p, Transform* panel) {
  // Typed by hand, one per pack. They do not follow the levels in LevelUpPackageReward, so the two
  // must be changed together.
  const char* ranges[] = {"Lv.10~60", "Lv.70~80", "Lv.90~100"};
  for (int i = 0; i < PackageOfferWidgets::kPacks; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const float x = -205.0f + 205.0f * static_cast<float>(i);
    // The tab's own picture takes the touches and carries the button. Off and On lie over it, and
    // the label comes last so that neither hides it.
    eng::Image* tab = W::Picture("Tab", panel, "button_disabled", {x, 320}, {190, 88});
    tab->raycastTarget = true;
    p.m_pLevelUpPackageTap[at] = tab->gameObject()->AddComponent<eng::Button>();
    p.m_pLevelUpPackageRootOff[at] = W::Picture("Off", tab->gameObject()->transform(), "button_disabled", {0, 0}, {190, 88})->gameObject();
    p.m_pLevelUpPackageRootOn[at] = W::Picture("On", tab->gameObject()->transform(), "button", {0, 0}, {190, 88})->gameObject();
    W::Label("Label", tab->gameObject()->transform(), ranges[i], {0, 0}, {180, 80}, 28);
    // The first tab starts lit to match BuildLevelUpPacks, which leaves only the first pack's
    // content active.
    p.m_pLevelUpPackageRootOn[at]->SetActive(i == 0);
    p.m_pLevelUpPackageRootOff[at]->SetActive(i != 0);
  }
}

void BuildLevelUpPacks(ReadyViewController& page, Transform* root) {
  PackageOfferWidgets& p = page.packages;
  Transform* panel = PanelOver("LevelUpPackagePopup", root, {660, 960}, p.m_pLevelUpPackagePopup);
  Title(panel, Common("Common_Title_LevelUp_Package_M"), kPanelTitleY + 20);
  p.m_pLevelUpPackageCloseBtn = CloseButton(panel, {270, kPanelTitleY + 20});
  BuildLevelUpTabs(p, panel);
  for (int pack = 1; pack <= PackageOfferWidgets::kPacks; ++pack) {
    const auto at = static_cast<std::size_t>(pack - 1);
    GameObject* content = W::Node("Content", panel, {0, -60}, {620, 640});
    p.m_pLevelUpPackageRoot[at] = content;
    float y = kFirstRewardY;
    int rows = 0;
    for (const LevelUpPackageReward& reward : LevelUpPackageReward::All()) {
      // Rows keep the order of All(). Six fit: the sixth is at 250 - 5 x 92 = -210 and ends at
      // -252, just above the buy button's top edge at -262.
      if (reward.pack != pack) continue;
      BuildReward(p, content->transform(), reward, y);
      y -= kRewardRowStep;
      ++rows;
    }
    // Over the rewards until the pack is bought.
    const float covered = kRewardRowStep * static_cast<float>(rows);
    // The top edge is 250 + 46 = 296 for any count. With six rows, covered is 552 and the centre
    // 296 - 276 = 20, so the lock runs from 296 to -256, 4 beyond the first and last row.
    eng::Image* lock = W::Picture("Lock", content->transform(), "white",
                                  {0, kFirstRewardY + kRewardRowStep / 2 - covered / 2}, {610, covered},
                                  W::Hex("#00000050"));
    // Made after the rewards, the lock takes the touches meant for their buttons, while the buy
    // button below it stays free.
    lock->raycastTarget = true;
    p.m_pLevelUpPackageLock[at] = lock->gameObject();
    eng::Button* buy = W::TextButton("Btn_Buy", content->transform(), "button_confirm", "", {130, -310}, {280, 96}, 30);
    p.m_pLevelUpPackageBuyBtn[at] = buy;
    p.m_pLevelUpPackage_LocalPrice[at] = W::Label("Price", buy->gameObject()->transform(),
                                                  Common("Common_Title_Purchase_M"), {0, 0}, {268, 88}, 30);
    content->SetActive(pack == 1);
  }
  // It sits on the panel, not in a content, so it stays when the tab changes. The buy buttons line
  // up with it, at -60 - 310 = -370.
  p.m_pLevelUpCoolingOff = RefundButton(panel, {-170, -370});

  // The notice hangs on the root, not on the level-up panel, so it lies over that panel and does
  // not close with it.
  eng::Image* notice = W::Picture("RewardPopup", root, "overlay", {0, 0}, {720, 1280}, W::Hex("#0000008c"));
  notice->raycastTarget = true;
  p.m_pLevelUpPackageRewardPopup = notice->gameObject();
  Transform* card = W::Picture("Panel", notice->gameObject()->transform(), "panel", {0, 40}, {480, 340})->gameObject()->transform();
  W::Picture("Coin", card, "coin", {-110, 50}, {72, 72});
  p.m_pLevelUpPackageRewardCoinText =
      W::Label("Coins", card, "", {50, 50}, {260, 80}, 56, kPanelText, eng::TextAnchor::MiddleLeft);
  p.m_pLevelUpPackageRewardCloseBtn =
      W::TextButton("Btn_Ok", card, "button_confirm", Common("Common_Btn_OK"), {0, -90}, {240, 88}, 36);
  notice->gameObject()->SetActive(false);
}

void BuildStartPack(ReadyViewController& page, Transform* root) {
  PackageOfferWidgets& p = page.packages;
  Transform* panel = PanelOver("StartPackRoot", root, {620, 760}, p._startpackRoot);
  // This is the panel without its shade, so moving or scaling it leaves the dark layer as it is.
  p._startpackTween = panel->gameObject();
  Title(panel, Common("Common_Title_Start_Pack_M"), 310);
  p._startpackCloseBtn = CloseButton(panel, {250, 310});
  Transform* goods = W::Picture("Goods", panel, "panel", {0, 60}, {540, 330}, W::Hex("#f3e6c8"))->gameObject()->transform();
  Goods(goods, "coin", BaseFrame::BF_Util::GetThousandCommaText(202020), {-120, 100}, 40, 360);
  Goods(goods, "needle", "100", {-120, 0}, 40, 360);
  Goods(goods, "icon_buff", Common("Common_Title_XP_Capsule_M") + " x100", {-120, -100}, 32, 360);
  eng::Button* buy = W::TextButton("Btn_Buy", panel, "button_confirm", "", {0, -200}, {320, 96}, 30);
  p._startpackBuyBtn = buy;
  p._startpackBuyPriceText =
      W::Label("Price", buy->gameObject()->transform(), Common("Common_Title_Purchase_M"), {0, 0}, {308, 88}, 30);
  p._startCoolingOff = RefundButton(panel, {-170, -320});
}

}  // namespace

void PackageOffersLayout::Build(ReadyViewController& page, Transform* root) {
  // Later children lie over earlier ones, so the lobby buttons come first and each shade covers
  // them. A second call for the same page would draw everything again and replace the stored
  // parts.
  BuildLobbyButtons(page, root);
  BuildHookPacks(page, root);
  BuildLevelUpPacks(page, root);
  BuildStartPack(page, root);
}
