/*
 * Turns a delivered purchase into a VerifiedPurchase only when its receipt parses, carries a
 * matching signature, agrees with the delivery on product and transaction, and names a product the
 * game sells. The first check that fails logs its reason through Refuse and gives none.
 */
#include "platform/ReceiptValidator.h"

#include <algorithm>

#include "engine/services/Log.h"
#include "engine/store/StoreReceipt.h"
#include "engine/store/TransactionDigest.h"
#include "platform/StoreProductIds.h"

namespace {

std::optional<VerifiedPurchase> Refuse(const eng::StorePurchase& delivered, const std::string& why) {
  // The log gets a digest of the transaction id, not the id itself.
  eng::Log::Error(eng::LogCategory::Service, "Store: refused the purchase of '" + delivered.productId + "' " +
                                                 eng::TransactionDigest::Of(delivered.transactionId) + ": " + why +
                                                 "; nothing granted, not confirmed");
  return std::nullopt;
}

bool KnownProduct(const std::string& productId) {
  return std::find(kStoreProductIds.begin(), kStoreProductIds.end(), productId) != kStoreProductIds.end();
}

}  // namespace

std::optional<VerifiedPurchase> ReceiptValidator::Validate(const eng::StorePurchase& delivered) const {
  const std::optional<eng::StoreReceipt> receipt = eng::StoreReceipt::Parse(delivered.receipt);
  if (!receipt) return Refuse(delivered, "the receipt does not read");
  // An empty key refuses every purchase, and the signature is checked before any receipt field is
  // compared.
  if (publicKey_.empty() || !receipt->SignedBy(publicKey_)) return Refuse(delivered, "the receipt's signature does not check");
  if (receipt->productId != delivered.productId) return Refuse(delivered, "the receipt names another product");
  if (receipt->orderId != delivered.transactionId) return Refuse(delivered, "the receipt names another transaction");
  if (!KnownProduct(receipt->productId)) return Refuse(delivered, "the product is not one of the game's");
  return VerifiedPurchase{receipt->productId, receipt->orderId};
}
