/*
 * Builds the shop's lists and sub-panels as trees of cards, labels and buttons, and stores the
 * parts the page has to reach later in the page's own fields. Each builder makes a holder, fills
 * it through the shared row, button and pack helpers, and connects the buttons to methods of
 * ShopViewController. Choice and pack numbers handed to the page count from 1, while the arrays
 * that keep the buttons count from 0. The builders make no call to switch anything off, so
 * alternative looks are created together and left for the page to choose between. Listeners hold
 * the page by reference, so it must outlive its buttons.
 */
#include "shop/ShopPanelsLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "frame/sound/BF_Sound.h"
#include "frame/views/UiKit.h"
#include "model/NumberText.h"
#include "platform/StoreGrant.h"
#include "shop/ShopGoods.h"
#include "shop/ShopViewController.h"
#include "shop/ShopWidgets.h"

namespace K = UiKit;
using eng::GameObject;
using eng::Transform;
using eng::Vector2;
using W = ShopWidgets;

namespace {

// Rows are centred on their panel, so a row spans x from -310 to 310; icon and button offsets are
// worked out from half of this width.
constexpr float kRowWidth = 620;
const eng::Color kEventRed = UiKit::Hex("#e8463a");

// The lookup runs while a panel is being built, and the label receives the resulting string, not
// the key.
std::string Shop(const std::string& key) { return BaseFrame::BF_Localization::Instance().GetTextShop(key); }
std::string MCoinShop(const std::string& key) { return BaseFrame::BF_Localization::Instance().GetText(key, BaseFrame::eTextCategory::M_Coin_Shop); }

// The holder is created as it comes; ShopViewController::ResetPanels is what closes the panels
// when the page is shown.
GameObject* Panel(const char* name, Transform* root, Vector2 at, Vector2 size) {
  GameObject* panel = K::Node(name, root, at, size);
  return panel;
}

// A row card: a picture on the left, a title and a second line in the middle.
Transform* Row(const char* name, Transform* parent, float y, float height, const char* icon, eng::Color tint = eng::Color::white()) {
  // The returned transform is the card's, so callers place labels and buttons relative to the
  // row's centre. The icon centre lies at -310 + 64 = -246, which leaves 20 units between the
  // picture and the card's left edge.
  eng::Image* card = W::Card(name, parent, {0, y}, {kRowWidth, height});
  Transform* t = card->transform();
  K::Picture("Icon", t, icon, {-kRowWidth / 2 + 64, 0}, {88, 88}, tint);
  return t;
}

// The buy button of a row: a currency mark and the price.
eng::Button* PriceButton(const char* name, Transform* row, float x, bool premium, eng::Ref<eng::Text>& price,
                         eng::Ref<eng::GameObject>* mark = nullptr) {
  // The caption is empty because the mark and the price fill the face: the 44-wide mark covers x
  // -84 to -40 and the 120-wide price -38 to 82, so the two do not overlap.
  eng::Button* button = W::Button(name, row, "button_confirm", "", {x, 0}, {200, 96});
  Transform* t = button->gameObject()->transform();
  GameObject* coin = W::CoinMark("Shop_MCoin_Slot_Price_Icon", t, premium, {-62, 0}, 44);
  // The mark is handed out on request, for rows where the page keeps a reference to it; the other
  // callers leave the pointer null.
  if (mark) *mark = coin;
  price = W::FittedLabel("Price", t, "", {22, 0}, {120, 60}, 32, eng::Color::white());
  return button;
}

// A store button: the local price in the store's currency.
eng::Button* StoreButton(const char* name, Transform* row, Vector2 at, eng::Ref<eng::Text>& price) {
  eng::Button* button = W::Button(name, row, "button_confirm", "", at, {200, 88});
  // The label starts with the common purchase caption, so the button has a readable face before a
  // local price is written through the reference.
  price = W::FittedLabel("LocalPrice", button->gameObject()->transform(), W::Common("Common_Title_Purchase_M"), {0, 0},
                         {184, 72}, 32, eng::Color::white());
  return button;
}

// The plain and the first-purchase look of a pack's amount: the later amount, or twice it beside
// a "x2" badge.
void PackLooks(Transform* parent, Vector2 at, float width, const std::string& plain, const std::string& doubled,
               eng::Ref<GameObject>& base, eng::Ref<GameObject>& event) {
  // Both looks occupy the same spot and both are created, so one of them has to be switched off
  // for the amount to be readable. They are separate nodes so that one switch changes amount and
  // badge together.
  GameObject* b = K::Node("Base", parent, at, {width, 56});
  W::FittedLabel("Amount", b->transform(), plain, {0, 0}, {width, 56}, 34);
  base = b;
  GameObject* e = K::Node("Event", parent, at, {width, 56});
  // The label is shifted and narrowed to make room for the badge. With width 220 it spans -100 to
  // 60, and the 52-wide badge centred at 86 begins exactly at 60; the two edges meet for other
  // widths too.
  W::FittedLabel("Amount", e->transform(), doubled, {-20, 0}, {width - 60, 56}, 34, kEventRed);
  eng::Image* badge = K::Picture("Double", e->transform(), "bubble", {width / 2 - 24, 16}, {52, 52}, kEventRed);
  K::Label("x2", badge->transform(), "x2", {0, 0}, {52, 52}, 24);
  event = e;
}

// The first-purchase marker of a pack panel: a ribbon with its text.
void Marker(Transform* panel, float y, eng::Ref<GameObject>& root, eng::Ref<GameObject>& label) {
  // Ribbon and text are siblings under the panel, not parent and child, so hiding the ribbon
  // leaves the text visible. That is why the two references are returned separately and must be
  // switched together.
  eng::Image* ribbon = K::Picture("DoubleEventRoot", panel, "white", {0, y}, {kRowWidth, 56}, kEventRed);
  root = ribbon->gameObject();
  label = W::FittedLabel("InAppEventLabel", panel, Shop("Shop_First_Purchase_Double"), {0, y}, {kRowWidth - 40, 52}, 30,
                         eng::Color::white())
              ->gameObject();
}

// The caller attaches the action and stores the reference, since the panels keep the link in
// different fields.
eng::Button* RefundLink(Transform* panel, Vector2 at) {
  eng::Button* link = W::Button("CoolingOff", panel, "button", Shop("Shop_Refund_Policy"), at, {240, 88}, 26);
  return link;
}

std::string Amount(int value) { return NumberText::N0(value); }

}  // namespace

void ShopPanelsLayout::BuildNeedlePanel(ShopViewController& shop, Transform* root, Vector2 at, Vector2 size) {
  GameObject* panel = Panel("HookSlot", root, at, size);
  shop.m_pHookSlot = panel;
  // The size of the page's button array decides how many rows there are. Choices run from 1,
  // because they also form the text keys and the argument of the buy action, and the array slot is
  // choice - 1.
  for (std::uint16_t choice = 1; choice <= shop.m_pNeedleBtns.size(); ++choice) {
    const ShopGoods::Pack pack = ShopGoods::NeedlePack(choice);
    // Rows step down by 185 and are 160 high, which leaves a gap of 25: choice 1 sits at 380,
    // choice 2 at 195, choice 3 at 10.
    Transform* row = Row("NeedlePack", panel->transform(), 380 - 185.0f * (choice - 1), 160, "needle");
    W::FittedLabel("Name", row, Shop("Shop_Hook_" + std::to_string(choice)), {-40, 0}, {260, 60}, 34, W::kPanelText,
                   eng::TextAnchor::MiddleLeft);
    // A local reference is enough here, as the price is written once below and the page keeps no
    // field for it.
    eng::Ref<eng::Text> price;
    eng::Button* buy = PriceButton("Buy", row, kRowWidth / 2 - 120, false, price);
    price->text = Amount(pack.price);
    // The choice is captured by value, so each button keeps its own number after the loop has
    // moved on.
    buy->onClick.AddListener([&shop, choice] { shop.Shop_IM_hook_BtnAction(choice); });
    shop.m_pNeedleBtns[choice - 1] = buy;
  }
}

void ShopPanelsLayout::BuildFeedPanel(ShopViewController& shop, Transform* root, Vector2 at, Vector2 size) {
  GameObject* panel = Panel("FeedSlot", root, at, size);
  shop.m_pFeedSlot = panel;
  Transform* t = panel->transform();
  // The 56-high ribbon is centred 44 below the panel's top edge, so 16 units stay free above it
  // whatever the panel height.
  Marker(t, size.y / 2 - 44, shop.m_pFeedDoubleEventRoot, shop.m_pFeedInAppEventLabel);
  // The feed sold for coins.
  const ShopGoods::Pack coinFeed = ShopGoods::FeedPack(1);
  Transform* coinRow = Row("FeedCoin", t, 300, 200, "IC_feed_shop01");
  W::FittedLabel("Name", coinRow, Shop("Shop_Feed_1"), {-40, 0}, {260, 60}, 34, W::kPanelText, eng::TextAnchor::MiddleLeft);
  eng::Ref<eng::Text> price;
  // This row sells for coins, so it has a fixed price and neither a doubled look nor a store price
  // label.
  shop.m_pFeedCoinBtn = PriceButton("Buy", coinRow, kRowWidth / 2 - 120, false, price);
  price->text = Amount(coinFeed.price);
  shop.m_pFeedCoinBtn->onClick.AddListener([&shop] { shop.Shop_IM_feed_01BtnAction(); });
  // The two store packs: feed with needles.
  const char* products[] = {"feed_100", "feed_200"};
  // Pointers to the page's own fields, the plain look first and the doubled look second, let the
  // loop below fill them by index. The order of the pairs must match the order of the products.
  eng::Ref<GameObject>* looks[][2] = {{&shop.m_pFeedSlot1Base, &shop.m_pFeedSlot1Event},
                                      {&shop.m_pFeedSlot2Base, &shop.m_pFeedSlot2Event}};
  for (int i = 0; i < 2; ++i) {
    const StoreGrant::Goods goods = StoreGrant::PackGoods(products[i]);
    // The packs land at 70 and -160, continuing the step of 230 from the coin row at 300.
    Transform* row = Row("FeedPack", t, 70 - 230.0f * i, 200, "IC_feed_shop01");
    // Amounts come from the StoreGrant goods of the product, so a change there reaches the label
    // without an edit here. Feed and needles are both doubled in the second text; this affects the
    // display and grants nothing.
    const std::string plain = Amount(goods.feed) + " + " + Amount(goods.needles) + " " + W::Common("Common_Title_Hook_M");
    const std::string twice = Amount(goods.feed * 2) + " + " + Amount(goods.needles * 2) + " " + W::Common("Common_Title_Hook_M");
    W::FittedLabel("Feed", row, W::Common("Common_Title_Feed_M"), {-30, 40}, {280, 44}, 28, W::kPanelText,
                   eng::TextAnchor::MiddleLeft);
    PackLooks(row, {-50, -20}, 220, plain, twice, *looks[i][0], *looks[i][1]);
    eng::Button* buy = StoreButton("Buy", row, {kRowWidth / 2 - 120, 0}, shop.m_pFeedLocalPrice[static_cast<std::size_t>(i)]);
    // The page counts store packs from 1, so index 0 calls the action with 1.
    buy->onClick.AddListener([&shop, i] { shop.Shop_IM_feed_PackBtnAction(i + 1); });
    shop.m_pFeedPackBtns[static_cast<std::size_t>(i)] = buy;
  }
  eng::Button* refund = RefundLink(t, {0, -size.y / 2 + 70});
  refund->onClick.AddListener([&shop] { shop.CoolingOff_BtnAction(); });
  // The object is kept because the page shows this link only in the Korean game.
  shop._feedCoolingOffObj = refund->gameObject();
}

void ShopPanelsLayout::BuildCoinPackPanel(ShopViewController& shop, Transform* root, Vector2 at, Vector2 size) {
  GameObject* panel = Panel("CoinSlot", root, at, size);
  shop.m_pCoinSlot = panel;
  Transform* t = panel->transform();
  Marker(t, size.y / 2 - 44, shop.m_pCoinDoubleEventRoot, shop.m_pCoinInAppEventLabel);
  // The position in this list fixes three things at once: the place on the grid, the slot in the
  // page's arrays and the pack number sent to the buy action. Reordering it changes all of them.
  const char* products[] = {"coin_10000", "coin_25000", "coin_50000", "coin_100000", "coin_250000", "coin_500000"};
  for (std::size_t i = 0; i < 6; ++i) {
    // Two columns and three rows: even indexes go left, odd ones right, and the integer division i
    // / 2 gives the row. Index 3 lands at x 162 and y 290 - 262 = 28.
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 162;
    const float y = 290 - 262.0f * static_cast<float>(i / 2);
    eng::Image* card = W::Card("CoinPack", t, {x, y}, {300, 246});
    Transform* c = card->transform();
    K::Picture("Icon", c, "coin", {0, 64}, {84, 84});
    const int coins = StoreGrant::PackGoods(products[i]).coins;
    PackLooks(c, {0, -4}, 270, Amount(coins), Amount(coins * 2), shop.m_pCoinSlotBase[i], shop.m_pCoinSlotEvent[i]);
    eng::Button* buy = StoreButton("Buy", c, {0, -74}, shop.m_pCoinLocalPriceLabel[i]);
    // A copy made for each pass, so the listener holds its own pack number, from 1 to 6.
    const int pack = static_cast<int>(i) + 1;
    buy->onClick.AddListener([&shop, pack] { shop.Shop_IM_coin_BtnAction(pack); });
    shop.m_pCoinPackBtns[i] = buy;
  }
  eng::Button* refund = RefundLink(t, {0, -size.y / 2 + 50});
  refund->onClick.AddListener([&shop] { shop.CoolingOff_BtnAction(); });
  shop.m_pUIButtonCoolingOff = refund;
}

void ShopPanelsLayout::BuildMCoinList(ShopViewController& shop, Transform* root, Vector2 at, Vector2 size) {
  GameObject* list = Panel("MultiShopList", root, at, size);
  shop.m_pMultiShopList = list;
  Transform* t = list->transform();
  constexpr float kStep = 122, kTop = 430, kHeight = 112;
  // All the rows share one ladder: the boat is row 0, the capsules are rows 1 to 3 and the boosts
  // start at row 4, which lies at 430 - 488 = -58. A step of 122 with a height of 112 leaves 10
  // between rows.
  const auto y = [](int row) { return kTop - kStep * static_cast<float>(row); };
  // Every buy button of this list goes through here, so one page method serves them all and tells
  // them apart by the choice. Choices must start at 1 and stay within m_pMCoinBtns, as choice - 1
  // is used as an index without a check.
  const auto bind = [&shop](eng::Button* button, std::uint16_t choice) {
    button->onClick.AddListener([&shop, choice] { shop.Shop_MCoin_BtnAction(choice); });
    shop.m_pMCoinBtns[choice - 1] = button;
  };
  // The boat: the next one's picture, name, escape blocking and price.
  eng::Image* boatCard = W::Card("Boat", t, {0, y(0)}, {kRowWidth, kHeight});
  Transform* boat = boatCard->transform();
  // The boat does not use Row, because Row returns no reference to its picture and fixes it at 88
  // x 88, while the page needs this image in a field and it is 96 x 48.
  shop._boatImg = K::Picture("BoatImg", boat, "IC_boat_1", {-kRowWidth / 2 + 64, 0}, {96, 48});
  shop._boatTitleTxt = W::FittedLabel("BoatTitle", boat, "", {-40, 22}, {280, 44}, 30, W::kPanelText, eng::TextAnchor::MiddleLeft);
  shop._mCoinBoatBuffTxt = W::FittedLabel("BoatBuff", boat, "", {-40, -24}, {280, 40}, 24, W::kPanelText, eng::TextAnchor::MiddleLeft);
  bind(PriceButton("Buy", boat, kRowWidth / 2 - 110, true, shop._boatBuyMCoinTxt, &shop._boatMcoinImg), ShopGoods::kBoat);
  // Three packs of ten capsules.
  struct Capsule {
    const char* icon;
    // Pointers to members let the table name the page field that receives each label, so one loop
    // can fill different fields.
    eng::Ref<eng::Text> ShopViewController::*title;
    // Null when the capsule has no second line.
    eng::Ref<eng::Text> ShopViewController::*buff;
  };
  // The order must follow the choice numbers that start at ShopGoods::kStkCapsules, since the loop
  // adds the index to that constant.
  const Capsule capsules[] = {{"IM_capsule_stk", &ShopViewController::_mCoinSTimeTitleTxt, &ShopViewController::_mCoinSTimeBuffTxt},
                              {"IM_capsule_xp", &ShopViewController::_mCoinxpTitleTxt, nullptr},
                              {"IM_capsule_coin", &ShopViewController::_mCoincoinTitleTxt, &ShopViewController::_mCoinCoinBuffTxt}};
  for (int i = 0; i < 3; ++i) {
    Transform* row = Row("Capsule", t, y(1 + i), kHeight, capsules[i].icon);
    // The member pointer is applied after the table lookup, so this assigns the page field named
    // by the entry. A title with a second line is raised to 22; one without stays in the middle of
    // the row.
    shop.*capsules[i].title =
        W::FittedLabel("Title", row, "", {-40, capsules[i].buff ? 22.0f : 0.0f}, {280, 44}, 30, W::kPanelText, eng::TextAnchor::MiddleLeft);
    if (capsules[i].buff)
      shop.*capsules[i].buff = W::FittedLabel("Buff", row, "", {-40, -24}, {280, 40}, 24, W::kPanelText, eng::TextAnchor::MiddleLeft);
    eng::Ref<eng::Text> price;
    eng::Button* buy = PriceButton("Buy", row, kRowWidth / 2 - 110, true, price);
    price->text = std::to_string(ShopGoods::kCapsulePrice);
    // Consecutive choices: the first capsule gets kStkCapsules itself and the third kStkCapsules +
    // 2.
    bind(buy, static_cast<std::uint16_t>(ShopGoods::kStkCapsules + i));
  }
  // Four boosts: the step each buys, the counter against the level and the price.
  struct Boost {
    const char* icon;
    const char* name;
    eng::Ref<eng::Text> ShopViewController::*step;
  };
  const Boost boosts[] = {{"IC_buff_power_img", "M_Coin_Shop_Increase_Power", &ShopViewController::_mCoinAttackBuffTxt},
                          {"IC_buff_speed_img", "M_Coin_Shop_Increase_Speed", &ShopViewController::_mCoinspeedBuffTxt},
                          {"IM_S_damage", "M_Coin_Shop_Increase_S_Damage", &ShopViewController::_mCoinsDamageBuffTxt},
                          {"IC_buff_line_img", "M_Coin_Shop_Increase_Line", &ShopViewController::_mCoinlineBuffTxt}};
  // The count comes from ShopGoods, so the table above needs an entry for each boost, in the order
  // of the choices that begin at kPowerUp.
  for (std::size_t i = 0; i < ShopGoods::kBoosts; ++i) {
    Transform* row = Row("Boost", t, y(4 + static_cast<int>(i)), kHeight, boosts[i].icon);
    W::FittedLabel("Name", row, MCoinShop(boosts[i].name), {-40, 28}, {280, 40}, 28, W::kPanelText, eng::TextAnchor::MiddleLeft);
    // Three lines share the row, at 28, -8 and -38. The name is fixed at build time, while step
    // and counter start empty and are kept in page fields.
    shop.*boosts[i].step = W::FittedLabel("Step", row, "", {-40, -8}, {280, 32}, 22, W::kPanelText, eng::TextAnchor::MiddleLeft);
    shop.m_pBoostCounterLabels[i] = W::FittedLabel("Counter", row, "", {-40, -38}, {280, 30}, 22, K::Hex("#7a3fd9"),
                                                   eng::TextAnchor::MiddleLeft);
    // Label and currency mark are both kept by the page, unlike those of the capsules, whose price
    // is a constant.
    bind(PriceButton("Buy", row, kRowWidth / 2 - 110, true, shop.m_pBoostPriceLabels[i], &shop.m_pBoostPriceIcons[i]),
         static_cast<std::uint16_t>(ShopGoods::kPowerUp + i));
  }
}

void ShopPanelsLayout::BuildAdPanel(ShopViewController& shop, Transform* root, Vector2 at, Vector2 size) {
  GameObject* panel = Panel("AdBuffSlot", root, at, size);
  shop.m_pAdBuffSlot = panel;
  struct Offer {
    eAdCoolDown kind;
    const char* icon;
    eng::Color tint;
    const char* titleKey;  // empty: the label the show writes
    // Null for an offer whose row shows no label of its own; the feed offer is that case.
    eng::Ref<eng::Text> ShopViewController::*label;
  };
  const eng::Color plain = eng::Color::white();
  const Offer offers[] = {
      {eAdCoolDown::Coin, "coin", plain, "", &ShopViewController::_adCoinTitleTxt},
      {eAdCoolDown::Needle, "needle", plain, "Common_Title_Hook_M", &ShopViewController::_adNeedle_counter_Label},
      {eAdCoolDown::StimeCapsule, "IM_capsule_stk", plain, "Common_Title_S_Time_Capsule_M", &ShopViewController::_adStkCapsule_counter_Label},
      {eAdCoolDown::XpCapsule, "IM_capsule_xp", plain, "Common_Title_XP_Capsule_M", &ShopViewController::_adXpCapsule_counter_Label},
      {eAdCoolDown::CoinCapsule, "IM_capsule_coin", plain, "Common_Title_Coin_Capsule_M", &ShopViewController::_adCoinCapsule_counter_Label},
      {eAdCoolDown::Mcoin, "IC_bcoin", plain, "", &ShopViewController::_adMcoinTitleTxt},
      {eAdCoolDown::Feed, "IC_feed_shop01", plain, "Common_Title_Feed_M", nullptr},
  };
  // Seven rows of 124 with a step of 136 run from 408 down to -408, so they are centred on the
  // panel.
  for (int i = 0; i < 7; ++i) {
    const Offer& o = offers[i];
    Transform* row = Row("AdOffer", panel->transform(), 408 - 136.0f * static_cast<float>(i), 124, o.icon, o.tint);
    if (*o.titleKey) W::FittedLabel("Title", row, W::Common(o.titleKey), {-50, 18}, {260, 46}, 30, W::kPanelText, eng::TextAnchor::MiddleLeft);
    if (o.label) {
      // An offer with a title uses the label as a violet counter below it. Without a title, as for
      // coin and M-coin, the label takes the title's place in the middle of the row and its
      // colour.
      const bool counter = *o.titleKey != '\0';
      shop.*o.label = W::FittedLabel("Label", row, "", counter ? Vector2{-50, -26} : Vector2{-50, 0}, {260, 46}, 30,
                                     counter ? ShopWidgets::kMCoinViolet : W::kPanelText, eng::TextAnchor::MiddleLeft);
    }
    eng::Button* watch = W::Button("Watch", row, "button_confirm", "", {kRowWidth / 2 - 110, 0}, {190, 96});
    Transform* w = watch->gameObject()->transform();
    // The slot is chosen by the offer's kind and not by its row, so rows can be reordered freely,
    // but m_adOffers must have room for the highest kind used here.
    ShopViewController::AdOffer& offer = shop.m_adOffers[static_cast<std::size_t>(o.kind)];
    offer.button = watch;
    // The free caption and the clock with its remaining time overlap on the same button, so the
    // page keeps all three parts and has to show one side or the other.
    offer.image = W::FittedLabel("Img", w, "AD " + W::Common("Common_Title_Free_L"), {0, 0}, {176, 80}, 30, eng::Color::white())->gameObject();
    offer.timeIcon = K::Picture("IC_time_icon", w, "dial", {-60, 0}, {44, 44})->gameObject();
    offer.coolTime = W::FittedLabel("CoolTime", w, "", {22, 0}, {110, 60}, 32, eng::Color::white());
    // The listener needs its own copy, because o refers to the local table, which is gone once
    // this method returns.
    const eAdCoolDown kind = o.kind;
    watch->onClick.AddListener([&shop, kind] { shop.Shop_IM_Ad_BtnAction(kind); });
  }
}

void ShopPanelsLayout::BuildPremiumOffer(ShopViewController& shop, Transform* root) {
  GameObject* layer = W::Blocker("PremiumPopup", root, 0.55f);
  shop.m_pPremiumPopup = layer;
  eng::Image* card = W::Card("Panel", layer->transform(), {0, 0}, {620, 820});
  // Lets the card catch touches itself, so that a tap between its buttons does not go through to
  // what lies behind it.
  card->raycastTarget = true;
  Transform* t = card->transform();
  W::FittedLabel("Title", t, Shop("Shop_Premium_Title"), {0, 340}, {400, 70}, 48);
  const StoreGrant::Goods goods = StoreGrant::PackGoods("pack_30000");
  // Fills one look with the pack's three goods multiplied by times. Capturing goods by reference
  // is fine because the lambda is called only inside this method and never stored.
  const auto contents = [&goods](Transform* look, int times, eng::Color colour) {
    const std::pair<const char*, std::string> lines[] = {
        {"coin", Amount(goods.coins * times)},
        {"needle", Amount(goods.needles * times) + " " + W::Common("Common_Title_Hook_M")},
        {"IC_feed_shop01", Amount(goods.feed * times) + " " + W::Common("Common_Title_Feed_M")}};
    for (int i = 0; i < 3; ++i) {
      K::Picture("Icon", look, lines[i].first, {-170, 150 - 100.0f * i}, {72, 72});
      W::FittedLabel("Amount", look, lines[i].second, {60, 150 - 100.0f * i}, {360, 64}, 40, colour, eng::TextAnchor::MiddleLeft);
    }
  };
  GameObject* base = K::Node("PreminumBase", t, {0, 0}, {620, 820});
  contents(base->transform(), 1, W::kPanelText);
  // Each look has its own tries label, since the looks are switched as a whole; a new count must
  // be written to both.
  shop.PremiumLimiteCount_Label = W::FittedLabel("Tries", base->transform(), "", {0, -140}, {560, 50}, 30);
  shop.m_pPreminumBase = base;
  GameObject* event = K::Node("PreminumEvent", t, {0, 0}, {620, 820});
  contents(event->transform(), 2, kEventRed);
  eng::Image* badge = K::Picture("Double", event->transform(), "bubble", {-240, 250}, {96, 96}, kEventRed);
  K::Label("x2", badge->transform(), "x2", {0, 0}, {96, 96}, 40);
  shop.PremiumLimiteCount_Label2 = W::FittedLabel("Tries", event->transform(), "", {0, -140}, {560, 50}, 30);
  shop.m_pPreminumEvent = event;
  // Buy, close and refund hang on the card and not on a look, so they stay when the look changes.
  shop.m_pPremiumBuyBtn = StoreButton("Buy", t, {0, -250}, shop.m_pPreminumLocalPrice);
  shop.m_pPremiumBuyBtn->onClick.AddListener([&shop] { shop.Premium_Buy_btnAction(); });
  shop.m_pPremiumCloseBtn = W::Button("Close", t, "button_warning", "X", {250, 350}, {88, 88});
  shop.m_pPremiumCloseBtn->onClick.AddListener([&shop] {
    // The sound is played here and not in Premium_Close_btnAction, because OnBackKey calls that
    // method too, and there BackBtnAction has already played it.
    BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_UI_Button);
    shop.Premium_Close_btnAction();
  });
  eng::Button* refund = RefundLink(t, {0, -352});
  refund->onClick.AddListener([&shop] { shop.CoolingOff_BtnAction(); });
  shop.m_pPremiumCoolingOff = refund->gameObject();
}
