#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "StoreTest.h"
#include "engine/crypto/Ed25519.h"
#include "engine/services/DataDirectory.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "platform/StoreCatalog.h"
#include "platform/StoreProductIds.h"

namespace {

using eng::Log;

// Goods are written as positional lists in the tests, so the field order matters and fields left
// out count as zero. For example {0, 20, 0, 200} means 20 needles and 200 feed. A field added in
// the middle would silently shift the numbers in the cases below.
struct Goods {
  int coins = 0, needles = 0, mcoin = 0, feed = 0;
  unsigned strikeCapsules = 0, coinCapsules = 0, xpCapsules = 0;
  bool operator==(const Goods&) const = default;
};

// Lets gtest print the amounts when a comparison fails. It has to stay in the same namespace as
// Goods to be found.
std::ostream& operator<<(std::ostream& out, const Goods& g) {
  return out << "coins " << g.coins << ", needles " << g.needles << ", M-coin " << g.mcoin << ", feed " << g.feed
             << ", capsules " << g.strikeCapsules << "/" << g.coinCapsules << "/" << g.xpCapsules;
}

class StorePurchaseTest : public StoreTest {
 protected:
  // Feed comes from the fixture's counter, which the addFishFood hook raises, and not from the
  // player like the rest.
  Goods Held() const {
    return {player->GetCoin(),           player->GetNeedle(),          player->GetMCoin(),
            feed,                        player->GetStkTimeCapsuleCount(), player->GetCoinCapsuleCount(),
            player->GetXpCapsuleCount()};
  }
  // Subtracts field by field. The capsule counts are unsigned, so a count that fell would wrap to
  // a huge number and still fail the comparison.
  Goods Gained(const Goods& before) const {
    const Goods now = Held();
    return {now.coins - before.coins,
            now.needles - before.needles,
            now.mcoin - before.mcoin,
            now.feed - before.feed,
            now.strikeCapsules - before.strikeCapsules,
            now.coinCapsules - before.coinCapsules,
            now.xpCapsules - before.xpCapsules};
  }
  // Coins, needles and M-coin as the next start reads them back.
  Goods Saved() const {
    // The second player is built from the preferences alone, so a balance that was changed but not
    // written shows up as a difference. Feed and capsules stay zero here, so compare the result
    // only with a Goods that leaves them out too.
    auto reloaded = NewPlayer();
    return {reloaded->GetCoin(), reloaded->GetNeedle(), reloaded->GetMCoin()};
  }
};

TEST_F(StorePurchaseTest, TheStandInListsTheTwentyThreeProductsWithTheTablesPrices) {
  StartWithStandIn();
  const std::vector<ProductDesc>& products = Manager().Purchaser()->Products();
  ASSERT_EQ(products.size(), kStoreProductIds.size());
  for (std::size_t i = 0; i < products.size(); ++i) EXPECT_EQ(products[i].Id, kStoreProductIds[i]);
  struct Price {
    std::size_t position;
    const char* text;
  };
  // tbl_shop, tbl_aquarium (tank n is row n + 1), tbl_package, and the listing's own.
  for (const Price& p : {Price{0, "$0.99"}, {5, "$39.99"}, {7, "$1.99"}, {9, "$4.99"}, {13, "$9.90"},
                         {18, "$59.90"}, {21, "$19.99"}, {22, "$1.99"}, {8, "$9.99"}, {12, "$29.99"}}) {
    EXPECT_EQ(products[p.position].LocalizedPrice, p.text) << products[p.position].Id;
    EXPECT_EQ(products[p.position].IsoCurrencyCode, "USD");
  }
}

// Buys each listed product twice in a row with one player and one store. The first purchase is
// compared with the `first` column and the second with `later`, then the totals over the whole run
// are checked.
TEST_F(StorePurchaseTest, EveryProductGrantsItsGoodsFirstDoubledThenPlain) {
  struct Case {
    const char* product;
    Goods first;
    Goods later;
  };
  // A doubled product has twice the later amount in its first column: coin_10000 gives 24000, then
  // 12000. Rows with equal columns, such as pack_20000 and fishtank_1, pay the same both times.
  // The levelup_pack_2 row is empty because its effect shows in a hook and a flag and not in the
  // balances.
  const std::vector<Case> cases = {
      {"coin_10000", {24000}, {12000}},
      {"coin_25000", {72000}, {36000}},
      {"coin_50000", {168000}, {84000}},
      {"coin_100000", {360000}, {180000}},
      {"coin_250000", {1080000}, {540000}},
      {"coin_500000", {2400000}, {1200000}},
      {"feed_100", {0, 20, 0, 200}, {0, 10, 0, 100}},
      {"feed_200", {0, 40, 0, 400}, {0, 20, 0, 200}},
      {"pack_20000", {150000, 0, 500, 0, 30, 30, 30}, {150000, 0, 500, 0, 30, 30, 30}},
      {"pack_30000", {840000, 200, 0, 200}, {420000, 100, 0, 100}},
      {"coinmhook_1", {39000, 40, 200}, {19500, 20, 100}},
      {"coinmhook_2", {156000, 200, 1000}, {78000, 100, 500}},
      {"coinmhook_3", {650000, 600, 3000}, {325000, 300, 1500}},
      {"fishtank_1", {20000}, {20000}},
      {"fishtank_4", {0, 0, 1000}, {0, 0, 1000}},
      {"levelup_pack_2", {}, {}},
      {"start_pack_2020", {202020, 100, 0, 0, 0, 0, 100}, {202020, 100, 0, 0, 0, 0, 100}},
  };
  StartWithStandIn();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    for (const Goods& expected : {c.first, c.later}) {
      // Balances pile up from case to case, so the starting point is taken again before every
      // purchase.
      const Goods before = Held();
      Buy(c.product);
      EXPECT_EQ(Gained(before), expected);
      EXPECT_EQ(notices.back(), "Popup_96");
    }
  }
  // fishtank_1 is bought twice and then fishtank_4 twice, and the hook gets the tank number each
  // time, repeats included.
  EXPECT_EQ(tanks, (std::vector<int>{1, 1, 4, 4}));
  EXPECT_EQ(levelUpPackageInits, 2);
  EXPECT_EQ(startPacks, 2);
  const InAppGroupBundle& flags = player->PlayerBundle->InAppGroup;
  EXPECT_TRUE(flags.InAppEventCoin1 && flags.InAppEventFeed2 && flags.InAppEventShopPackage && flags.InAppEventPackage3);
  EXPECT_TRUE(flags.InAppLevelUpPack2 && flags.InAppStartPack);
  // Only the second level-up pack was bought, so the flag of the first must stay down.
  EXPECT_FALSE(flags.InAppLevelUpPack1);
  EXPECT_EQ(player->PlayerBundle->GameInfo.m_dwHotItemPurchaseAmount, 2);
  EXPECT_TRUE(player->PlayerBundle->GameInfo.m_check);
  // The six coin packs and two feed packs redraw the shop's marks on their first purchase only.
  EXPECT_EQ(shopMarkRefreshes, 8);
  // One save per purchase, repeats included: 17 products bought twice make 34.
  EXPECT_EQ(autoSaves, static_cast<int>(cases.size() * 2));
  EXPECT_EQ(purchaseNames.front(), "InApp_Coin_10000");
  // The balances in memory must match what a reload finds, so no grant in the run was left
  // unsaved.
  EXPECT_EQ(Saved(), (Goods{player->GetCoin(), player->GetNeedle(), player->GetMCoin()}));
  EXPECT_EQ(PendingInStandIn(), 0u);
  EXPECT_FALSE(player->PlayerBundle->GameSystemGroup.m_flagPurchase);
  EXPECT_EQ(player->LoadInAppBuy(), 1);
}

// Three ways for a purchase to end without goods: the player backs out, the store declines, or the
// product is unknown. They share one player and one database file, so anything a failure leaves
// behind would disturb the next case or the purchase that closes the test.
TEST_F(StorePurchaseTest, ACancelledOrFailedPurchaseGrantsNothingAndEndsThePurchase) {
  struct Case {
    const char* name;
    bool buyOnSheet;
    std::optional<eng::StoreFailureReason> asked;
    const char* product;
  };
  const std::vector<Case> cases = {
      {"cancelled on the sheet", false, std::nullopt, "coin_10000"},
      {"declined", true, eng::StoreFailureReason::PaymentDeclined, "coin_10000"},
      {"a product id the tables do not know", true, std::nullopt, "coin_999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Log::ScopedCapture log;
    eng::LocalStoreSettings settings = StandInSettings();
    // An empty value asks for no failure, so in those rows the sheet's answer or the product id
    // has to end the purchase.
    settings.failPurchases = c.asked;
    StartWithStandIn(settings);
    const Goods before = Held();
    sheet->Queue(c.buyOnSheet);
    // The recorder keeps notices from earlier cases, and the exact comparison below expects just
    // this purchase's one.
    notices.clear();
    Buy(c.product);
    EXPECT_EQ(Gained(before), Goods{});
    EXPECT_EQ(notices, std::vector<std::string>{"Popup_113"});
    // The last backdrop call must be the one that takes it down, or the screen would stay covered
    // after the failure.
    EXPECT_EQ(backdrops.back(), false);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, {c.product}));
    EXPECT_FALSE(player->PlayerBundle->GameSystemGroup.m_flagPurchase);
    EXPECT_EQ(PendingInStandIn(), 0u);
  }
  // Nothing of the failed purchases is left behind: the next one goes through.
  StartWithStandIn();
  // Popup_96 is the notice of a grant, where the failures above gave Popup_113.
  Buy("coin_10000");
  EXPECT_EQ(notices.back(), "Popup_96");
}

TEST_F(StorePurchaseTest, AStandInThatCannotStartRefusesPurchasesWithoutACrash) {
  Log::ScopedCapture log;
  std::ofstream(dir / "store.db", std::ios::binary) << std::string(2048, 'z');
  StartWithStandIn();
  Buy("coin_10000");
  EXPECT_EQ(notices, std::vector<std::string>{"Popup_113"});
  // Comparing with a reloaded player shows that the refusal changed neither the balance in memory
  // nor the saved one.
  EXPECT_EQ(player->GetCoin(), NewPlayer()->GetCoin());
  EXPECT_TRUE(log.Contains(Log::Level::Warning, {"BuyProductId FAIL. Not initialized."}));
  // An unchanged size shows that the unreadable file was not replaced by a fresh database.
  EXPECT_EQ(std::filesystem::file_size(dir / "store.db"), 2048u);
}

TEST_F(StorePurchaseTest, APriceThatDoesNotParseSellsNothingAndLosesNoPendingPurchase) {
  // A purchase paid in an earlier run that the game never heard of.
  struct NeverAnswers : eng::IStoreListener {
    void OnInitialized(const std::vector<eng::StoreProduct>&) override {}
    void OnInitializeFailed(const std::string&) override {}
    // Pending leaves the purchase paid but unconfirmed in the file, so a later start delivers it
    // again.
    ProcessingResult ProcessPurchase(const eng::StorePurchase&) override { return ProcessingResult::Pending; }
    void OnPurchaseFailed(const std::string&, eng::StoreFailureReason) override {}
  } earlierRun;
  {
    // The inner scope closes this store before the test edits the same database directly. The
    // listener is declared outside it because the store calls it and so it must live longer.
    eng::LocalStore store(StandInSettings(), sheet);
    store.Initialize({"coin_25000"}, earlierRun);
    store.InitiatePurchase("coin_25000");
  }
  sqlite3* db = nullptr;
  // Both listings get an unreadable price: coin_25000, which is already paid for, and coin_10000,
  // which is not. That separates delivering an old purchase from selling a new one.
  ASSERT_EQ(sqlite3_open((dir / "store.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE listings SET price = 'free' WHERE id IN ('coin_10000', 'coin_25000')", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  Log::ScopedCapture log;
  // Read before the start, because the pending purchase is delivered and granted during it.
  const int coins = player->GetCoin();
  StartWithStandIn();
  // The paid purchase is still honoured despite its price, at the first-time amount of 72000, and
  // then confirmed.
  EXPECT_EQ(player->GetCoin(), coins + 72000);
  EXPECT_EQ(PendingInStandIn(), 0u);
  Buy("coin_10000");
  EXPECT_EQ(player->GetCoin(), coins + 72000);
  // The first notice belongs to the delivery at the start, the second to the refused coin_10000.
  EXPECT_EQ(notices, (std::vector<std::string>{"Popup_96", "Popup_113"}));
  EXPECT_TRUE(log.Contains(Log::Level::Error, {"coin_10000", "price that does not parse", "free"}));
}

// Runs the purchase path against a store that answers on command. Buy only records a request here,
// and the purchase stays open until the test delivers or fails it.
class ReceiptCheckTest : public StorePurchaseTest {
 protected:
  // The store member is built before this body runs, and the StoreTest base has made the player by
  // then, so both are ready to use.
  ReceiptCheckTest() { StartWithStore(store); }
  std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>(eng::Ed25519::GeneratePrivateKey());
};

// Five deliveries with one fault each, every one tried with a purchase open and with none. Neither
// may change a balance or be confirmed to the store.
TEST_F(ReceiptCheckTest, AReceiptThatDoesNotCheckGrantsNothingAndIsNotConfirmed) {
  const std::string otherKey = eng::Ed25519::GeneratePrivateKey();
  struct Case {
    const char* name;
    eng::StorePurchase delivered;
    const char* logged;
  };
  // The id is changed after signing, so the receipt itself is valid but names T-4 while the
  // delivery claims T-5.
  eng::StorePurchase otherTransaction = store->Purchase("coin_10000", "T-4");
  otherTransaction.transactionId = "T-5";
  // The gem_1 receipt is properly signed and names its own product, so only the check against the
  // game's product list can refuse it.
  const std::vector<Case> cases = {
      {"forged: signed by another key", store->Purchase("coin_10000", "T-1", "", otherKey), "signature does not check"},
      {"a receipt for another product", store->Purchase("coin_500000", "T-2", "coin_10000"), "another product"},
      {"not a receipt", {"coin_10000", "T-3", "{\"Store\":\"LocalStore\"}"}, "does not read"},
      {"a receipt of another transaction", otherTransaction, "another transaction"},
      {"a product the game does not sell", store->Purchase("gem_1", "T-6"), "not one of the game's"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool inProgress : {true, false}) {
      Log::ScopedCapture log;
      notices.clear();
      const Goods before = Held();
      // The refusal must also end this open purchase. Otherwise the Buy of the next case would be
      // turned away as a second request and its notice would not appear.
      if (inProgress) Buy("coin_500000");
      store->Deliver(c.delivered);
      EXPECT_EQ(Gained(before), Goods{});
      EXPECT_TRUE(store->confirmed.empty());
      EXPECT_TRUE(log.Contains(Log::Level::Error, {"refused", c.logged, c.delivered.productId.c_str()}));
      // With a purchase open the player is told it failed. With none open nobody is waiting, so
      // the refusal goes to the log alone.
      EXPECT_EQ(notices, inProgress ? std::vector<std::string>{"Popup_113"} : std::vector<std::string>{});
    }
  }
  EXPECT_FALSE(player->PlayerBundle->InAppGroup.InAppEventCoin1);
}

// The same paid delivery comes back four more times, twice as the answer to a new request and
// twice unasked. The coins, the saved coins and the number of saves must stay as the first grant
// left them.
TEST_F(ReceiptCheckTest, AReplayedReceiptGrantsNothingTwice) {
  const eng::StorePurchase paid = store->Purchase("coin_10000", "T-1");
  Buy("coin_10000");
  store->Deliver(paid);
  const int coins = player->GetCoin();
  for (int replay = 0; replay < 2; ++replay) {
    Buy("coin_10000");
    store->Deliver(paid);
    store->Deliver(paid);  // and once more with no purchase in progress
  }
  EXPECT_EQ(player->GetCoin(), coins);
  EXPECT_EQ(NewPlayer()->GetCoin(), coins);
  EXPECT_EQ(autoSaves, 1);
}

// A store may deliver a purchase nobody asked for in this run. It is granted at the first-time
// amount, 72000 for coin_25000, found again by a reloaded player, and confirmed by its transaction
// id.
TEST_F(ReceiptCheckTest, APurchaseDeliveredWithNoneInProgressIsGrantedSavedThenConfirmed) {
  const int coins = player->GetCoin();
  store->Deliver(store->Purchase("coin_25000", "T-9"));
  EXPECT_EQ(player->GetCoin(), coins + 72000);
  EXPECT_EQ(NewPlayer()->GetCoin(), coins + 72000);
  EXPECT_EQ(store->confirmed, std::vector<std::string>{"T-9"});
  EXPECT_EQ(notices, std::vector<std::string>{"Popup_96"});
}

// The request was for coin_10000 but the store delivers feed_200. The goods, the first-purchase
// flag and the confirmation follow the delivery, so the coin pack keeps its first-time bonus for
// later.
TEST_F(ReceiptCheckTest, APurchaseIsGrantedAndConfirmedByTheProductTheStoreDelivered) {
  const Goods before = Held();
  Buy("coin_10000");
  // buyinapp holds the requested id while the purchase is open and is empty again once it has been
  // settled.
  EXPECT_EQ(Manager().buyinapp, "coin_10000");
  store->Deliver(store->Purchase("feed_200", "T-7"));
  EXPECT_EQ(Gained(before), (Goods{0, 40, 0, 400}));
  EXPECT_FALSE(player->PlayerBundle->InAppGroup.InAppEventCoin1);
  EXPECT_TRUE(player->PlayerBundle->InAppGroup.InAppEventFeed2);
  EXPECT_EQ(store->confirmed, std::vector<std::string>{"T-7"});
  EXPECT_TRUE(Manager().buyinapp.empty());
}

TEST_F(ReceiptCheckTest, BothCallbacksAreDroppedAtTheEndOfEveryPurchase) {
  Log::ScopedCapture quiet;
  // A failed purchase: its success callback must not take a later delivery.
  Buy("coin_10000");
  store->Fail("coin_10000", eng::StoreFailureReason::PaymentDeclined);
  EXPECT_EQ(notices, std::vector<std::string>{"Popup_113"});
  notices.clear();
  // No purchase is open now, so the delivery gives the grant notice just once, with nothing added
  // by the purchase that failed.
  store->Deliver(store->Purchase("coin_10000", "T-1"));
  EXPECT_EQ(notices, std::vector<std::string>{"Popup_96"});
  // A refused one: a later failure reaches no stale callback.
  Buy("coin_10000");
  // Signed with a foreign key, so it is refused and the open purchase ends there.
  store->Deliver(store->Purchase("coin_10000", "T-2", "", eng::Ed25519::GeneratePrivateKey()));
  notices.clear();
  store->Fail("coin_10000", eng::StoreFailureReason::Unknown);
  EXPECT_TRUE(notices.empty());
  // A granted one: the next purchase is taken, not refused as one under way.
  Buy("coin_50000");
  // The scripted store sees a request only if the game passes it on. Three entries show that no
  // Buy was held back by the purchase before it.
  EXPECT_EQ(store->requested, (std::vector<std::string>{"coin_10000", "coin_10000", "coin_50000"}));
}

// The second request never reaches the store and shows no notice. The purchase flag stays raised
// for the first, which can still be delivered and granted as usual.
TEST_F(ReceiptCheckTest, ASecondRequestWhileOneIsUnderWayLeavesTheFirstAlone) {
  Log::ScopedCapture log;
  Buy("coin_10000");
  Buy("coin_25000");
  EXPECT_EQ(store->requested, std::vector<std::string>{"coin_10000"});
  EXPECT_TRUE(player->PlayerBundle->GameSystemGroup.m_flagPurchase);
  EXPECT_TRUE(notices.empty());
  EXPECT_TRUE(log.Contains(Log::Level::Warning, {"'coin_25000' not started"}));
  store->Deliver(store->Purchase("coin_10000", "T-1"));
  EXPECT_EQ(notices, std::vector<std::string>{"Popup_96"});
  EXPECT_FALSE(player->PlayerBundle->GameSystemGroup.m_flagPurchase);
}

// Covers a grant, a replay and a forged receipt, since refusals are logged too and could quote
// what they refused.
TEST_F(ReceiptCheckTest, NoLogLineHoldsAReceiptOrATransactionId) {
  const eng::StorePurchase paid = store->Purchase("coin_10000", "T-secret-123456");
  const eng::StorePurchase forged = store->Purchase("coin_10000", "T-secret-654321", "", eng::Ed25519::GeneratePrivateKey());
  Log::ScopedCapture log;
  Buy("coin_10000");
  store->Deliver(paid);
  store->Deliver(paid);
  store->Deliver(forged);
  // Without this the loop below would pass on an empty log.
  ASSERT_GT(log.Lines().size(), 3u);
  for (const Log::Line& line : log.Lines()) {
    for (const eng::StorePurchase* p : {&paid, &forged}) {
      EXPECT_EQ(line.text.find(p->transactionId), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find(p->receipt), std::string::npos) << line.text;
      // The two searches above match only complete strings, so this one looks for a receipt quoted
      // in part.
      EXPECT_EQ(line.text.find("Signature"), std::string::npos) << line.text;
    }
  }
  EXPECT_TRUE(log.Contains(Log::Level::Info, {"granted 'coin_10000' #"}));
}

TEST_F(StorePurchaseTest, TheDesktopDefaultIsTheStandInInTheDataDirectory) {
  Log::ScopedCapture quiet;
  // Uses the purchaser the desktop build makes for itself, without the scratch database settings
  // the other tests pass in.
  StartWith(StoreInAppPurchaser::CreateDefault(Tables()));
  EXPECT_EQ(Manager().Purchaser()->Products().size(), kStoreProductIds.size());
  EXPECT_TRUE(std::filesystem::exists(eng::DataDirectory::Path() / "store.db"));
}

TEST_F(StorePurchaseTest, ThePublicKeySettingDecidesWhichReceiptsCheck) {
  Log::ScopedCapture log;
  auto store = std::make_shared<ScriptedStore>(eng::Ed25519::GeneratePrivateKey());
  // The store signs with its own key while the purchaser is given the public half of an unrelated
  // one. The receipt would check under the store's key, so its refusal shows that the given key
  // takes precedence.
  StartWithStore(store, *eng::Ed25519::PublicKeyOf(eng::Ed25519::GeneratePrivateKey()));
  const int coins = player->GetCoin();
  store->Deliver(store->Purchase("coin_10000", "T-1"));
  EXPECT_EQ(player->GetCoin(), coins);
  EXPECT_TRUE(store->confirmed.empty());
}

}  // namespace
