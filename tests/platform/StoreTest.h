#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/tables/BF_Table.h"
#include "engine/store/IStoreService.h"
#include "engine/store/LocalStore.h"
#include "engine/store/ScriptedPurchaseSheet.h"
#include "model/PlayerViewModel.h"
#include "platform/GoogleIABManager.h"
#include "platform/StoreInAppPurchaser.h"
#include "support/Harness.h"
#include "support/TempDir.h"

// A store the test drives: it lists every requested product, records purchase requests and
// confirmations, and delivers whatever the test hands it, as a store under attack might.
class ScriptedStore : public eng::IStoreService {
 public:
  explicit ScriptedStore(std::string signingKey);

  void Initialize(const std::vector<std::string>& productIds, eng::IStoreListener& listener) override;
  bool IsInitialized() const override { return listener_ != nullptr; }
  const std::vector<eng::StoreProduct>& Products() const override { return products_; }
  void InitiatePurchase(const std::string& productId) override { requested.push_back(productId); }
  void ConfirmPendingPurchase(const std::string& transactionId) override { confirmed.push_back(transactionId); }
  std::string ReceiptPublicKey() const override;

  // A purchase with a receipt signed by `key` (the store's own when empty) naming `receiptProduct`.
  eng::StorePurchase Purchase(const std::string& productId, const std::string& transactionId,
                              const std::string& receiptProduct = "", const std::string& key = "") const;
  void Deliver(const eng::StorePurchase& purchase) { listener_->ProcessPurchase(purchase); }
  void Fail(const std::string& productId, eng::StoreFailureReason reason) { listener_->OnPurchaseFailed(productId, reason); }

  std::vector<eng::StorePurchase> pendingAtStart;
  std::vector<std::string> requested;
  std::vector<std::string> confirmed;

 private:
  std::string signingKey_;
  eng::IStoreListener* listener_ = nullptr;
  std::vector<eng::StoreProduct> products_;
};

// The game's purchase path over a fresh player: the shipped tables, the stand-in store in a
// scratch folder (or a scripted store), and recorders on every hook a grant calls.
class StoreTest : public ::testing::Test {
 protected:
  StoreTest();
  ~StoreTest() override;

  static const BF_Table& Tables();
  // A start of the game over whatever the preference store holds.
  std::shared_ptr<PlayerViewModel> NewPlayer() const;
  eng::LocalStoreSettings StandInSettings() const;
  // A start with the stand-in store over the scratch folder's database.
  void StartWithStandIn(eng::LocalStoreSettings settings);
  void StartWithStandIn() { StartWithStandIn(StandInSettings()); }
  void StartWithStore(std::shared_ptr<eng::IStoreService> store, const std::string& publicKey = "");
  void StartWith(std::shared_ptr<IInAppPurchaser> purchaser);
  GoogleIABManager& Manager() const { return GoogleIABManager::Instance(); }
  // What a screen does: through the one entry.
  void Buy(const std::string& productId);
  // Unconfirmed purchases in the stand-in's file, as a new start would see them.
  std::size_t PendingInStandIn() const;

  test::Harness h;
  test::TempDir dir;
  std::shared_ptr<eng::ScriptedPurchaseSheet> sheet = std::make_shared<eng::ScriptedPurchaseSheet>();
  std::shared_ptr<PlayerViewModel> player;
  std::vector<std::string> notices;
  std::vector<bool> backdrops;
  std::vector<int> tanks;
  int feed = 0;
  int aquariumSaves = 0;
  int autoSaves = 0;
  int shopMarkRefreshes = 0;
  int levelUpPackageInits = 0;
  int startPacks = 0;
  std::vector<std::string> purchaseNames;
};
