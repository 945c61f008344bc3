/*
 * Builds the shop page in code and hands its parts to the ShopViewController. Register makes the
 * page available as a template; Build then creates the screen, adds the controller and lets each
 * helper create one section and store its objects in the controller's fields. Button taps run
 * through Bind to the controller's methods. The equipment grid comes from a separately installed
 * builder, which must be in place before the page is built. Several sections occupy the same
 * rectangle, so they are alternatives and not meant to be seen together.
 */
#include "shop/ShopPageLayout.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "frame/views/UiKit.h"
#include "frame/views/ViewControllerEffector.h"
#include "shop/IShopEquipmentGrid.h"
#include "shop/ShopPanelsLayout.h"
#include "shop/ShopServiceHooks.h"
#include "shop/ShopViewController.h"
#include "shop/ShopWidgets.h"

using eng::GameObject;
using eng::Transform;
using eng::Vector2;
namespace K = UiKit;
using W = ShopWidgets;

namespace {

constexpr float kHeaderY = 460;         // the row under the top bar
// With a height of 992 the area runs from 400 down to -592, leaving 12 units below the header row,
// whose lower edge is at 412.
constexpr float kContentY = -96;        // centre of the area from the header down to the bottom margin
constexpr Vector2 kContentSize{656, 992};
constexpr Vector2 kEntrySize{300, 210};
// Entries 300 wide centred at -162 and 162 leave a gap of 24 between the columns.
constexpr float kEntryColumnX = 162;
constexpr float kEntryTopY = 300;
// The step exceeds the entry height of 210 by 14, the gap between rows. Four rows end at -477,
// inside the area's lower edge of -496.
constexpr float kEntryStep = 224;

// A static inside the function is created on first use, so a builder can be installed however
// early that happens. Until then it is empty and tests as false.
ShopPageLayout::GridBuilder& InstalledGrid() {
  static ShopPageLayout::GridBuilder builder;
  return builder;
}

// The listener keeps a plain pointer to the controller, so the controller must live as long as the
// button can be pressed. Here both belong to the same screen.
void Bind(eng::Button* button, ShopViewController* shop, void (ShopViewController::*action)()) {
  button->onClick.AddListener([shop, action] { (shop->*action)(); });
}

// A tab: the selected and the unselected look over one button.
eng::Button* Tab(const char* name, Transform* parent, const std::string& text, float x, eng::Ref<GameObject>& on,
                 eng::Ref<GameObject>& off) {
  eng::Button* tab = W::Button(name, parent, "white", "", {x, 0}, {240, 88});
  // The button's own image is made fully transparent; the two pictures below carry the visible
  // look, so switching tabs only means showing one and hiding the other.
  tab->gameObject()->GetComponent<eng::Image>()->color = eng::Color{0, 0, 0, 0};
  Transform* t = tab->gameObject()->transform();
  on = K::Picture("On", t, "button_confirm", {0, 0}, {240, 88})->gameObject();
  off = K::Picture("Off", t, "button_disabled", {0, 0}, {240, 88})->gameObject();
  W::FittedLabel("Label", t, text, {0, 0}, {220, 80}, 32, eng::Color::white());
  return tab;
}

void BuildHeader(ShopViewController& shop, Transform* root) {
  GameObject* header = K::Node("Header", root, {0, kHeaderY}, {656, 96});
  Transform* t = header->transform();
  shop.m_pBackBtn = W::Button("BackBtn", t, "button", "", {-284, 0}, {88, 88});
  eng::Image* arrow = K::Picture("Arrow", shop.m_pBackBtn->gameObject()->transform(), "arrow_up", {-2, 0}, {44, 38});
  // A quarter turn makes a back arrow out of the sprite that points up.
  arrow->transform()->SetLocalRotation(eng::Quaternion::Euler(0, 0, 90));
  Bind(shop.m_pBackBtn.get(), &shop, &ShopViewController::BackBtnAction);

  GameObject* title = K::Node("Title", t, {56, 0}, {520, 88});
  K::Picture("Ribbon", title->transform(), "banner", {0, 0}, {520, 88});
  shop.m_pUILabelTitle = W::FittedLabel("TitleLabel", title->transform(), W::Common("Common_Title_Shop_M"), {0, 0},
                                        {480, 80}, 40, eng::Color::white());
  shop.m_pUITitle = title;
}

// The tabs sit exactly where BuildHeader puts the title, at x 56 in the header row, so only one of
// the two can be shown legibly at a time.
void BuildTabs(ShopViewController& shop, Transform* root) {
  GameObject* tabs = K::Node("MultiShop", root, {56, kHeaderY}, {520, 96});
  shop.m_pMultiShop = tabs;
  const auto& texts = BaseFrame::BF_Localization::Instance();
  // Each tab is 240 wide, so centres at -128 and 128 leave 16 units between them. The call also
  // fills the controller's two look references.
  shop.m_pCoinTabBtn = Tab("CoinShopTab", tabs->transform(), texts.GetTextShop("Shop_Tab_Coin"), -128,
                           shop._coinShopBtnOn, shop._coinShopBtnOff);
  shop.m_pMCoinTabBtn = Tab("MCoinShopTab", tabs->transform(), texts.GetTextShop("Shop_Tab_MCoin"), 128,
                            shop._mcoinShopBtnOn, shop._mcoinShopBtnOff);
  Bind(shop.m_pCoinTabBtn.get(), &shop, &ShopViewController::Coin_shop_btnAction);
  Bind(shop.m_pMCoinTabBtn.get(), &shop, &ShopViewController::M_coin_shop_btnAction);
}

struct Entry {
  const char* name;
  const char* titleKey;
  const char* icon;
  void (ShopViewController::*action)();
};

// The order fixes both the place on the page and the index in m_pCoinListBtns. BuildCoinList
// relies on the rod being at 0 and the free-coin entry at 7, so a reordering has to change those
// indexes too.
constexpr Entry kCoinEntries[] = {
    {"Shop_rod", "Common_Title_Fishing_Rod_M", "IC_buff_power_img", &ShopViewController::Shop_rod_btnAction},
    {"Shop_reel", "Common_Title_Fishing_Reel_M", "reel", &ShopViewController::Shop_reel_btnAction},
    {"Shop_lure", "Common_Title_Fishing_Lure_M", "fish", &ShopViewController::Shop_lure_btnAction},
    {"Shop_line", "Common_Title_Fishing_Line_M", "IC_buff_line_img", &ShopViewController::Shop_line_btnAction},
    {"Shop_hook", "Common_Title_Hook_M", "needle", &ShopViewController::Shop_hook_btnAction},
    {"Shop_coin", "Common_Title_Coin_M_1", "coin", &ShopViewController::Shop_coin_btnAction},
    {"Shop_Feed", "Common_Title_Feed_M", "IC_feed_shop01", &ShopViewController::Shop_Feed_btnAction},
    {"Shop_Free_Coin", "Common_Title_Ad_Shop_M", "star", &ShopViewController::Shop_Free_Coin_btnAction},
};

// Even indexes go left and odd ones right, two to a row: index 5 lands in the right column at 300
// - 2 * 224 = -148.
eng::Button* CoinEntry(ShopViewController& shop, Transform* list, const Entry& entry, int index) {
  const float x = (index % 2 == 0 ? -1.0f : 1.0f) * kEntryColumnX;
  const float y = kEntryTopY - kEntryStep * static_cast<float>(index / 2);
  eng::Image* face = K::Picture(entry.name, list, "panel", {x, y}, kEntrySize);
  // The button sits on the picture itself, so the picture has to receive the taps.
  face->raycastTarget = true;
  auto* button = face->gameObject()->AddComponent<eng::Button>();
  Transform* t = face->gameObject()->transform();
  K::Picture("Icon", t, entry.icon, {0, 26}, {110, 110});
  W::FittedLabel("Label", t, W::Common(entry.titleKey), {0, -70}, {kEntrySize.x - 24, 48}, 32);
  Bind(button, &shop, entry.action);
  return button;
}

void BuildCoinList(ShopViewController& shop, Transform* root) {
  GameObject* list = K::Node("CoinShopList", root, {0, kContentY}, kContentSize);
  shop.m_pCoinShopList = list;
  // The count must match both the entry table and the controller's button array.
  for (int i = 0; i < 8; ++i) shop.m_pCoinListBtns[static_cast<std::size_t>(i)] = CoinEntry(shop, list->transform(), kCoinEntries[i], i);
  // The free-coin entry carries its own cool-down.
  eng::Button* freeCoin = shop.m_pCoinListBtns[7].get();
  shop.m_pUIButtonFreeCoin = freeCoin;
  // The lookup depends on the name "Label" given in CoinEntry; the result is used without a test,
  // so renaming it there would break the build of the page.
  shop.m_pUILabelFreeCoin = freeCoin->gameObject()->transform()->Find("Label")->gameObject()->GetComponent<eng::Text>();
  // The clock goes into the entry's upper left corner, 36 units in from both edges.
  shop.m_pFreeCoinTimeIcon =
      K::Picture("IC_time_icon", freeCoin->gameObject()->transform(), "dial", {-kEntrySize.x / 2 + 36, kEntrySize.y / 2 - 36},
                 {48, 48})->gameObject();
  Transform* rod = shop.m_pCoinListBtns[0]->gameObject()->transform();
  // The dot goes into the upper right corner, clear of the icon in the middle.
  shop.m_pRodRedBean = K::Picture("RodRedBean", rod, "knob", {kEntrySize.x / 2 - 24, kEntrySize.y / 2 - 24}, {36, 36},
                                  K::Hex("#e8463a"))->gameObject();
}

// The sale banner tops the grid, which is the only panel it belongs to.
void BuildBigSale(ShopViewController& shop, Transform* grid) {
  // The banner is placed relative to the grid panel, whose upper edge is at 456. Centred at 500
  // and 72 high, it starts at 464 and so stays 8 units above the cells.
  GameObject* banner = K::Node("BigSale", grid, {0, kContentSize.y / 2 + 4}, {656, 72});
  K::Picture("Ribbon", banner->transform(), "white", {0, 0}, {656, 72}, K::Hex("#e8463a"));
  W::FittedLabel("Text", banner->transform(), W::Common("Common_Title_Big_Sale_M"), {0, 0}, {620, 64}, 36,
                 eng::Color::white());
  // The banner is built hidden, so a page without a sale needs no further step.
  banner->SetActive(false);
  shop.m_pBigSale = banner;
}

void BuildGridPanel(ShopViewController& shop, Transform* root) {
  // Moving the centre down by 40 and taking 80 off the height clears space at the top for the
  // banner while the lower edge stays at -592.
  GameObject* panel = K::Node("GridPanel", root, {0, kContentY - 40}, {kContentSize.x, kContentSize.y - 80});
  shop.m_pPanel = panel;
  // The panel exists even when no builder is installed; only m_pGridHost is then left unset, so
  // its users have to allow for that.
  if (const auto& builder = InstalledGrid()) shop.m_pGridHost = builder(shop, panel->transform());
  BuildBigSale(shop, panel->transform());
}

void BuildPurchaseBack(ShopViewController& shop, Transform* root) {
  GameObject* back = W::Blocker("PurchaseBack", root, 0.55f);
  K::Picture("Spinner", back->transform(), "dial", {0, 0}, {160, 160});
  shop.m_pPurchaseBack = back;
}

}  // namespace

void ShopPageLayout::Register() {
  ShopServiceHooks::InstallStoreHooks();
  // The test lets Register be called again without registering the template twice; the store hooks
  // are installed on each call.
  if (!eng::Templates::Has(ShopViewController::kTemplateName)) eng::Templates::Register(ShopViewController::kTemplateName, &Build);
}

// A later call replaces the earlier builder. Pages already built keep the grid they have, since
// the builder is read only while a page is being built.
void ShopPageLayout::InstallEquipmentGrid(GridBuilder builder) { InstalledGrid() = std::move(builder); }

GameObject* ShopPageLayout::Build(Transform* parent) {
  GameObject* screen = K::Stretched(ShopViewController::kTemplateName, parent);
  screen->AddComponent<eng::CanvasGroup>();
  screen->AddComponent<BaseFrame::ViewControllerEffector>();
  // The controller has to exist before the sections, because each helper writes its objects
  // straight into the controller's fields.
  auto* shop = screen->AddComponent<ShopViewController>();
  // The page's layers; the show turns all but the last back on.
  GameObject* root = K::Stretched("Root", screen->transform());
  shop->m_pRoot = root;
  Transform* t = root->transform();
  eng::Image* sea = K::Picture("Backdrop", t, "water", {0, 0}, {K::kCanvasWidth, K::kCanvasHeight});
  sea->raycastTarget = true;  // taps do not reach the fishing spot under the page
  // The paper is 16 units larger than the content in both directions, which shows as a margin of 8
  // on each side.
  W::Card("ContentPaper", t, {0, kContentY}, {kContentSize.x + 16, kContentSize.y + 16});
  BuildHeader(*shop, t);
  BuildTabs(*shop, t);
  BuildCoinList(*shop, t);
  // This list and the panels below get the same centre and size as the coin list, so a change to
  // the content area moves them together.
  ShopPanelsLayout::BuildMCoinList(*shop, t, {0, kContentY}, kContentSize);
  BuildGridPanel(*shop, t);
  ShopPanelsLayout::BuildNeedlePanel(*shop, t, {0, kContentY}, kContentSize);
  ShopPanelsLayout::BuildCoinPackPanel(*shop, t, {0, kContentY}, kContentSize);
  ShopPanelsLayout::BuildFeedPanel(*shop, t, {0, kContentY}, kContentSize);
  ShopPanelsLayout::BuildAdPanel(*shop, t, {0, kContentY}, kContentSize);
  ShopPanelsLayout::BuildPremiumOffer(*shop, t);
  BuildPurchaseBack(*shop, t);
  return screen;
}
