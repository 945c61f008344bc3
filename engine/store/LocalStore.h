#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/store/IPurchaseSheet.h"
#include "engine/store/IStoreService.h"
#include "engine/store/LocalStoreDatabase.h"
#include "engine/store/LocalStoreSettings.h"

namespace eng {

// The phone store's stand-in: lists its products from its own SQLite file, asks the player on
// its purchase sheet, records each paid purchase as pending with an Ed25519-signed receipt
// before it tells the game, and redelivers every unconfirmed purchase at each start.
class LocalStore : public IStoreService {
 public:
  LocalStore(LocalStoreSettings settings, std::shared_ptr<IPurchaseSheet> sheet);
  ~LocalStore() override;

  void Initialize(const std::vector<std::string>& productIds, IStoreListener& listener) override;
  bool IsInitialized() const override { return database_ != nullptr; }
  const std::vector<StoreProduct>& Products() const override { return products_; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& transactionId) override;
  std::string ReceiptPublicKey() const override { return publicKey_; }

 private:
  bool Connect();
  bool TakeSigningKey();
  StoreProduct ProductOf(const std::string& productId);
  const StoreProduct* FindProduct(const std::string& productId) const;
  void OnSheetAnswer(const std::string& productId, bool buy);
  void Fail(const std::string& productId, StoreFailureReason reason, const std::string& why);
  void Deliver(const StorePurchase& purchase);

  LocalStoreSettings settings_;
  std::shared_ptr<IPurchaseSheet> sheet_;
  std::unique_ptr<LocalStoreDatabase> database_;
  IStoreListener* listener_ = nullptr;
  std::vector<StoreProduct> products_;
  std::string privateKey_;
  std::string publicKey_;
  bool sheetOpen_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // the sheet's answer may outlive us
};

}  // namespace eng
