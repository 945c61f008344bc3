#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "data/tables/BF_Table.h"
#include "engine/crypto/Ed25519.h"
#include "engine/games/FakeGamesService.h"
#include "engine/games/GamesService.h"
#include "engine/store/IStoreService.h"
#include "engine/store/LocalStore.h"
#include "engine/store/ScriptedPurchaseSheet.h"
#include "engine/store/StoreReceipt.h"
#include "frame/localization/BF_Localization.h"
#include "frame/navigation/BF_PopupManager.h"
#include "lobby/PopupUiViewController.h"
#include "platform/GoogleIABManager.h"
#include "platform/StoreCatalog.h"
#include "platform/StoreInAppPurchaser.h"
#include "shop/IShopConfirmations.h"
#include "support/TempDir.h"

namespace test {

// The hub's confirmation as a player meets it: a popup in front, whose OK the test presses.
class PressedConfirmations : public IShopConfirmations {
 public:
  void OnNeedlePopup(std::uint16_t wNum, std::function<void()> ok) override { Open("needle", wNum, std::move(ok)); }
  void OnFeedPopup(std::uint16_t wNum, std::function<void()> ok) override { Open("feed", wNum, std::move(ok)); }
  void OnBCoinPopup(std::uint16_t wNum, std::function<void()> ok) override { Open("mcoin", wNum, std::move(ok)); }
  void OnUIItemEventResult(eng::GameObject*, std::function<void()> ok) override { Open("item", 0, std::move(ok)); }

  void PressOk() {
    auto ok = std::move(okAction);
    okAction = nullptr;
    if (ok) ok();
  }

  std::vector<std::string> opened;  // "needle 3", "mcoin 5", ...
  std::function<void()> okAction;

 private:
  void Open(const char* kind, std::uint16_t choice, std::function<void()> ok) {
    opened.push_back(std::string(kind) + " " + std::to_string(choice));
    BaseFrame::BF_PopupManager::OpenNoticePopup("confirm");
    okAction = std::move(ok);
  }
};

// A store the test drives: it lists every product and delivers what the test hands it, as a
// store under attack might.
class DrivenStore : public eng::IStoreService {
 public:
  void Initialize(const std::vector<std::string>& productIds, eng::IStoreListener& listener) override {
    listener_ = &listener;
    for (const std::string& id : productIds) products_.push_back({id, id, id, "$0.99", 990000, "USD", true});
    listener.OnInitialized(products_);
  }
  bool IsInitialized() const override { return listener_ != nullptr; }
  const std::vector<eng::StoreProduct>& Products() const override { return products_; }
  void InitiatePurchase(const std::string& productId) override { requested.push_back(productId); }
  void ConfirmPendingPurchase(const std::string& transactionId) override { confirmed.push_back(transactionId); }
  std::string ReceiptPublicKey() const override { return *eng::Ed25519::PublicKeyOf(key_); }

  // A delivery of `productId` whose receipt names `named` and is signed with `key` (the store's own when empty).
  void Deliver(const std::string& productId, const std::string& transaction, const std::string& named = "",
               const std::string& key = "") {
    const std::string receipt =
        *eng::StoreReceipt::Make(transaction, named.empty() ? productId : named, 1, key.empty() ? key_ : key);
    listener_->ProcessPurchase({productId, transaction, receipt});
  }

  std::vector<std::string> requested;
  std::vector<std::string> confirmed;

 private:
  std::string key_ = eng::Ed25519::GeneratePrivateKey();
  eng::IStoreListener* listener_ = nullptr;
  std::vector<eng::StoreProduct> products_;
};

// The shop over the game scene with a signed-in player, the network up, the hub's confirmations
// pressed by the test and a store: the stand-in in a scratch folder, or a driven one.
class ShopStoreGame : public ShopGame {
 public:
  ShopStoreGame() {
    games->user = games->account;
    eng::GamesService::Set(games);
    BaseFrame::BF_App::Ioc().RegisterInstance<IShopConfirmations>(confirmations);
  }
  ~ShopStoreGame() { eng::GamesService::Reset(); }

  void StartStandIn() {
    eng::LocalStoreSettings settings;
    settings.database = dir / "store.db";
    settings.listings = StoreCatalog::Listings(BF_Table::Instance());
    Connect(std::make_shared<eng::LocalStore>(std::move(settings), sheet));
  }
  void StartDriven() { Connect(driven); }

  PlayerViewModel& Player() { return game.Player(); }
  int Feed() { return AquaSlotManager::Instance().m_FishFood; }
  // The text of the notice in front, empty when none is.
  std::string Notice() {
    auto* popup = BaseFrame::FlowNavigationHelper::GetPopupViewController<PopupUiViewController>(BaseFrame::ePopupUi::Popup_Ui);
    return popup && popup->IsVisible ? popup->_noticeTxt : std::string();
  }
  void CloseNotice() {
    if (!Notice().empty()) Back();
  }
  static std::string Popup(const char* key) { return BaseFrame::BF_Localization::Instance().GetTextPopup(key); }

  TempDir dir{"tarnwick-shop-store"};
  std::shared_ptr<eng::FakeGamesService> games = std::make_shared<eng::FakeGamesService>();
  std::shared_ptr<PressedConfirmations> confirmations = std::make_shared<PressedConfirmations>();
  std::shared_ptr<eng::ScriptedPurchaseSheet> sheet = std::make_shared<eng::ScriptedPurchaseSheet>();
  std::shared_ptr<DrivenStore> driven = std::make_shared<DrivenStore>();

 private:
  void Connect(std::shared_ptr<eng::IStoreService> store) {
    GoogleIABManager::Instance().Setup(BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>(), std::make_shared<StoreInAppPurchaser>(std::move(store), ""));
    GoogleIABManager::Instance().InitializePlatformService();
  }
};

}  // namespace test
