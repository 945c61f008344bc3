// The store's connection with ids per phone store, and the plug-in messages the manager reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreTest.h"
#include "engine/crypto/Ed25519.h"
#include "engine/services/Log.h"

namespace {

using eng::Log;

// Gives each test its own scripted store with a fresh signing key and a purchaser on top of it.
// The store is declared first because the purchaser is constructed from it.
class StoreConnectionTest : public StoreTest {
 protected:
  std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>(eng::Ed25519::GeneratePrivateKey());
  StoreInAppPurchaser purchaser{store, ""};
};

TEST_F(StoreConnectionTest, ProductsConnectWithTheirIdsInEachPhoneStore) {
  std::vector<bool> answers;
  // The three lists run in parallel: place 0 in each is the same product. The answer comes before
  // the call returns, so no frames need stepping.
  purchaser.ConnectBilling({"coin_10000", "feed_100"}, {"gp.coin.10000", "gp.feed.100"}, {"ios.coin10000", "ios.feed100"},
                           [&](bool success) { answers.push_back(success); });
  EXPECT_EQ(answers, std::vector<bool>{true});
  ASSERT_EQ(purchaser.Products().size(), 2u);
  EXPECT_EQ(purchaser.Products()[1].Id, "feed_100");
  EXPECT_EQ(purchaser.StoreSpecificId("feed_100", "GooglePlay"), "gp.feed.100");
  EXPECT_EQ(purchaser.StoreSpecificId("coin_10000", "AppleAppStore"), "ios.coin10000");
  // An id without a mapping comes back unchanged.
  EXPECT_EQ(purchaser.StoreSpecificId("pack_30000", "GooglePlay"), "pack_30000");
  // Connected once: a second call answers at once and changes nothing.
  purchaser.ConnectBilling({"x"}, {}, {}, [&](bool success) { answers.push_back(success); });
  EXPECT_EQ(answers, (std::vector<bool>{true, true}));
  EXPECT_EQ(purchaser.Products().size(), 2u);
}

TEST_F(StoreConnectionTest, IdListsOfAnotherLengthConnectNothing) {
  Log::ScopedCapture log;
  std::vector<bool> answers;
  // Two products against one Google id: pairing by place is impossible, so nothing is taken over
  // and the purchaser stays uninitialised.
  purchaser.ConnectBilling({"coin_10000", "feed_100"}, {"gp.coin.10000"}, {"ios.coin10000", "ios.feed100"},
                           [&](bool success) { answers.push_back(success); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(purchaser.IsInitialized());
  EXPECT_TRUE(log.Contains(Log::Level::Error, {"2 products but 1 Google and 2 Apple ids"}));
}

TEST_F(StoreConnectionTest, TheConnectionAnswerOfAPlugInReadsTrueOnlyWhenItSaysSo) {
  StartWithStore(store);
  struct Case {
    const char* text;
    bool connected;
  };
  // Only the bare word true or an object whose result is the boolean true counts. The number 1, an
  // empty text and broken JSON all read as not connected.
  for (const Case& c : {Case{"true", true}, Case{R"({"result": true, "store": "x"})", true}, Case{"false", false},
                        Case{R"({"result": 1})", false}, Case{"", false}, Case{"{broken", false}}) {
    // A new capture for each case, so a warning from an earlier one cannot satisfy the check.
    Log::ScopedCapture log;
    Manager().InAppInitResult_J(c.text);
    EXPECT_EQ(log.Contains(Log::Level::Warning, {"billing is not connected"}), !c.connected) << c.text;
  }
}

TEST_F(StoreConnectionTest, ATestMessageIsCheckedButNeverWrittenToTheLog) {
  const std::string secret = R"({"receipt": "T-secret-123456"})";
  Log::ScopedCapture log;
  Manager().TestFunction(secret);
  Manager().TestFunction("not json T-secret-654321");
  // The log gets the length and the kind of the message, never its text. The loop below searches
  // every captured line for the part that both messages share.
  EXPECT_TRUE(log.Contains(Log::Level::Info, {std::to_string(secret.size()) + " bytes, JSON object"}));
  EXPECT_TRUE(log.Contains(Log::Level::Warning, {"not JSON"}));
  for (const Log::Line& line : log.Lines()) EXPECT_EQ(line.text.find("T-secret"), std::string::npos) << line.text;
}

}  // namespace
