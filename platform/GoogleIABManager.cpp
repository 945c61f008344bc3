/*
 * Carries a store purchase from the request to the saved grant. InAppInit fills in the player and
 * purchaser if needed and connects billing; InAppBuyItem marks a purchase as running and hands it
 * to the purchaser. Its answer, like a purchase the store redelivers, arrives in SuccessInApp,
 * which checks the ledger, grants and saves in one write, and then confirms to the store. Each
 * ending passes through EndPurchase, which clears the running state so that the next purchase can
 * start.
 */
#include "platform/GoogleIABManager.h"

#include <utility>

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/store/TransactionDigest.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"
#include "platform/StoreGrant.h"
#include "platform/StoreGrantLedger.h"
#include "platform/StoreInAppPurchaser.h"
#include "platform/StoreProductIds.h"
#include "platform/StorePurchaseHooks.h"

namespace {

constexpr const char* kGrantedNotice = "Popup_96";
constexpr const char* kFailedNotice = "Popup_113";

// Names a purchase for the log by product and a digest, so the transaction id itself is not
// written there.
std::string Named(const VerifiedPurchase& purchase) {
  return "'" + purchase.productId + "' " + eng::TransactionDigest::Of(purchase.transactionId);
}

}  // namespace

void GoogleIABManager::Setup(std::shared_ptr<PlayerViewModel> player, std::shared_ptr<IInAppPurchaser> purchaser) {
  player_ = std::move(player);
  purchaser_ = std::move(purchaser);
}

void GoogleIABManager::InAppInit(bool) {
  // Fills only what is missing, so a player or purchaser given to Setup beforehand is kept.
  if (!player_ && BaseFrame::BF_App::Ioc().IsRegistered<PlayerViewModel>()) {
    player_ = BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>();
  }
  // The default purchaser is built from the player's tables, so the player has to be found first;
  // without one there is no purchaser either.
  if (!purchaser_ && player_) purchaser_ = StoreInAppPurchaser::CreateDefault(player_->Tables());
  InitializePlatformService();
}

void GoogleIABManager::InitializePlatformService() {
  eng::Log::Info(eng::LogCategory::Service, "InitializePlatformService");
  if (!purchaser_) {
    eng::Log::Error(eng::LogCategory::Service, "Store: no purchaser; purchases stay with the store");
    return;
  }
  const std::vector<std::string> ids(kStoreProductIds.begin(), kStoreProductIds.end());
  // Both callbacks hold a bare this, so the manager must outlive the connection. Deliveries go to
  // the same SuccessInApp as a purchase just made, and so get the same ledger check.
  purchaser_->ConnectBilling(
      ids, [this](bool success) { CallBackConnectBilling(success); },
      [this](const VerifiedPurchase& purchase) { SuccessInApp(purchase); });
}

void GoogleIABManager::CallBackConnectBilling(bool _isSuccess) {
  if (!_isSuccess) eng::Log::Warning(eng::LogCategory::Service, "Store: billing is not connected");
}

void GoogleIABManager::InAppInitResult_J(const std::string& strResult) {
  // With exceptions turned off, malformed text gives a discarded value, which is neither boolean
  // nor object and so ends in the warning branch below.
  const nlohmann::json answer = nlohmann::json::parse(strResult, nullptr, false);
  bool success = false;
  if (answer.is_boolean()) {
    success = answer.get<bool>();
  } else if (answer.is_object() && answer.contains("result") && answer["result"].is_boolean()) {
    // The type is checked first because the string "true" is no boolean: {"result": true}
    // connects, {"result": "true"} does not.
    success = answer["result"].get<bool>();
  } else {
    eng::Log::Warning(eng::LogCategory::Service, "Store: a connection answer of " + std::to_string(strResult.size()) +
                                                     " bytes does not read; taken as not connected");
  }
  CallBackConnectBilling(success);
}

void GoogleIABManager::TestFunction(const std::string& strResult) {
  const nlohmann::json message = nlohmann::json::parse(strResult, nullptr, false);
  const std::string size = std::to_string(strResult.size()) + " bytes";
  if (message.is_discarded()) {
    eng::Log::Warning(eng::LogCategory::Service, "Store test message: " + size + ", not JSON");
    return;
  }
  eng::Log::Info(eng::LogCategory::Service, "Store test message: " + size + ", JSON " + message.type_name());
}

void GoogleIABManager::InAppBuyItem(const std::string& productId) {
  // One purchase at a time: a second request must not end the first one's backdrop and flag.
  if (!buyinapp.empty()) {
    eng::Log::Warning(eng::LogCategory::Service,
                      "Store: '" + productId + "' not started, the purchase of '" + buyinapp + "' is under way");
    return;
  }
  // Raised before the store is asked, since a failure may come back within the call; EndPurchase
  // lowers it again.
  if (player_) player_->PlayerBundle->GameSystemGroup.m_flagPurchase = true;
  PurchaseCurrencyShop(productId);
}

// Does not look for a purchase under way, as InAppBuyItem does; a direct call overwrites buyinapp.
void GoogleIABManager::PurchaseCurrencyShop(const std::string& productId) {
  buyinapp = productId;
  if (!purchaser_) return FailInApp();
  purchaser_->BuyProductId(
      productId, [this](const VerifiedPurchase& purchase) { SuccessInApp(purchase); },
      [this](eng::StoreFailureReason) { FailInApp(); });
}

void GoogleIABManager::SuccessInApp(const VerifiedPurchase& purchase) {
  StorePurchaseHooks& hooks = StorePurchaseHooks::Installed();
  if (!player_) {
    eng::Log::Error(eng::LogCategory::Service, "Store: no player to grant " + Named(purchase) +
                                                   " to; it stays with the store for the next start");
    return FailInApp();
  }
  // Covers a game that died after saving the grant but before the store took the confirmation: the
  // purchase comes again, and granting it twice would give the goods twice.
  if (StoreGrantLedger::IsGranted(purchase.transactionId)) {
    eng::Log::Info(eng::LogCategory::Service, "Store: " + Named(purchase) + " was granted before; confirming only");
    purchaser_->ConsumeProductId(purchase);
    return EndPurchase();
  }
  // Declared outside the write because the shop marks are refreshed from it only once the save has
  // succeeded.
  StoreGrant::Result result;
  // Goods, purchase mark and transaction in one write: all of them or, on a kill, none.
  const bool saved = eng::PlayerPrefs::WriteTogether([&] {
    result = StoreGrant(*player_, hooks).Grant(purchase.productId);
    player_->PlayerBundle->GameInfo.InAppBuy = 1;
    player_->SaveInAppBuy();
    StoreGrantLedger::Record(purchase.transactionId);
  });
  if (!saved) {
    eng::Log::Error(eng::LogCategory::Service, "Store: the grant of " + Named(purchase) +
                                                   " could not be saved; it stays with the store for the next start");
    // Leaves without ConsumeProductId, so the store still holds the purchase as unconfirmed and
    // can deliver it again.
    return FailInApp();
  }
  eng::Log::Info(eng::LogCategory::Service, "Store: granted " + Named(purchase));
  if (result.firstCoinOrFeedPack && hooks.refreshShopFirstPurchaseMarks) hooks.refreshShopFirstPurchaseMarks();
  if (hooks.autoSave) hooks.autoSave();
  // Confirming must stay after the save: a purchase confirmed first would be lost if the game died
  // before its goods were written.
  purchaser_->ConsumeProductId(purchase);
  // The running state is cleared before the notice, so whatever the notice sets off already finds
  // the purchase ended.
  EndPurchase();
  if (hooks.notice) hooks.notice(kGrantedNotice);
}

void GoogleIABManager::FailInApp() {
  EndPurchase();
  if (const auto& notice = StorePurchaseHooks::Installed().notice) notice(kFailedNotice);
}

// Undoes all marks of a running purchase together. A buyinapp left filled would make InAppBuyItem
// turn down each later request.
void GoogleIABManager::EndPurchase() {
  if (const auto& backdrop = StorePurchaseHooks::Installed().purchaseBackdrop) backdrop(false);
  if (player_) player_->PlayerBundle->GameSystemGroup.m_flagPurchase = false;
  buyinapp.clear();
}
