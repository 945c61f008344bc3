// Every kind of goods the shop sells, bought end to end through its buttons over the game scene:
// store packs through the stand-in store, needles, feed and M-coin items through the hub's
// confirmation; caps refused before anything is charged.
#include <gtest/gtest.h>

#include "ShopStoreGame.h"
#include "data/bundle/PlayerBundleV1.h"
#include "model/NumberText.h"

namespace {

class ShopPurchaseTest : public ::testing::Test, protected test::ShopStoreGame {
 protected:
  // The entry is an index into the coin list: 4 needles, 5 coin packs, 6 feed. The way starts in
  // the lobby, so call it once, before the shop is open.
  void OpenPanel(std::size_t entry) {
    OpenFromLobby();
    Press(Shop()->m_pCoinListBtns[entry]);
  }
  void BuyWithConfirmation(const eng::Ref<eng::Button>& button) {
    Press(button);
    // Checked before PressOk, so a purchase refused early fails here with a clear message. ASSERT
    // returns only from this helper; the calling test goes on.
    ASSERT_TRUE(confirmations->okAction) << "no confirmation opened";
    confirmations->PressOk();
    game.harness.StepSeconds(0.3f);
  }
};

// Each pack is bought twice in a row: the first time pays double, the second time once, so the
// smallest coin pack gives 24,000 and then 12,000.
TEST_F(ShopPurchaseTest, EveryStorePackOfTheShopGivesTwiceItsGoodsOnTheFirstPurchaseOnly) {
  StartStandIn();
  OpenPanel(5);
  ShopViewController& shop = *Shop();
  const int coins[] = {12000, 36000, 84000, 180000, 540000, 1200000};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_TRUE(Shown(shop.m_pCoinSlotEvent[i]));
    for (int times : {2, 1}) {
      const int before = Player().GetCoin();
      Press(shop.m_pCoinPackBtns[i]);
      EXPECT_EQ(Player().GetCoin() - before, coins[i] * times);
      EXPECT_EQ(Notice(), Popup("Popup_96"));
      CloseNotice();
      EXPECT_FALSE(Shown(shop.m_pPurchaseBack));
    }
    EXPECT_TRUE(Shown(shop.m_pCoinSlotBase[i]));  // the plain look once bought
    EXPECT_FALSE(Shown(shop.m_pCoinSlotEvent[i]));
    // i counts from 0, so the marker is still expected after the fifth pack and must be gone after
    // the sixth.
    EXPECT_EQ(Shown(shop.m_pCoinDoubleEventRoot), i < 5);  // the marker stays while a pack is unbought
  }
  Back();
  Press(shop.m_pCoinListBtns[6]);
  const int feed[] = {100, 200};
  for (std::size_t i = 0; i < 2; ++i) {
    for (int times : {2, 1}) {
      const int feedBefore = Feed(), needlesBefore = Player().GetNeedle();
      Press(shop.m_pFeedPackBtns[i]);
      EXPECT_EQ(Feed() - feedBefore, feed[i] * times);
      // Feed packs also bring needles, a tenth of the feed: 100 feed gives 10, or 20 on the
      // doubled purchase.
      EXPECT_EQ(Player().GetNeedle() - needlesBefore, feed[i] / 10 * times);
      CloseNotice();
    }
  }
  // Six coin packs and two feed packs, bought twice each, make 16 payment sheets: one for each
  // purchase.
  EXPECT_EQ(sheet->Shown().size(), 16u);
}

TEST_F(ShopPurchaseTest, ThePremiumOfferOpensForALevelFivePlayerAndItsPackIsDoubledOnce) {
  StartStandIn();
  Player().SetLevel(5);
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  ASSERT_TRUE(Shown(shop.m_pPremiumPopup));
  EXPECT_TRUE(Shown(shop.m_pPreminumEvent));
  EXPECT_NE(shop.PremiumLimiteCount_Label2->text.find("3/3"), std::string::npos) << shop.PremiumLimiteCount_Label2->text;
  const int coins = Player().GetCoin(), needles = Player().GetNeedle(), feed = Feed();
  Press(shop.m_pPremiumBuyBtn);
  EXPECT_FALSE(Shown(shop.m_pPremiumPopup));
  EXPECT_EQ(Player().GetCoin() - coins, 840000);
  EXPECT_EQ(Player().GetNeedle() - needles, 200);
  EXPECT_EQ(Feed() - feed, 200);
  EXPECT_TRUE(Player().PlayerBundle->InAppGroup.InAppEventShopPackage);
}

// One case: how to fill the stock and which button to press. The button is a function because the
// shop, and so its buttons, does not exist when the cases are made.
struct CapCase {
  const char* name;
  std::size_t entry;
  std::function<void(PlayerViewModel&)> stock;
  std::function<eng::Ref<eng::Button>(ShopViewController&)> button;
};

class ShopCapTest : public ::testing::TestWithParam<CapCase>, protected test::ShopStoreGame {};

TEST_P(ShopCapTest, AStockAtItsCapIsRefusedBeforeAnythingIsShownOrCharged) {
  StartStandIn();
  GetParam().stock(Player());
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  // An entry past the end of the coin list, such as 99, stands for the M-coin tab, which has no
  // list button.
  if (GetParam().entry < shop.m_pCoinListBtns.size()) Press(shop.m_pCoinListBtns[GetParam().entry]);
  else Press(shop.m_pMCoinTabBtn);
  // Read after the stock is set and the panel opened, so the comparison covers only the press on
  // the buy button. Neither a payment sheet nor a confirmation may appear.
  const int coins = Player().GetCoin(), mcoin = Player().GetMCoin();
  Press(GetParam().button(shop));
  EXPECT_EQ(Notice(), Popup("Popup_12"));
  EXPECT_TRUE(sheet->Shown().empty());
  EXPECT_TRUE(confirmations->opened.empty());
  EXPECT_EQ(Player().GetCoin(), coins);
  EXPECT_EQ(Player().GetMCoin(), mcoin);
}

// Needles and feed land exactly on 1,000, which is already refused: 995 + 5 and 800 + 200. The
// boat and the boost have no pack size; they are refused at id 5006 and at the player's level.
INSTANTIATE_TEST_SUITE_P(
    Caps, ShopCapTest,
    ::testing::Values(
        CapCase{"CoinPack", 5, [](PlayerViewModel& p) { p.SetCoin(99'995'000); },
                [](ShopViewController& s) { return s.m_pCoinPackBtns[0]; }},
        CapCase{"FivePackOfNeedlesAt995", 4, [](PlayerViewModel& p) { p.SetNeedle(995); },
                [](ShopViewController& s) { return s.m_pNeedleBtns[1]; }},
        CapCase{"FeedPack", 6, [](PlayerViewModel&) { AquaSlotManager::Instance().m_FishFood = 800; },
                [](ShopViewController& s) { return s.m_pFeedPackBtns[1]; }},
        CapCase{"LastBoat", 99, [](PlayerViewModel& p) { p.SetEquipBoat(5006); },
                [](ShopViewController& s) { return s.m_pMCoinBtns[0]; }},
        CapCase{"Capsules", 99, [](PlayerViewModel& p) { p.SetXpCapsuleCount(990); },
                [](ShopViewController& s) { return s.m_pMCoinBtns[2]; }},
        CapCase{"BoostAtTheLevel", 99, [](PlayerViewModel& p) { p.SetPowerUpCounter(static_cast<std::uint32_t>(p.GetLevel())); },
                [](ShopViewController& s) { return s.m_pMCoinBtns[4]; }}),
    [](const auto& info) { return std::string(info.param.name); });

// One coin below the refused 99,995,000 the pack is sold and its doubled 24,000 is added in full,
// so the balance ends at 100,018,999. For needles, 995 + 1 = 996 stays under the limit that 995 +
// 5 hits.
TEST_F(ShopPurchaseTest, TheCoinJustAt99994999StillBuysItsPackAndOneNeedleAt995) {
  StartStandIn();
  Player().SetCoin(99'994'999);
  Player().SetNeedle(995);
  OpenPanel(5);
  Press(Shop()->m_pCoinPackBtns[0]);
  EXPECT_EQ(Player().GetCoin(), 99'994'999 + 24'000);
  CloseNotice();
  Back();
  Press(Shop()->m_pCoinListBtns[4]);
  BuyWithConfirmation(Shop()->m_pNeedleBtns[0]);
  EXPECT_EQ(Player().GetNeedle(), 996);
}

TEST_F(ShopPurchaseTest, NeedlesCostTheShownPriceAndTooFewCoinsBuyNothing) {
  OpenPanel(4);
  ShopViewController& shop = *Shop();
  const int prices[] = {300, 1000, 1900, 3600, 7000};
  const int needles[] = {1, 5, 10, 20, 40};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(shop.m_pNeedleBtns[i]->gameObject()->transform()->Find("Price")->gameObject()->GetComponent<eng::Text>()->text,
              NumberText::N0(prices[i]));
    // Exactly the price is enough, so the balance must end at 0. Needles are reset each round, so
    // the count afterwards is the pack alone.
    Player().SetCoin(prices[i]);
    Player().SetNeedle(0);
    BuyWithConfirmation(shop.m_pNeedleBtns[i]);
    EXPECT_EQ(Player().GetCoin(), 0);
    EXPECT_EQ(Player().GetNeedle(), needles[i]);
    EXPECT_TRUE(Shown(shop.m_pHookSlot));  // the OK closed the confirmation, not the panel
  }
  // One coin short of the cheapest pack. The confirmation still opens, so the shortage shows up
  // only after its OK; the 40 needles are those of the last round.
  Player().SetCoin(299);
  BuyWithConfirmation(shop.m_pNeedleBtns[0]);
  EXPECT_EQ(Player().GetCoin(), 299);
  EXPECT_EQ(Player().GetNeedle(), 40);
  EXPECT_EQ(Notice(), Popup("Popup_3"));  // not enough coins: the way to the coin packs
}

TEST_F(ShopPurchaseTest, FeedForCoinsTakesThreeThousandAndAddsTenToTheAquarium) {
  OpenPanel(6);
  Player().SetCoin(3000);
  const int feed = Feed();
  BuyWithConfirmation(Shop()->m_pFeedCoinBtn);
  EXPECT_EQ(Player().GetCoin(), 0);
  EXPECT_EQ(Feed(), feed + 10);
  EXPECT_EQ(confirmations->opened.back(), "feed 1");
}

TEST_F(ShopPurchaseTest, TheMCoinItemsTakeTheirPriceAndGiveTheirEffect) {
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  Press(shop.m_pMCoinTabBtn);
  PlayerViewModel& p = Player();
  p.SetLevel(10);
  p.SetMCoin(1000);
  p.SetEquipBoat(5005);
  // The level, M-coins and boat were changed after the tab was drawn, so the labels need this
  // refresh before they are read.
  shop.InitMCoinShop();
  EXPECT_EQ(shop._boatBuyMCoinTxt->text, "300");
  BuyWithConfirmation(shop.m_pMCoinBtns[0]);
  EXPECT_EQ(p.GetEquipBoat(), 5006);
  EXPECT_EQ(p.GetMCoin(), 700);
  EXPECT_EQ(shop._boatBuyMCoinTxt->text, "MAX");
  EXPECT_FALSE(Shown(shop._boatMcoinImg));
  EXPECT_NE(shop._mCoinBoatBuffTxt->text.find("30%"), std::string::npos);
  EXPECT_EQ(p.GetFishBlock(), 30);
  BuyWithConfirmation(shop.m_pMCoinBtns[1]);
  EXPECT_EQ(p.GetStkTimeCapsuleCount(), 10u);
  EXPECT_EQ(p.GetMCoin(), 692);
  // With counter 9 the next step costs 10 * (9 + 1) = 100, and at level 10 one more step is
  // allowed. The purchase takes 692 to 592 and brings the counter level with the player.
  p.SetLineUpCounter(9);
  shop.SetBuffSlot();
  EXPECT_EQ(shop.m_pBoostPriceLabels[3]->text, "100");
  EXPECT_EQ(shop.m_pBoostCounterLabels[3]->text, "9/10Lv.");
  BuyWithConfirmation(shop.m_pMCoinBtns[7]);
  EXPECT_EQ(p.GetLineUpCounter(), 10u);
  EXPECT_EQ(p.GetMCoin(), 592);
  EXPECT_EQ(shop.m_pBoostCounterLabels[3]->text, "10/10Lv.");
  // The first step of a boost costs 10, so 5 M-coins fail it and the counter stays at 0.
  p.SetMCoin(5);
  BuyWithConfirmation(shop.m_pMCoinBtns[4]);
  EXPECT_EQ(p.GetPowerUpCounter(), 0u);
  EXPECT_EQ(Notice(), Popup("Popup_39"));
}

TEST_F(ShopPurchaseTest, TooFewCoinsForNeedlesLeadToTheCoinPacks) {
  OpenPanel(4);
  Player().SetCoin(0);
  BuyWithConfirmation(Shop()->m_pNeedleBtns[0]);
  auto* popup = BaseFrame::FlowNavigationHelper::GetPopupViewController<PopupUiViewController>(BaseFrame::ePopupUi::Popup_Ui);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->_noticeTxt, Popup("Popup_3"));
  popup->OnOkButton();
  game.harness.StepSeconds(0.5f);
  EXPECT_TRUE(Shown(Shop()->m_pCoinSlot));
  EXPECT_FALSE(Shown(Shop()->m_pHookSlot));
}

TEST_F(ShopPurchaseTest, AStoreThatNeverConnectedFailsThePurchaseWithItsNotice) {
  eng::LocalStoreSettings settings;
  settings.database = dir / "store.db";
  settings.failInitialization = true;
  GoogleIABManager::Instance().Setup(BaseFrame::BF_App::Ioc().GetInstance<PlayerViewModel>(),
                                     std::make_shared<StoreInAppPurchaser>(std::make_shared<eng::LocalStore>(settings, sheet), ""));
  GoogleIABManager::Instance().InitializePlatformService();
  OpenPanel(5);
  const int coins = Player().GetCoin();
  Press(Shop()->m_pCoinPackBtns[0]);
  EXPECT_EQ(Notice(), Popup("Popup_113"));
  EXPECT_EQ(Player().GetCoin(), coins);
  EXPECT_FALSE(Shown(Shop()->m_pPurchaseBack));
  EXPECT_FALSE(Player().PlayerBundle->GameSystemGroup.m_flagPurchase);
}

TEST_F(ShopPurchaseTest, WithoutASignedInPlayerOrANetworkNoPurchaseStarts) {
  StartStandIn();
  OpenPanel(5);
  games->user.reset();
  Press(Shop()->m_pCoinPackBtns[0]);
  EXPECT_EQ(Notice(), Popup("Popup_58"));
  CloseNotice();
  auto offline = std::make_shared<eng::FakeReachability>();
  offline->reachable = false;
  // The test does not sign the player back in, yet the second press is expected to give the
  // network notice instead of Popup_58: the network counts first.
  eng::Device::SetReachability(offline);
  Press(Shop()->m_pCoinPackBtns[0]);
  EXPECT_EQ(Notice(), Popup("Popup_9"));
  EXPECT_TRUE(sheet->Shown().empty());
}

// The store hands the purchase in progress a receipt that does not hold: nothing is granted and
// nothing confirmed; a genuine one is granted once, however often it is delivered.
TEST_F(ShopPurchaseTest, AForgedAnotherProductsOrAReplayedReceiptGrantsNothing) {
  StartDriven();
  OpenPanel(5);
  ShopViewController& shop = *Shop();
  const int coins = Player().GetCoin();
  // Presses the same pack, then delivers a receipt for coin_10000 by hand. The caller varies the
  // transaction id, the product named in the receipt and the key; the notice is closed so the next
  // press reaches the pack.
  const auto buy = [&](const std::string& transaction, const std::string& named, const std::string& key) {
    Press(shop.m_pCoinPackBtns[0]);
    driven->Deliver("coin_10000", transaction, named, key);
    game.harness.StepSeconds(0.3f);
    CloseNotice();
  };
  buy("forged", "", eng::Ed25519::GeneratePrivateKey());
  buy("other", "coin_500000", "");
  EXPECT_EQ(Player().GetCoin(), coins);
  EXPECT_TRUE(driven->confirmed.empty());
  // The two refused receipts did not use up the first-purchase doubling: this one still gives
  // 24,000.
  buy("genuine", "", "");
  EXPECT_EQ(Player().GetCoin(), coins + 24000);
  // Same transaction id as the delivery before, so the balance must not move, not even by the
  // plain 12,000.
  buy("genuine", "", "");
  EXPECT_EQ(Player().GetCoin(), coins + 24000);
  EXPECT_FALSE(Shown(shop.m_pPurchaseBack));
}

}  // namespace
