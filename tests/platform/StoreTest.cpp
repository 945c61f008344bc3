/*
 * Builds the ground the store tests stand on: a fresh player, recorders on the hooks a grant
 * calls, and a way to start the game over a chosen store. The StartWith functions narrow down to
 * one, which hands the player and purchaser to the manager and then initialises it. The hooks are
 * shared by the whole process, so the constructor sets them and the destructor puts the defaults
 * back.
 */
#include "StoreTest.h"

#include "data/bundle/PlayerBundleV1.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/crypto/Ed25519.h"
#include "engine/services/Resources.h"
#include "engine/store/StoreReceipt.h"
#include "model/PlayerModelHooks.h"
#include "platform/StoreCatalog.h"
#include "platform/StorePurchaseHooks.h"
#include "platform/ZRIPA.h"
#include "platform/ZRTimeServer.h"

ScriptedStore::ScriptedStore(std::string signingKey) : signingKey_(std::move(signingKey)) {}

// The listener is kept before anything is reported because Deliver goes through it. Pending
// purchases follow OnInitialized, so the game knows the products by then. The listener must
// outlive its use here.
void ScriptedStore::Initialize(const std::vector<std::string>& productIds, eng::IStoreListener& listener) {
  listener_ = &listener;
  products_.clear();
  for (const std::string& id : productIds) products_.push_back({id, id, id, "$0.99", 990000, "USD", true});
  listener.OnInitialized(products_);
  for (const eng::StorePurchase& pending : pendingAtStart) Deliver(pending);
}

std::string ScriptedStore::ReceiptPublicKey() const { return *eng::Ed25519::PublicKeyOf(signingKey_); }

// Passing a different receiptProduct or key makes a delivery whose receipt does not fit it. The
// result of Make is dereferenced unchecked, so the key must be one that can sign.
eng::StorePurchase ScriptedStore::Purchase(const std::string& productId, const std::string& transactionId,
                                           const std::string& receiptProduct, const std::string& key) const {
  const std::string named = receiptProduct.empty() ? productId : receiptProduct;
  return {productId, transactionId, *eng::StoreReceipt::Make(transactionId, named, 1, key.empty() ? signingKey_ : key)};
}

// Earlier state is cleared before the recorders go in, and the player comes last so that it loads
// under these settings.
StoreTest::StoreTest() {
  ZRTimeServer::ResetForTests();
  SecurityPlayerPrefs::UserID.clear();
  PlayerModelHooks& model = PlayerModelHooks::Installed();
  model = PlayerModelHooks();
  model.openLevelUpPopup = nullptr;
  model.addFishFood = [this](int gain) { feed += gain; };
  model.saveAquarium = [this] { ++aquariumSaves; };
  StorePurchaseHooks& hooks = StorePurchaseHooks::Installed();
  hooks.purchaseBackdrop = [this](bool on) { backdrops.push_back(on); };
  hooks.refreshShopFirstPurchaseMarks = [this] { ++shopMarkRefreshes; };
  hooks.levelUpPackageInit = [this] { ++levelUpPackageInits; };
  hooks.startPackBought = [this] { ++startPacks; };
  hooks.openAquariumTank = [this](int tank) { tanks.push_back(tank); };
  hooks.reportPurchase = [this](const std::string& name) { purchaseNames.push_back(name); };
  hooks.autoSave = [this] { ++autoSaves; };
  hooks.notice = [this](const std::string& key) { notices.push_back(key); };
  player = NewPlayer();
}

// The recorders point into this fixture, so they must not stay installed after it is gone.
StoreTest::~StoreTest() {
  StorePurchaseHooks::Installed() = StorePurchaseHooks();
  PlayerModelHooks::Installed() = PlayerModelHooks();
  ZRTimeServer::ResetForTests();
}

// The tables are loaded once for all tests and never freed, so players may keep referring to them.
const BF_Table& StoreTest::Tables() {
  static BF_Table* tables = [] {
    auto* loaded = new BF_Table([](const std::string& name) { return eng::Resources::LoadText(name); });
    loaded->Init();
    return loaded;
  }();
  return *tables;
}

std::shared_ptr<PlayerViewModel> StoreTest::NewPlayer() const {
  return std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(Tables())),
                                           Tables());
}

eng::LocalStoreSettings StoreTest::StandInSettings() const {
  eng::LocalStoreSettings settings;
  settings.database = dir / "store.db";
  settings.listings = StoreCatalog::Listings(Tables());
  return settings;
}

void StoreTest::StartWithStandIn(eng::LocalStoreSettings settings) {
  StartWithStore(std::make_shared<eng::LocalStore>(std::move(settings), sheet));
}

void StoreTest::StartWithStore(std::shared_ptr<eng::IStoreService> store, const std::string& publicKey) {
  StartWith(std::make_shared<StoreInAppPurchaser>(std::move(store), publicKey));
}

// Calling this again replaces the purchaser, which is how a test restarts the game.
void StoreTest::StartWith(std::shared_ptr<IInAppPurchaser> purchaser) {
  Manager().Setup(player, std::move(purchaser));
  Manager().InitializePlatformService();
}

void StoreTest::Buy(const std::string& productId) { ZRIPA::Instance().InAppBuyItem(productId); }

// Opens a second store over the same file and counts what it delivers. Answering Pending confirms
// nothing, so counting leaves the purchases in place.
std::size_t StoreTest::PendingInStandIn() const {
  struct Counter : eng::IStoreListener {
    void OnInitialized(const std::vector<eng::StoreProduct>&) override {}
    void OnInitializeFailed(const std::string&) override {}
    ProcessingResult ProcessPurchase(const eng::StorePurchase&) override {
      ++count;
      return ProcessingResult::Pending;
    }
    void OnPurchaseFailed(const std::string&, eng::StoreFailureReason) override {}
    std::size_t count = 0;
  } counter;
  eng::LocalStore(StandInSettings(), sheet).Initialize({}, counter);
  return counter.count;
}
