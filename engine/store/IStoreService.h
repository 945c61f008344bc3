#pragma once
#include <string>
#include <vector>

#include "engine/store/IStoreListener.h"
#include "engine/store/StoreProduct.h"

namespace eng {

// The phone store's purchase service. Every product is consumable: it can be bought again once
// its last purchase is confirmed.
class IStoreService {
 public:
  virtual ~IStoreService() = default;
  // Answers through the listener, which must outlive the service's use; then redelivers every
  // unconfirmed purchase.
  virtual void Initialize(const std::vector<std::string>& productIds, IStoreListener& listener) = 0;
  virtual bool IsInitialized() const = 0;
  virtual const std::vector<StoreProduct>& Products() const = 0;
  // Shows the purchase sheet; the answer comes through the listener.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
  // The key that checks this store's receipts (Base64 of the raw Ed25519 public key).
  virtual std::string ReceiptPublicKey() const = 0;
};

}  // namespace eng
