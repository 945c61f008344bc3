#pragma once
#include <string>
#include <vector>

#include "engine/store/StoreFailureReason.h"
#include "engine/store/StoreProduct.h"
#include "engine/store/StorePurchase.h"

namespace eng {

// What the store tells the game. Calls arrive on the main thread.
class IStoreListener {
 public:
  enum class ProcessingResult { Complete, Pending };

  virtual ~IStoreListener() = default;
  virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  // A paid purchase: a new one or one still unconfirmed from an earlier run. Pending keeps it
  // unconfirmed, and redelivered at every start, until ConfirmPendingPurchase.
  virtual ProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, StoreFailureReason reason) = 0;
};

}  // namespace eng
