#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/IStoreListener.h"
#include "engine/store/IStoreService.h"
#include "platform/IInAppPurchaser.h"

class BF_Table;

// The purchaser over the phone store's service. Every delivered purchase is checked against its
// receipt first; a refused one is answered pending, so the store keeps it and nothing is
// granted. A checked one goes to the purchase in progress or, when none is, to the delivery
// handler; the store confirms it only through ConsumeProductId, after the grant is saved.
class StoreInAppPurchaser : public IInAppPurchaser, public eng::IStoreListener {
 public:
  // `publicKey` checks the receipts; empty: the store's own key.
  StoreInAppPurchaser(std::shared_ptr<eng::IStoreService> store, std::string publicKey);
  // The desktop default: the stand-in store in the data directory, its purchase sheet over the
  // game, and the store settings.
  static std::shared_ptr<StoreInAppPurchaser> CreateDefault(const BF_Table& tables);

  // eng::IStoreListener
  void OnInitializeFailed(const std::string& reason) override;
  ProcessingResult ProcessPurchase(const eng::StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, eng::StoreFailureReason failureReason) override;
  void OnInitialized(const std::vector<eng::StoreProduct>& products) override;

  // IInAppPurchaser
  const std::vector<ProductDesc>& Products() const override { return _products; }
  void ConnectBilling(const std::vector<std::string>& productIds, std::function<void(bool)> initCallback,
                      SuccessCallback delivered) override;
  // The products with their ids in the two phone stores, position by position; the lists must
  // be as long as the products'. Purchases keep using the game's ids.
  void ConnectBilling(const std::vector<std::string>& productIds, const std::vector<std::string>& googleProductIds,
                      const std::vector<std::string>& appleProductIds, std::function<void(bool)> initCallback);
  // A product's id in the store named "GooglePlay" or "AppleAppStore"; the game's id where none was
  // registered.
  std::string StoreSpecificId(const std::string& productId, const std::string& storeName) const;
  void BuyProductId(const std::string& productId, SuccessCallback onSuccess, FailureCallback onFailure) override;
  void ConsumeProductId(const VerifiedPurchase& purchase) override;

  bool IsInitialized() const { return _storeController->IsInitialized(); }

 private:
  std::string ReceiptKey() const;
  void EndPurchase();

  std::shared_ptr<eng::IStoreService> _storeController;
  std::string publicKey_;
  std::function<void(bool)> _onInitializedCallback;
  SuccessCallback delivered_;
  SuccessCallback _onPurchaseSuccess;
  FailureCallback _onPurchaseFailure;
  std::vector<ProductDesc> _products;
  std::map<std::string, std::map<std::string, std::string>> storeSpecificIds_;  // product -> store -> id
};
