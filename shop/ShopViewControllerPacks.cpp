// The packs sold for real money through the phone store, and the premium offer that opens by
// itself at most three times a day.
#include <array>
#include <cmath>
#include <string>

#include "collection/aquarium/AquaSlotManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "data/define/Define.h"
#include "engine/device/Device.h"
#include "engine/services/Log.h"
#include "frame/app/BF_App.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/sound/BF_Sound.h"
#include "frame/util/StringFormat.h"
#include "lobby/PopupUiViewController.h"
#include "model/PlayerViewModel.h"
#include "platform/GoogleIABManager.h"
#include "platform/ZRIPA.h"
#include "platform/ZRPlatform.h"
#include "shop/PremiumOfferWindow.h"
#include "shop/ShopViewController.h"
#include "shop/ShopWidgets.h"

using BaseFrame::BF_App;
using BaseFrame::BF_PopupManager;

using W = ShopWidgets;

namespace {

constexpr std::uint16_t kPremiumCloseQuestion = 101;
constexpr const char* kPremiumProduct = "pack_30000";
// Both caps are exclusive: the purchase handlers refuse a pack when stock plus gain reaches the
// cap, not only when it passes it.
constexpr long long kCoinCap = 100'000'000;
constexpr int kFeedCap = 1000;
// The coin packs take positions 0 to 5 and the feed packs 6 and 7, so the order of the store's
// list decides which price lands on which label.
constexpr std::size_t kFirstFeedPrice = 6, kPremiumPrice = 9;  // positions in the store's product list

struct StorePack {
  const char* product;
  long long capGain;  // refused unless the stock plus this stays below the cap
};
// A button's pack number less one is the index here. Only capGain enters the cap test; the figure
// inside a product id is not read.
constexpr std::array<StorePack, 6> kCoinPacks = {{{"coin_10000", 5000},
                                                   {"coin_25000", 20000},
                                                   {"coin_50000", 100000},
                                                   {"coin_100000", 200000},
                                                   {"coin_250000", 500000},
                                                   {"coin_500000", 1000000}}};
constexpr std::array<StorePack, 2> kFeedPacks = {{{"feed_100", 100}, {"feed_200", 200}}};

void ButtonSound() { BaseFrame::BF_Sound::Instance().PlayEffect(BaseFrame::eSound::FX_UI_Button); }
std::string Popup(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextPopup(key); }
bool Reachable() { return eng::Device::Reachability().IsReachable(); }

constexpr int kLabelSize = 32;

// Null until the manager and its purchaser both exist; otherwise a pointer to the purchaser's own
// list, looked up anew for each price rather than kept.
const std::vector<ProductDesc>* StoreProducts() {
  if (!GoogleIABManager::HasInstance() || !GoogleIABManager::Instance().Purchaser()) return nullptr;
  return &GoogleIABManager::Instance().Purchaser()->Products();
}

// An empty string covers a missing store, a list too short for the position and a blank price
// alike; callers then leave the label's present text alone.
std::string LocalPrice(std::size_t position) {
  const std::vector<ProductDesc>* products = StoreProducts();
  if (!products || position >= products->size()) return "";
  return (*products)[position].LocalizedPrice;
}

}  // namespace

// ---- pack looks ----

void ShopViewController::ShowPackLooks() {
  // Each bought flag switches a pair of objects: set shows the base look, clear the event look, so
  // one of the two is on. _playerVm is not tested here and must be set.
  const InAppGroupBundle& bought = _playerVm->PlayerBundle->InAppGroup;
  const std::array<bool, 6> coins = {bought.InAppEventCoin1, bought.InAppEventCoin2, bought.InAppEventCoin3,
                                     bought.InAppEventCoin4, bought.InAppEventCoin5, bought.InAppEventCoin6};
  for (std::size_t i = 0; i < coins.size(); ++i) {
    W::SetShown(m_pCoinSlotBase[i], coins[i]);
    W::SetShown(m_pCoinSlotEvent[i], !coins[i]);
  }
  W::SetShown(m_pFeedSlot1Base, bought.InAppEventFeed1);
  W::SetShown(m_pFeedSlot1Event, !bought.InAppEventFeed1);
  W::SetShown(m_pFeedSlot2Base, bought.InAppEventFeed2);
  W::SetShown(m_pFeedSlot2Event, !bought.InAppEventFeed2);
}

// The event label and its root stay on while at least one of the six flags is clear: with five
// packs bought and one left, anyLeft is still true.
void ShopViewController::CoinDoubleEventCheck() {
  const InAppGroupBundle& b = _playerVm->PlayerBundle->InAppGroup;
  const bool anyLeft = !(b.InAppEventCoin1 && b.InAppEventCoin2 && b.InAppEventCoin3 && b.InAppEventCoin4 &&
                         b.InAppEventCoin5 && b.InAppEventCoin6);
  W::SetShown(m_pCoinInAppEventLabel, anyLeft);
  W::SetShown(m_pCoinDoubleEventRoot, anyLeft);
}

void ShopViewController::FeedDoubleEventCheck() {
  const InAppGroupBundle& b = _playerVm->PlayerBundle->InAppGroup;
  const bool anyLeft = !(b.InAppEventFeed1 && b.InAppEventFeed2);
  W::SetShown(m_pFeedInAppEventLabel, anyLeft);
  W::SetShown(m_pFeedDoubleEventRoot, anyLeft);
}

// Coin label i takes list position i and feed label i takes 6 + i. Empty prices are skipped, so a
// short list still updates the labels it reaches.
void ShopViewController::WriteLocalPrices(bool coins) {
  if (!Reachable()) return;  // the labels keep the template's texts
  if (coins) {
    for (std::size_t i = 0; i < m_pCoinLocalPriceLabel.size(); ++i) {
      const std::string price = LocalPrice(i);
      if (!price.empty()) W::SetText(m_pCoinLocalPriceLabel[i], price, kLabelSize);
    }
    return;
  }
  for (std::size_t i = 0; i < m_pFeedLocalPrice.size(); ++i) {
    const std::string price = LocalPrice(kFirstFeedPrice + i);
    if (!price.empty()) W::SetText(m_pFeedLocalPrice[i], price, kLabelSize);
  }
}

void ShopViewController::ShowCoinPackPanel() {
  ShowPackLooks();
  CoinDoubleEventCheck();
  WriteLocalPrices(true);
}

void ShopViewController::ShowFeedPackPanel() {
  ShowPackLooks();
  FeedDoubleEventCheck();
  WriteLocalPrices(false);
}

// The null test here covers all four calls below, which use _playerVm without testing it.
void ShopViewController::SetInAppEventCheck() {
  if (!_playerVm) return;
  ShowPackLooks();
  ShowPremiumLook();
  CoinDoubleEventCheck();
  FeedDoubleEventCheck();
}

void ShopViewController::NoMoney_ok_btnAction() {
  ButtonSound();
  for (const auto* hidden : {&m_pMultiShop, &m_pCoinShopList, &m_pPanel, &m_pHookSlot, &m_pFeedSlot}) W::SetShown(*hidden, false);
  W::SetShown(m_pCoinSlot, true);
  W::SetShown(m_pUITitle, true);
  SetTitle("Common_Title_Coin_M_1");
  ShowCoinPackPanel();
}

// ---- store purchases ----

void ShopViewController::OpenPremiumNotice(const std::string& key, bool premium) {
  if (!premium) return BF_PopupManager::OpenNoticePopup(Popup(key.c_str()));
  if (PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup())
    popup->uiBasePopup(Popup(key.c_str()), false, 0, false, false, false, false, false, false, false);
}

// The network is tested before the sign-in, and the first failure opens its notice and stops. True
// means the request was handed to ZRIPA, not that anything was paid; no coins or feed are added
// here.
bool ShopViewController::StorePrechecks(const std::string& productId, bool premium) {
  if (!Reachable()) {
    OpenPremiumNotice("Popup_9", premium);
    return false;
  }
  if (!ZRPlatform::Instance().Authenticated()) {
    OpenPremiumNotice("Popup_58", premium);
    return false;
  }
  ZRIPA::Instance().InAppBuyItem(productId);
  return true;
}

void ShopViewController::Shop_IM_coin_BtnAction(int pack) {
  ButtonSound();
  // The range is tested before the subtraction, because pack 0 would become a huge index once cast
  // to size_t. Pack 1 is coin_10000 and pack 6 is coin_500000.
  if (pack < 1 || pack > static_cast<int>(kCoinPacks.size()) || !_playerVm) return;
  const StorePack& coins = kCoinPacks[static_cast<std::size_t>(pack - 1)];
  // With 99,995,000 coins the first pack's 5,000 gives exactly 100,000,000 and is refused; with
  // 99,994,999 it goes on to the store.
  if (_playerVm->GetCoin() + coins.capGain >= kCoinCap) return OpenPremiumNotice("Popup_12", false);
  StorePrechecks(coins.product, false);
}

void ShopViewController::Shop_IM_feed_PackBtnAction(int pack) {
  ButtonSound();
  if (pack < 1 || pack > static_cast<int>(kFeedPacks.size())) return;
  const StorePack& feed = kFeedPacks[static_cast<std::size_t>(pack - 1)];
  // The feed stock is held by the aquarium, so without it the cap cannot be tested and no purchase
  // is started.
  if (!AquaSlotManager::HasInstance()) {
    eng::Log::Warning(eng::LogCategory::Contents, "The shop's feed packs need the aquarium, which has not started");
    return;
  }
  if (AquaSlotManager::Instance().m_FishFood + feed.capGain >= kFeedCap) return OpenPremiumNotice("Popup_12", false);
  StorePrechecks(feed.product, false);
}

// ---- the premium offer ----

void ShopViewController::PremiumTimeCheck() {
  GameInfoGroupBundle& game = _playerVm->PlayerBundle->GameInfo;
  // One reading of the clock serves both the test and the stored date, so the two cannot disagree.
  const DateTime now = DateTime::Now();
  if (!PremiumOfferWindow::MustReset(game.PackagePopupDate, now)) return;
  game.PackagePopupCount = 0;
  _playerVm->SavePackagePopupCount();
  game.PackagePopupDate = now.ToText();
  _playerVm->SavePackagePopupDate();
}

void ShopViewController::ShowPremiumLook() {
  const bool bought = _playerVm->PlayerBundle->InAppGroup.InAppEventShopPackage;
  W::SetShown(m_pPreminumBase, bought);
  W::SetShown(m_pPreminumEvent, !bought);
  // The first number is what remains: with a count of 0 it equals the second, and each counted
  // opening lowers it by one.
  const int count = _playerVm->PlayerBundle->GameInfo.PackagePopupCount;
  W::SetText(bought ? PremiumLimiteCount_Label : PremiumLimiteCount_Label2,
          ShopWidgets::Common("Common_Title_Tries_Left_M") +
              StringFormat::Format("{0}/{1}", PremiumOfferWindow::kShowsPerWindow - count, PremiumOfferWindow::kShowsPerWindow), kLabelSize);
}

// Tests the stored count without calling PremiumTimeCheck, so a new day's openings depend on that
// method having run before this one.
void ShopViewController::OpenPremiumOffer() {
  GameInfoGroupBundle& game = _playerVm->PlayerBundle->GameInfo;
  if (!PremiumOfferWindow::Opens(game.PackagePopupCount, _playerVm->GetLevel())) return;
  W::SetShown(m_pPremiumPopup, true);
  // Drawn before the count goes up, so the label still includes this opening: the first one shows
  // the full number left.
  ShowPremiumLook();
  // Adding 1 promotes the count to int, hence the cast back. It is saved at once, so an opening
  // counts whether or not the player buys.
  game.PackagePopupCount = static_cast<std::uint16_t>(game.PackagePopupCount + 1);
  _playerVm->SavePackagePopupCount();
  if (Reachable()) {
    const std::string price = LocalPrice(kPremiumPrice);
    if (!price.empty()) W::SetText(m_pPreminumLocalPrice, price, kLabelSize);
  }
  W::SetShown(m_pPremiumCoolingOff, BF_App::IsKorean());
}

// The offer is hidden first in both cases, so a purchase refused by StorePrechecks leaves it
// closed. With buy false this is a plain close.
void ShopViewController::ItemPack_Buy(const eng::Ref<eng::GameObject>& offer, const std::string& productId, bool buy) {
  W::SetShown(offer, false);
  if (buy) StorePrechecks(productId, true);
}

void ShopViewController::Premium_Buy_btnAction() {
  ButtonSound();
  ItemPack_Buy(m_pPremiumPopup, kPremiumProduct, true);
}

void ShopViewController::Premium_Close_btnAction() {
  const int count = _playerVm->PlayerBundle->GameInfo.PackagePopupCount;
  // This only asks; the offer is not hidden here. The count already includes the present opening,
  // so the last one allowed in a window has reached kShowsPerWindow and gets Popup_76, earlier
  // ones Popup_70.
  if (PopupUiViewController* popup = BF_PopupManager::SpawnCommonPopup())
    popup->uiBaseSelectPopup(Popup(count < PremiumOfferWindow::kShowsPerWindow ? "Popup_70" : "Popup_76"),
                             kPremiumCloseQuestion);
}

void ShopViewController::Select_Ok_BtnAction() {
  ButtonSound();
  ItemPack_Buy(m_pPremiumPopup, kPremiumProduct, false);
  BaseFrame::FlowNavigationHelper::BackKey();
}

void ShopViewController::CoolingOff_BtnAction() {
  const std::string& address = Define::VELMORA_REFUND_URL_KR;
  if (address.empty() || !eng::Device::LinkOpener().Open(address))
    eng::Log::Warning(eng::LogCategory::Contents, "The refund page could not be opened");
}
