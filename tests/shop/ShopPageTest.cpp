// The shop page over the real game scene: how it opens, its tabs and panels, and its back key.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "frame/localization/BF_Localization.h"

namespace {

using BaseFrame::ePageUi;
using BaseFrame::FlowNavigationHelper;
using Kind = ShopViewController::PurchaseKind;

// GoogleTest builds a new fixture for each test, so each starts with its own game scene. The flags
// in DataManager are static and outlive it; the ShopGame destructor resets them, which keeps one
// test's way back from leaking into the next.
class ShopPageTest : public ::testing::Test, protected test::ShopGame {};

TEST_F(ShopPageTest, TheLobbysShopButtonOpensTheCoinTabAndTheBackKeyReturnsToTheLobby) {
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  EXPECT_TRUE(Shown(shop.m_pCoinShopList));
  EXPECT_TRUE(Shown(shop.m_pMultiShop));
  EXPECT_TRUE(Shown(shop._coinShopBtnOn));
  EXPECT_FALSE(Shown(shop._coinShopBtnOff));
  // Everything that could lie over the bare coin list has to be hidden; the loop prints the name
  // of the object that is not.
  for (const auto* closed : {&shop.m_pMultiShopList, &shop.m_pPanel, &shop.m_pHookSlot, &shop.m_pCoinSlot,
                             &shop.m_pFeedSlot, &shop.m_pAdBuffSlot, &shop.m_pUITitle, &shop.m_pPurchaseBack})
    EXPECT_FALSE(Shown(*closed)) << (*closed)->name();
  // Code that asks the container for the shop must get the same controller that navigation shows,
  // not a second instance.
  EXPECT_EQ(BaseFrame::BF_App::Ioc().GetInstance<ShopViewController>().get(), &shop);
  Back();
  EXPECT_FALSE(FlowNavigationHelper::HasPage(ePageUi::Shop_Ui));
  // The shop page is gone right after the back key, while the lobby may need more time to reach
  // the foreground, so this waits.
  EXPECT_TRUE(game.StepUntil([&] { return FlowNavigationHelper::IsForegroundPage(ePageUi::InGame_Ui); }, 600));
}

TEST_F(ShopPageTest, TheTabsSwapTheListsAndTellTheTopBarWhichCoinsToShow) {
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  Press(shop.m_pMCoinTabBtn);
  EXPECT_TRUE(Shown(shop.m_pMultiShopList));
  EXPECT_FALSE(Shown(shop.m_pCoinShopList));
  EXPECT_TRUE(Shown(shop._mcoinShopBtnOn));
  // The top bar keeps its own flag, so each tab switch has to set it, also on the way back to
  // coins.
  EXPECT_TRUE(TopBar().m_isShowBCoin);
  Press(shop.m_pCoinTabBtn);
  EXPECT_TRUE(Shown(shop.m_pCoinShopList));
  EXPECT_FALSE(Shown(shop.m_pMultiShopList));
  EXPECT_FALSE(TopBar().m_isShowBCoin);
}

struct EntryCase {
  const char* name;
  std::size_t entry;  // of the coin list
  // Pointer to member, because the cases are built before any shop exists; the test applies it to
  // the live controller.
  eng::Ref<eng::GameObject> ShopViewController::*panel;
  const char* title;
};

class ShopEntryTest : public ::testing::TestWithParam<EntryCase>, protected test::ShopGame {};

TEST_P(ShopEntryTest, ACoinListEntryOpensItsPanelUnderItsTitleAndTheBackKeyClosesIt) {
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  Press(shop.m_pCoinListBtns[GetParam().entry]);
  EXPECT_TRUE(Shown(shop.*GetParam().panel));
  EXPECT_FALSE(Shown(shop.m_pCoinShopList));
  EXPECT_FALSE(Shown(shop.m_pMultiShop));
  EXPECT_TRUE(Shown(shop.m_pUITitle));
  EXPECT_EQ(shop.m_pUILabelTitle->text, GetParam().title);
  Back();
  EXPECT_TRUE(ShopOpen());
  EXPECT_FALSE(Shown(shop.*GetParam().panel));
  EXPECT_TRUE(Shown(shop.m_pCoinShopList));
  EXPECT_TRUE(Shown(shop.m_pMultiShop));
}

// Rod and Line open the same m_pPanel, so the title is what tells those two cases apart. The
// number is the index into m_pCoinListBtns.
INSTANTIATE_TEST_SUITE_P(
    Entries, ShopEntryTest,
    ::testing::Values(EntryCase{"Rod", 0, &ShopViewController::m_pPanel, "Rod"},
                      EntryCase{"Line", 3, &ShopViewController::m_pPanel, "Line"},
                      EntryCase{"Needles", 4, &ShopViewController::m_pHookSlot, "Needles"},
                      EntryCase{"Coins", 5, &ShopViewController::m_pCoinSlot, "Coins"},
                      EntryCase{"Feed", 6, &ShopViewController::m_pFeedSlot, "Feed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopPageTest, TheNeedleButtonOpensTheNeedlePanelAndTwoBackKeysLeaveTheShop) {
  ASSERT_TRUE(game.ready);
  Press(TopBar()._needleBtn);
  ASSERT_TRUE(ShopOpen());
  ShopViewController& shop = *Shop();
  EXPECT_TRUE(Shown(shop.m_pHookSlot));
  EXPECT_FALSE(System().m_flagCheckNeedle);  // one-shot
  // With just the needle flag set, the first back key closes the panel onto the coin list, and the
  // second leaves the shop.
  Back();
  EXPECT_TRUE(Shown(shop.m_pCoinShopList));
  Back();
  EXPECT_FALSE(FlowNavigationHelper::HasPage(ePageUi::Shop_Ui));
}

// The needle flag wins over the coin flag, which stays set while the shop is open. That pending
// flag goes with a different way back: one key leaves the shop instead of showing the coin list.
TEST_F(ShopPageTest, WithTwoEntryFlagsTheNeedlePanelOpensAndTheBackKeyLeavesAtOnceClearingBoth) {
  ASSERT_TRUE(game.ready);
  System().m_flagCheckCoin = true;
  Press(TopBar()._needleBtn);
  ShopViewController& shop = *Shop();
  EXPECT_TRUE(Shown(shop.m_pHookSlot));
  EXPECT_FALSE(Shown(shop.m_pCoinSlot));
  EXPECT_FALSE(Shown(shop.m_pPremiumPopup));
  EXPECT_TRUE(System().m_flagCheckCoin);
  Back();
  EXPECT_FALSE(System().m_flagCheckCoin);
  EXPECT_FALSE(FlowNavigationHelper::HasPage(ePageUi::Shop_Ui));
}

// The purchase kind follows what is visible, so each panel is closed before the next entry is
// pressed: the entry buttons sit on the coin list, which an open panel hides.
TEST_F(ShopPageTest, TheSharedOkBuysFromThePanelInFrontAndFromTheBareCoinListNothing) {
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  EXPECT_EQ(shop.VisiblePurchaseKind(), Kind::None);
  Press(shop.m_pMCoinTabBtn);
  EXPECT_EQ(shop.VisiblePurchaseKind(), Kind::MCoinItem);
  Press(shop.m_pCoinTabBtn);
  Press(shop.m_pCoinListBtns[4]);
  EXPECT_EQ(shop.VisiblePurchaseKind(), Kind::Needle);
  Back();
  Press(shop.m_pCoinListBtns[6]);
  EXPECT_EQ(shop.VisiblePurchaseKind(), Kind::Feed);
  Back();
  Press(shop.m_pCoinListBtns[1]);
  EXPECT_EQ(shop.VisiblePurchaseKind(), Kind::Equipment);
}

// The aquarium ignores the back key that closed a shop opened over it; a shop opened from the lobby
// must not leave that mark, or the aquarium would swallow a later real back key.
TEST_F(ShopPageTest, TheBackKeyMarksTheAquariumOnlyWhenTheShopWasOpenedOverIt) {
  OpenFromLobby();
  Back();
  EXPECT_FALSE(DataManager::isShopBackAqua);
  // The lobby has to be in front again before its shop button can be pressed a second time.
  game.StepUntil([&] { return FlowNavigationHelper::IsForegroundPage(ePageUi::InGame_Ui); }, 600);
  DataManager::IsPrevPageAqua = true;
  OpenFromLobby();
  Back();
  EXPECT_TRUE(DataManager::isShopBackAqua);
}

TEST_F(ShopPageTest, TheLobbysAdShopButtonOpensTheAdRewardsAndTheBackKeyReturnsToTheCoinList) {
  ASSERT_TRUE(game.ready);
  for (int visit = 0; visit < 4; ++visit) {  // either way back: at once, or after an interstitial
    Press(Lobby()._adShopBtn);
    ASSERT_TRUE(ShopOpen());
    ShopViewController& shop = *Shop();
    EXPECT_TRUE(Shown(shop.m_pAdBuffSlot));
    EXPECT_FALSE(System().m_flagViewShopAD);
    Back();
    EXPECT_TRUE(Shown(shop.m_pCoinShopList)) << visit;
    EXPECT_FALSE(Shown(shop.m_pAdBuffSlot));
    EXPECT_EQ(shop.m_pUILabelTitle->text, "Shop");
    Back();
    game.StepUntil([&] { return FlowNavigationHelper::IsForegroundPage(ePageUi::InGame_Ui); }, 600);
  }
}

TEST_F(ShopPageTest, TheSaleMoveOpensTheRodGridUnderTheSaleBanner) {
  ASSERT_TRUE(game.ready);
  GameInfoGroupBundle& info = game.Player().PlayerBundle->GameInfo;
  // Set before the shop opens, since opening reads it. The checks below show it is used up there,
  // while isBigSale and a BigSaleChance of 1 stay behind.
  info.BigSaleShopMove = true;
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  EXPECT_TRUE(Shown(shop.m_pPanel));
  EXPECT_TRUE(Shown(shop.m_pBigSale));
  EXPECT_EQ(shop.m_pUILabelTitle->text, BaseFrame::BF_Localization::Instance().GetTextCommon("Common_Title_Big_Sale_M"));
  EXPECT_TRUE(info.isBigSale);
  EXPECT_EQ(info.BigSaleChance, 1);
  EXPECT_FALSE(info.BigSaleShopMove);
  Back();
  EXPECT_FALSE(Shown(shop.m_pBigSale));
  EXPECT_TRUE(Shown(shop.m_pCoinShopList));
}

struct SmeltingCase {
  const char* name;
  int rod;
  int before;
  int after;
};

class ShopSmeltingMarkTest : public ::testing::TestWithParam<SmeltingCase>, protected test::ShopGame {};

// Reel, lure and line are fixed at 2001, 3001 and 4001, so the rod alone decides: 1001 lets a mark
// of 1 become 2, the base rod 1000 keeps it at 1, and a mark already at 3 is not set back.
TEST_P(ShopSmeltingMarkTest, LeavingTheShopMarksSmeltingOnlyWithNoBaseItemEquipped) {
  ASSERT_TRUE(game.ready);
  PlayerViewModel& player = game.Player();
  player.SetEquipRod(GetParam().rod);
  player.SetEquipReel(2001);
  player.SetEquipLure(3001);
  player.SetEquipLine(4001);
  player.PlayerBundle->SmeltingGroup.m_flagSmelting = GetParam().before;
  OpenFromLobby();
  Back();
  EXPECT_EQ(player.PlayerBundle->SmeltingGroup.m_flagSmelting, GetParam().after);
  // The saved copy is compared just where the mark changed; in the other cases nothing needs to
  // have been written.
  if (GetParam().after != GetParam().before) {
    EXPECT_EQ(player.LoadFlagSmelting(), GetParam().after);  // saved
  }
}

INSTANTIATE_TEST_SUITE_P(Marks, ShopSmeltingMarkTest,
                         ::testing::Values(SmeltingCase{"AllAboveBase", 1001, 1, 2}, SmeltingCase{"AlreadyDone", 1001, 3, 3},
                                           SmeltingCase{"BaseRod", 1000, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
