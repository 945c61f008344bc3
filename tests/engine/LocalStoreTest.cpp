#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "engine/store/LocalStore.h"
#include "engine/store/ScriptedPurchaseSheet.h"
#include "engine/store/StoreReceipt.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

using namespace eng;

// Records what the store says; answers pending unless told to complete.
class ListenerRecorder : public IStoreListener {
 public:
  void OnInitialized(const std::vector<StoreProduct>& products) override { initialized = products; }
  void OnInitializeFailed(const std::string& reason) override { initFailures.push_back(reason); }
  ProcessingResult ProcessPurchase(const StorePurchase& purchase) override {
    delivered.push_back(purchase);
    return answer;
  }
  void OnPurchaseFailed(const std::string& productId, StoreFailureReason reason) override {
    failures.emplace_back(productId, reason);
  }

  ProcessingResult answer = ProcessingResult::Pending;
  std::vector<StoreProduct> initialized;
  std::vector<std::string> initFailures;
  std::vector<StorePurchase> delivered;
  std::vector<std::pair<std::string, StoreFailureReason>> failures;
};

class LocalStoreTest : public testing::Test {
 protected:
  LocalStoreSettings Settings() const {
    LocalStoreSettings settings;
    settings.database = dir / "store.db";
    settings.listings = {{"gem_1", "Gems", "A few gems", "0.99", "USD"}, {"gem_2", "More gems", "Gems", "4.99", "USD"}};
    return settings;
  }
  // A start of the game: a new store over the same file.
  std::unique_ptr<LocalStore> Start(LocalStoreSettings settings) {
    listener = ListenerRecorder();
    auto store = std::make_unique<LocalStore>(std::move(settings), sheet);
    store->Initialize({"gem_1", "gem_2"}, listener);
    return store;
  }
  std::unique_ptr<LocalStore> Start() { return Start(Settings()); }
  void Sql(const std::string& sql) const {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "store.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  test::Harness h;
  test::TempDir dir;
  std::shared_ptr<ScriptedPurchaseSheet> sheet = std::make_shared<ScriptedPurchaseSheet>();
  ListenerRecorder listener;
};

TEST_F(LocalStoreTest, ListsTheRequestedProductsWithTheirPricesInOrder) {
  auto store = Start();
  ASSERT_EQ(listener.initialized.size(), 2u);
  EXPECT_EQ(listener.initialized[0].id, "gem_1");
  EXPECT_EQ(listener.initialized[0].priceText, "$0.99");
  EXPECT_EQ(listener.initialized[1].priceMicros, 4990000);
  EXPECT_TRUE(listener.initialized[1].availableToPurchase);
  EXPECT_TRUE(std::filesystem::exists(dir / "store.db"));
}

TEST_F(LocalStoreTest, APaidPurchaseCarriesAReceiptSignedByTheStoresKey) {
  auto store = Start();
  store->InitiatePurchase("gem_2");
  ASSERT_EQ(listener.delivered.size(), 1u);
  const StorePurchase& paid = listener.delivered[0];
  EXPECT_EQ(paid.productId, "gem_2");
  const std::optional<StoreReceipt> receipt = StoreReceipt::Parse(paid.receipt);
  ASSERT_TRUE(receipt);
  EXPECT_EQ(receipt->productId, "gem_2");
  EXPECT_EQ(receipt->orderId, paid.transactionId);
  EXPECT_TRUE(receipt->SignedBy(store->ReceiptPublicKey()));
  EXPECT_EQ(sheet->Shown(), std::vector<std::string>{"gem_2"});
}

TEST_F(LocalStoreTest, AnUnconfirmedPurchaseIsRedeliveredAtEveryStartUntilConfirmed) {
  std::string transaction;
  {
    auto store = Start();
    store->InitiatePurchase("gem_1");
    transaction = listener.delivered.at(0).transactionId;
    // The same product cannot be bought again while its purchase is unconfirmed.
    store->InitiatePurchase("gem_1");
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].second, StoreFailureReason::ExistingPurchasePending);
  }
  {
    auto store = Start();
    ASSERT_EQ(listener.delivered.size(), 1u);
    EXPECT_EQ(listener.delivered[0].transactionId, transaction);
  }
  {
    auto store = Start();
    ASSERT_EQ(listener.delivered.size(), 1u);
    store->ConfirmPendingPurchase(transaction);
  }
  auto store = Start();
  EXPECT_TRUE(listener.delivered.empty());
  store->InitiatePurchase("gem_1");
  EXPECT_EQ(listener.delivered.size(), 1u);
}

TEST_F(LocalStoreTest, AnAnswerOfCompleteConfirmsAtOnce) {
  {
    auto store = Start();
    listener.answer = IStoreListener::ProcessingResult::Complete;
    store->InitiatePurchase("gem_1");
  }
  auto store = Start();
  EXPECT_TRUE(listener.delivered.empty());
}

TEST_F(LocalStoreTest, KeepsItsSigningKeyAcrossStartsAndTakesOneFromTheSettings) {
  const std::string first = Start()->ReceiptPublicKey();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(Start()->ReceiptPublicKey(), first);
  LocalStoreSettings settings = Settings();
  settings.privateKey = "TM0Imyj/ltqdtsNG7BFOD1uKMZ81q6Yk2oz27U+4pvs=";
  EXPECT_EQ(Start(settings)->ReceiptPublicKey(), "PUAXw+hDiVqStwqnTRt+vJyYLM8uxJaMwM1V8Sr0Zgw=");
}

TEST_F(LocalStoreTest, FailsAsAskedAndChargesNothing) {
  struct Case {
    const char* name;
    bool buyOnSheet;
    std::optional<StoreFailureReason> asked;
    std::string product;
    StoreFailureReason expected;
  };
  const std::vector<Case> cases = {
      {"cancelled on the sheet", false, std::nullopt, "gem_1", StoreFailureReason::UserCancelled},
      {"declined by the settings", true, StoreFailureReason::PaymentDeclined, "gem_1", StoreFailureReason::PaymentDeclined},
      {"a product the store does not list", true, std::nullopt, "gem_9", StoreFailureReason::ProductUnavailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::ScopedCapture quiet;
    LocalStoreSettings settings = Settings();
    settings.failPurchases = c.asked;
    auto store = Start(settings);
    sheet->Queue(c.buyOnSheet);
    store->InitiatePurchase(c.product);
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].second, c.expected);
    EXPECT_TRUE(listener.delivered.empty());
    EXPECT_TRUE(Start()->Products().size() == 2 && listener.delivered.empty()) << "nothing pending was recorded";
  }
}

TEST_F(LocalStoreTest, AnInitialisationAskedToFailNeverConnects) {
  Log::ScopedCapture quiet;
  LocalStoreSettings settings = Settings();
  settings.failInitialization = true;
  auto store = Start(settings);
  EXPECT_EQ(listener.initFailures.size(), 1u);
  store->InitiatePurchase("gem_1");
  ASSERT_EQ(listener.failures.size(), 1u);
  EXPECT_EQ(listener.failures[0].second, StoreFailureReason::PurchasingUnavailable);
}

TEST_F(LocalStoreTest, APriceThatDoesNotParseLeavesTheProductUnsoldAndSaysSo) {
  Start();
  Sql("UPDATE listings SET price = '1,99' WHERE id = 'gem_2'");
  Log::ScopedCapture log;
  auto store = Start();
  ASSERT_EQ(listener.initialized.size(), 2u);
  EXPECT_TRUE(listener.initialized[0].availableToPurchase);
  EXPECT_FALSE(listener.initialized[1].availableToPurchase);
  EXPECT_TRUE(log.Contains(Log::Level::Error, {"gem_2", "price that does not parse", "1,99"}));
  store->InitiatePurchase("gem_2");
  ASSERT_EQ(listener.failures.size(), 1u);
  EXPECT_EQ(listener.failures[0].second, StoreFailureReason::ProductUnavailable);
}

TEST_F(LocalStoreTest, ACorruptOrForeignFileIsRefusedAndLeftAsItWas) {
  const std::vector<std::pair<const char*, std::string>> files = {
      {"garbage", std::string(4096, 'x')},
      {"a database of another program", ""},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    std::filesystem::remove(dir / "store.db");
    if (bytes.empty()) {
      Sql("CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('mine')");
    } else {
      std::ofstream(dir / "store.db", std::ios::binary) << bytes;
    }
    const auto size = std::filesystem::file_size(dir / "store.db");
    Log::ScopedCapture log;
    auto store = Start();
    EXPECT_EQ(listener.initFailures.size(), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, {"store.db", "left as it is"}));
    EXPECT_EQ(std::filesystem::file_size(dir / "store.db"), size);
    store->InitiatePurchase("gem_1");
    EXPECT_EQ(listener.failures.size(), 1u);
  }
}

TEST_F(LocalStoreTest, ALockedFileFailsTheStartAndLosesNoPendingPurchase) {
  {
    auto store = Start();
    store->InitiatePurchase("gem_1");
  }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open((dir / "store.db").c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    Log::ScopedCapture log;
    auto store = Start();
    EXPECT_EQ(listener.initFailures.size(), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, {"store.db", "locked"}));
    EXPECT_TRUE(listener.delivered.empty());
  }
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  auto store = Start();
  EXPECT_EQ(listener.delivered.size(), 1u);
}

}  // namespace

namespace {

// A missing file is a first start; a place where no file can be made is refused, and says where.
TEST_F(LocalStoreTest, AMissingFileStartsEmptyAndAnUnusablePlaceIsRefused) {
  {
    auto store = Start();
    EXPECT_TRUE(listener.initFailures.empty());
    EXPECT_EQ(listener.initialized.size(), 2u);
  }
  const std::vector<std::pair<const char*, std::filesystem::path>> places = {
      {"a folder that does not exist", dir / "gone" / "store.db"},
      {"a folder where the file should be", dir / "folder.db"},
  };
  std::filesystem::create_directory(dir / "folder.db");
  for (const auto& [name, path] : places) {
    SCOPED_TRACE(name);
    LocalStoreSettings settings = Settings();
    settings.database = path;
    Log::ScopedCapture log;
    auto store = Start(settings);
    EXPECT_EQ(listener.initFailures.size(), 1u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, {path.string(), "left as it is"}));
    store->InitiatePurchase("gem_1");
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].second, StoreFailureReason::PurchasingUnavailable);
    EXPECT_TRUE(sheet->Shown().empty());
  }
}

}  // namespace
