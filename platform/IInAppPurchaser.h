#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/store/StoreFailureReason.h"
#include "platform/ProductDesc.h"
#include "platform/VerifiedPurchase.h"

// The game's way to the phone store. Only purchases whose receipts check reach the callbacks.
class IInAppPurchaser {
 public:
  using SuccessCallback = std::function<void(const VerifiedPurchase&)>;
  using FailureCallback = std::function<void(eng::StoreFailureReason)>;

  virtual ~IInAppPurchaser() = default;
  virtual const std::vector<ProductDesc>& Products() const = 0;
  // `delivered` receives every checked purchase that no BuyProductId is waiting for: those the
  // store redelivers after the game died between payment and grant.
  virtual void ConnectBilling(const std::vector<std::string>& productIds, std::function<void(bool)> initCallback,
                              SuccessCallback delivered) = 0;
  // Exactly one of the callbacks is called, then both are dropped.
  virtual void BuyProductId(const std::string& productId, SuccessCallback onSuccess, FailureCallback onFailure) = 0;
  // Confirms the granted purchase, so the store stops redelivering it.
  virtual void ConsumeProductId(const VerifiedPurchase& purchase) = 0;
};
