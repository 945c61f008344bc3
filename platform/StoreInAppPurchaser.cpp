/*
 * Runs purchases between the game and a store service that answers through listener calls.
 * ConnectBilling stores the callbacks and starts the store, BuyProductId remembers the caller's
 * callbacks and starts one purchase, and ProcessPurchase or OnPurchaseFailed later ends it. The
 * two purchase callbacks are the shared state: while either is set, a purchase counts as under
 * way. A delivered purchase stays pending until the game has saved its goods and calls
 * ConsumeProductId. The free functions at the top build the desktop store's settings from the
 * design tables and build macros.
 */
#include "platform/StoreInAppPurchaser.h"

#include <utility>

#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/store/LocalStore.h"
#include "engine/store/PurchaseSheetOverlay.h"
#include "engine/store/StorePrice.h"
#include "engine/store/TransactionDigest.h"
#include "platform/ReceiptValidator.h"
#include "platform/StoreCatalog.h"
#include "platform/StoreSettings.h"

namespace {

constexpr const char* kFailInitialization = "Initialization";
constexpr const char* kDatabaseName = "store.db";
constexpr const char* kGooglePlay = "GooglePlay";
constexpr const char* kAppleAppStore = "AppleAppStore";

void Info(const std::string& text) { eng::Log::Info(eng::LogCategory::Service, text); }

eng::LocalStoreSettings DefaultSettings(const BF_Table& tables) {
  eng::LocalStoreSettings settings;
  settings.database = eng::DataDirectory::Path() / kDatabaseName;
  settings.listings = StoreCatalog::Listings(tables);
  settings.privateKey = TARNWICK_STORE_SIGNING_KEY;
  const std::string failure = TARNWICK_STORE_FAILURE;
  // One setting carries both kinds of failure: "Initialization" is tested first, and other text
  // must name a purchase failure reason, or purchases run as normal after the warning.
  if (failure == kFailInitialization) {
    settings.failInitialization = true;
  } else if (!failure.empty()) {
    settings.failPurchases = eng::StoreFailureReasonNamed(failure);
    if (!settings.failPurchases) {
      eng::Log::Warning(eng::LogCategory::Service, "Store: the failure setting '" + failure + "' is unknown; ignored");
    }
  }
  return settings;
}

}  // namespace

StoreInAppPurchaser::StoreInAppPurchaser(std::shared_ptr<eng::IStoreService> store, std::string publicKey)
    : _storeController(std::move(store)), publicKey_(std::move(publicKey)) {}

std::shared_ptr<StoreInAppPurchaser> StoreInAppPurchaser::CreateDefault(const BF_Table& tables) {
  auto store = std::make_shared<eng::LocalStore>(DefaultSettings(tables), std::make_shared<eng::PurchaseSheetOverlay>());
  return std::make_shared<StoreInAppPurchaser>(std::move(store), TARNWICK_STORE_PUBLIC_KEY);
}

void StoreInAppPurchaser::ConnectBilling(const std::vector<std::string>& productIds,
                                         std::function<void(bool)> initCallback, SuccessCallback delivered) {
  Info("Connect Billing...");
  // Kept before the connected check, so a repeated call on a connected store still replaces the
  // delivery handler.
  delivered_ = std::move(delivered);
  if (IsInitialized()) {
    if (initCallback) initCallback(true);
    return;
  }
  // Stored before Initialize, because a store that answers within the call would otherwise find no
  // callback to tell.
  _onInitializedCallback = std::move(initCallback);
  _storeController->Initialize(productIds, *this);
}

// Unlike the other overload this one leaves delivered_ alone, so purchases delivered outside a buy
// go to the handler set there, if any.
void StoreInAppPurchaser::ConnectBilling(const std::vector<std::string>& productIds,
                                         const std::vector<std::string>& googleProductIds,
                                         const std::vector<std::string>& appleProductIds,
                                         std::function<void(bool)> initCallback) {
  Info("Connect Billing...");
  if (IsInitialized()) {
    if (initCallback) initCallback(true);
    return;
  }
  // The loop below indexes all three lists with the same i, so a shorter list would be read past
  // its end.
  if (googleProductIds.size() != productIds.size() || appleProductIds.size() != productIds.size()) {
    eng::Log::Error(eng::LogCategory::Service, "Connect Billing: " + std::to_string(productIds.size()) + " products but " +
                                                   std::to_string(googleProductIds.size()) + " Google and " +
                                                   std::to_string(appleProductIds.size()) + " Apple ids; not connected");
    if (initCallback) initCallback(false);
    return;
  }
  // Ids from an earlier call are dropped, so a product missing from the new lists falls back to
  // the game's id.
  storeSpecificIds_.clear();
  for (std::size_t i = 0; i < productIds.size(); ++i) {
    storeSpecificIds_[productIds[i]] = {{kGooglePlay, googleProductIds[i]}, {kAppleAppStore, appleProductIds[i]}};
  }
  _onInitializedCallback = std::move(initCallback);
  _storeController->Initialize(productIds, *this);
}

std::string StoreInAppPurchaser::StoreSpecificId(const std::string& productId, const std::string& storeName) const {
  const auto product = storeSpecificIds_.find(productId);
  if (product == storeSpecificIds_.end()) return productId;
  const auto id = product->second.find(storeName);
  return id == product->second.end() ? productId : id->second;
}

void StoreInAppPurchaser::OnInitialized(const std::vector<eng::StoreProduct>& products) {
  Info("OnInitialized : PASS");
  // Rebuilt from empty before the callback runs, so a repeated initialization adds no duplicates
  // and the callback already sees the full list through Products().
  _products.clear();
  for (const eng::StoreProduct& product : products) {
    Info("상품정보 : " + product.id + ", " + product.title + ", " + product.description + ", " + product.priceText +
         ", " + eng::StorePrice::Decimal(product.priceMicros) + ", " + product.currency);
    _products.push_back({product.id, product.title, product.priceText, product.currency});
  }
  if (_onInitializedCallback) _onInitializedCallback(true);
}

void StoreInAppPurchaser::OnInitializeFailed(const std::string& reason) {
  eng::Log::Warning(eng::LogCategory::Service, "OnInitializeFailed InitializationFailureReason:" + reason);
  if (_onInitializedCallback) _onInitializedCallback(false);
}

void StoreInAppPurchaser::BuyProductId(const std::string& productId, SuccessCallback onSuccess,
                                       FailureCallback onFailure) {
  if (!IsInitialized()) {
    eng::Log::Warning(eng::LogCategory::Service, "BuyProductId FAIL. Not initialized.");
    if (onFailure) onFailure(eng::StoreFailureReason::PurchasingUnavailable);
    return;
  }
  // The stored callbacks mark a purchase under way. Overwriting them would leave the first caller
  // without an answer, so the second is refused through its own onFailure.
  if (_onPurchaseSuccess || _onPurchaseFailure) {
    eng::Log::Warning(eng::LogCategory::Service, "BuyProductId: FAIL. Another purchase is under way.");
    if (onFailure) onFailure(eng::StoreFailureReason::ExistingPurchasePending);
    return;
  }
  // Stays false when no product has the id, so unknown and unavailable products get the same
  // answer.
  bool available = false;
  for (const eng::StoreProduct& product : _storeController->Products()) {
    if (product.id == productId) available = product.availableToPurchase;
  }
  if (!available) {
    eng::Log::Warning(eng::LogCategory::Service,
                      "BuyProductId: FAIL. Not purchasing product, either is not found or is not available for purchase: '" +
                          productId + "'");
    if (onFailure) onFailure(eng::StoreFailureReason::ProductUnavailable);
    return;
  }
  _onPurchaseSuccess = std::move(onSuccess);
  _onPurchaseFailure = std::move(onFailure);
  Info("Purchasing product asynchronously: '" + productId + "'");
  _storeController->InitiatePurchase(productId);
}

eng::IStoreListener::ProcessingResult StoreInAppPurchaser::ProcessPurchase(const eng::StorePurchase& purchase) {
  const bool inProgress = _onPurchaseSuccess || _onPurchaseFailure;
  Info("Purchase delivered: '" + purchase.productId + "' " + eng::TransactionDigest::Of(purchase.transactionId) +
       (inProgress ? "" : " (no purchase in progress)"));
  const std::optional<VerifiedPurchase> verified = ReceiptValidator(ReceiptKey()).Validate(purchase);
  // Pending either way: a refused purchase stays with the store, a checked one is confirmed
  // once its grant is saved.
  if (!inProgress) {
    if (verified && delivered_) delivered_(*verified);
    return ProcessingResult::Pending;
  }
  // Moved to locals and cleared before either is called, so a callback may start another
  // BuyProductId without being refused as ExistingPurchasePending.
  SuccessCallback success = std::move(_onPurchaseSuccess);
  FailureCallback failure = std::move(_onPurchaseFailure);
  EndPurchase();
  // Validate gives back an empty result for a refusal, without its reason, so the buyer gets
  // SignatureInvalid whichever check failed.
  if (verified) {
    if (success) success(*verified);
  } else if (failure) {
    failure(eng::StoreFailureReason::SignatureInvalid);
  }
  Info("PurchaseProcessingResult.Pending");
  return ProcessingResult::Pending;
}

void StoreInAppPurchaser::OnPurchaseFailed(const std::string& productId, eng::StoreFailureReason failureReason) {
  eng::Log::Warning(eng::LogCategory::Service, "OnPurchaseFailed: FAIL. Product: '" + productId +
                                                   "', PurchaseFailureReason: " +
                                                   std::string(eng::StoreFailureReasonName(failureReason)));
  // The same order as in ProcessPurchase: the purchase is ended first, then its callback runs.
  // With no purchase in progress the callback is empty and the failure is only logged.
  FailureCallback failure = std::move(_onPurchaseFailure);
  EndPurchase();
  if (failure) failure(failureReason);
}

void StoreInAppPurchaser::ConsumeProductId(const VerifiedPurchase& purchase) {
  _storeController->ConfirmPendingPurchase(purchase.transactionId);
}

std::string StoreInAppPurchaser::ReceiptKey() const {
  return publicKey_.empty() ? _storeController->ReceiptPublicKey() : publicKey_;
}

// Assigning null is needed even after the moves, because a moved-from std::function is left in an
// unspecified state and might still test as set.
void StoreInAppPurchaser::EndPurchase() {
  _onPurchaseSuccess = nullptr;
  _onPurchaseFailure = nullptr;
}
