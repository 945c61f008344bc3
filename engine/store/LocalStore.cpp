/*
 * Simulates a phone store on top of a local database. Initialize opens the database, settles the
 * signing key, builds the product list and then redelivers unconfirmed purchases. A purchase runs
 * from InitiatePurchase through the sheet to OnSheetAnswer, which signs a receipt, records the
 * purchase and hands it to the listener; it stays pending until ConfirmPendingPurchase. A non-null
 * database_ is what counts as initialised, and sheetOpen_ limits the store to one purchase sheet
 * at a time.
 */
#include "engine/store/LocalStore.h"

#include <openssl/rand.h>

#include <chrono>
#include <optional>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/crypto/Ed25519.h"
#include "engine/services/Log.h"
#include "engine/store/StorePrice.h"
#include "engine/store/StoreReceipt.h"
#include "engine/store/TransactionDigest.h"

namespace eng {

namespace {

constexpr const char* kSigningKeySetting = "signing_key";
constexpr int kTransactionIdBytes = 12;

void Warn(const std::string& text) { Log::Warning(LogCategory::Service, "LocalStore: " + text); }
void Fault(const std::string& text) { Log::Error(LogCategory::Service, "LocalStore: " + text); }

// Twelve random bytes become 24 hex digits after the prefix, 27 characters in all; a byte 0xA7 is
// written as "a7". Returns nothing when OpenSSL cannot supply random bytes, so no id is built from
// an unfilled buffer.
std::optional<std::string> NewTransactionId() {
  unsigned char random[kTransactionIdBytes];
  if (RAND_bytes(random, sizeof random) != 1) return std::nullopt;
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id = "LS.";
  for (unsigned char byte : random) {
    id.push_back(kDigits[byte >> 4]);
    id.push_back(kDigits[byte & 0x0F]);
  }
  return id;
}

std::int64_t NowMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Get().UtcNow().time_since_epoch()).count();
}

}  // namespace

LocalStore::LocalStore(LocalStoreSettings settings, std::shared_ptr<IPurchaseSheet> sheet)
    : settings_(std::move(settings)), sheet_(std::move(sheet)) {}

// The flag is cleared before the members are destroyed, so a sheet answer that arrives during or
// after destruction finds it false or gone and does nothing.
LocalStore::~LocalStore() { *alive_ = false; }

void LocalStore::Initialize(const std::vector<std::string>& productIds, IStoreListener& listener) {
  listener_ = &listener;
  // A repeated call switches to the new listener and announces the products already loaded;
  // productIds is not read again.
  if (IsInitialized()) {
    listener.OnInitialized(products_);
    return;
  }
  if (settings_.failInitialization) {
    Warn("initialisation fails as the settings ask");
    listener.OnInitializeFailed(std::string(StoreFailureReasonName(StoreFailureReason::PurchasingUnavailable)));
    return;
  }
  if (!Connect()) {
    // Connect may fail after it has set database_. Dropping it keeps IsInitialized false and lets
    // a later Initialize try again from the start.
    database_.reset();
    listener.OnInitializeFailed(std::string(StoreFailureReasonName(StoreFailureReason::PurchasingUnavailable)));
    return;
  }
  products_.clear();
  for (const std::string& id : productIds) products_.push_back(ProductOf(id));
  listener.OnInitialized(products_);
  // Pending returns a copy of the rows, so confirming a purchase inside Deliver does not disturb
  // this loop.
  for (const StorePurchase& pending : database_->Pending()) {
    Log::Info(LogCategory::Service, "LocalStore: redelivering '" + pending.productId + "' " +
                                        TransactionDigest::Of(pending.transactionId));
    Deliver(pending);
  }
}

bool LocalStore::Connect() {
  LocalStoreDatabase::OpenResult opened = LocalStoreDatabase::Open(settings_.database);
  if (!opened.database) {
    Fault("cannot use " + settings_.database.string() + " (left as it is): " + opened.error);
    return false;
  }
  database_ = std::move(opened.database);
  if (!database_->AddMissingListings(settings_.listings)) {
    Fault("cannot write the listings to " + settings_.database.string() + ": " + database_->LastError());
    return false;
  }
  return TakeSigningKey();
}

// A key from the settings wins and is not written to the database. Otherwise the stored key is
// reused, and one is generated only when none is found. Keeping the same key lets receipts from an
// earlier run still match ReceiptPublicKey.
bool LocalStore::TakeSigningKey() {
  privateKey_ = settings_.privateKey;
  if (privateKey_.empty()) {
    if (std::optional<std::string> kept = database_->Setting(kSigningKeySetting)) {
      privateKey_ = *kept;
    } else {
      privateKey_ = Ed25519::GeneratePrivateKey();
      // Stored before it signs anything: a receipt signed with a key that was then forgotten could
      // not be checked in the next run.
      if (!database_->SetSetting(kSigningKeySetting, privateKey_)) {
        Fault("cannot keep the signing key: " + database_->LastError());
        return false;
      }
    }
  }
  std::optional<std::string> publicKey = Ed25519::PublicKeyOf(privateKey_);
  if (!publicKey) {
    Fault("the signing key is not an Ed25519 key");
    return false;
  }
  publicKey_ = *publicKey;
  return true;
}

// An id without a listing or with an unreadable price still yields a product, so the list has one
// entry per requested id. availableToPurchase is set last, once both have been found good, and
// InitiatePurchase depends on it.
StoreProduct LocalStore::ProductOf(const std::string& productId) {
  StoreProduct product;
  product.id = productId;
  const std::optional<StoreListing> listing = database_->Listing(productId);
  if (!listing) {
    Warn("product '" + productId + "' is not listed; it cannot be bought");
    return product;
  }
  product.title = listing->title;
  product.description = listing->description;
  product.currency = listing->currency;
  const std::optional<std::int64_t> micros = StorePrice::ParseMicros(listing->price);
  if (!micros) {
    Fault("product '" + productId + "' has a price that does not parse ('" + listing->price +
          "'); it cannot be bought");
    return product;
  }
  product.priceMicros = *micros;
  product.priceText = StorePrice::Display(*micros, listing->currency);
  product.availableToPurchase = true;
  return product;
}

// The pointer leads into products_ and is invalid once Initialize rebuilds that list.
const StoreProduct* LocalStore::FindProduct(const std::string& productId) const {
  for (const StoreProduct& product : products_) {
    if (product.id == productId) return &product;
  }
  return nullptr;
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  if (!IsInitialized()) return Fail(productId, StoreFailureReason::PurchasingUnavailable, "not connected");
  if (sheetOpen_) return Fail(productId, StoreFailureReason::ExistingPurchasePending, "a purchase is under way");
  const StoreProduct* product = FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    return Fail(productId, StoreFailureReason::ProductUnavailable, "not on sale");
  }
  // Holds back a second purchase of the same product until the first is confirmed, also when the
  // first dates from an earlier run.
  if (database_->HasPending(productId)) {
    return Fail(productId, StoreFailureReason::ExistingPurchasePending, "its last purchase is not confirmed yet");
  }
  if (settings_.failPurchases) return Fail(productId, *settings_.failPurchases, "as the settings ask");
  // Set before Show because the sheet may answer from inside that call; set afterwards, it would
  // stay true and block every later purchase.
  sheetOpen_ = true;
  std::weak_ptr<bool> alive = alive_;
  // The product id is captured by value, since the answer can come long after the caller's string
  // is gone.
  sheet_->Show(*product, [this, alive, productId](bool buy) {
    if (const auto live = alive.lock(); live && *live) OnSheetAnswer(productId, buy);
  });
}

void LocalStore::OnSheetAnswer(const std::string& productId, bool buy) {
  // Cleared first, so a listener that reacts to the outcome by starting another purchase is not
  // turned away.
  sheetOpen_ = false;
  if (!buy) return Fail(productId, StoreFailureReason::UserCancelled, "cancelled on the purchase sheet");
  const std::optional<std::string> transactionId = NewTransactionId();
  if (!transactionId) return Fail(productId, StoreFailureReason::Unknown, "no random transaction id");
  const std::optional<std::string> receipt =
      StoreReceipt::Make(*transactionId, productId, NowMilliseconds(), privateKey_);
  if (!receipt) return Fail(productId, StoreFailureReason::Unknown, "the receipt could not be signed");
  const StorePurchase purchase{productId, *transactionId, *receipt};
  // Recorded before the game hears of it: a payment the game never saw is redelivered.
  if (!database_->AddPending(purchase)) {
    return Fail(productId, StoreFailureReason::PurchasingUnavailable,
                "the purchase could not be recorded, nothing was charged: " + database_->LastError());
  }
  Deliver(purchase);
}

// Before the first Initialize there is no listener, and the failure is only logged.
void LocalStore::Fail(const std::string& productId, StoreFailureReason reason, const std::string& why) {
  Warn("purchase of '" + productId + "' failed (" + std::string(StoreFailureReasonName(reason)) + "): " + why);
  if (listener_) listener_->OnPurchaseFailed(productId, reason);
}

// Complete confirms the purchase at once. With Pending the row stays unconfirmed until the game
// calls ConfirmPendingPurchase with the transaction id.
void LocalStore::Deliver(const StorePurchase& purchase) {
  if (listener_->ProcessPurchase(purchase) == IStoreListener::ProcessingResult::Complete) {
    ConfirmPendingPurchase(purchase.transactionId);
  }
}

void LocalStore::ConfirmPendingPurchase(const std::string& transactionId) {
  if (!IsInitialized()) return Warn("cannot confirm " + TransactionDigest::Of(transactionId) + ": not connected");
  if (!database_->Confirm(transactionId)) {
    // Confirm clears the last error before it starts, so an empty text here means the id matched
    // no row rather than that SQLite failed.
    Warn("cannot confirm " + TransactionDigest::Of(transactionId) + ": " +
         (database_->LastError().empty() ? "no such purchase" : database_->LastError()));
  }
}

}  // namespace eng
