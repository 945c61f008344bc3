// The lobby's package offers bought end to end through the stand-in store.
#include <optional>

#include "e2e/LobbyOffersFixture.h"
#include "data/bundle/PlayerBundleV1.h"
#include "frame/localization/BF_Localization.h"
#include "lobby/LobbyStoreOffer.h"

namespace {

// A store whose list the test writes: it answers nothing else.
class ListedStore : public IInAppPurchaser {
 public:
  // The list is kept in the store, as Products hands out a reference that must stay valid while
  // the store is in use.
  explicit ListedStore(std::vector<ProductDesc> listed) : listed_(std::move(listed)) {}
  const std::vector<ProductDesc>& Products() const override { return listed_; }
  // The callbacks are not called, so the price checks rest on the product list alone.
  void ConnectBilling(const std::vector<std::string>&, std::function<void(bool)>, SuccessCallback) override {}
  void BuyProductId(const std::string&, SuccessCallback, FailureCallback) override {}
  void ConsumeProductId(const VerifiedPurchase&) override {}

 private:
  std::vector<ProductDesc> listed_;
};

class LobbyPackageOffersTest : public LobbyOffersFixture {
 protected:
  // The text the price labels carry until a price is known.
  std::string Buy() const { return BaseFrame::BF_Localization::Instance().GetTextCommon("Common_Title_Purchase_M"); }
  // Rewards are numbered from 1 and the buttons from 0, so Reward(2) is button 1.
  eng::Button& Reward(int num) { return *Panels().m_pLevelUpPackageRewardBtn[static_cast<std::size_t>(num - 1)]; }
  std::string RewardText(int num) {
    return Reward(num).gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<eng::Text>()->text;
  }
  // Reads the mark's own switch, whether or not the panel around it is shown. Child 1 marks a
  // reward not yet reached, child 2 one already collected; child 0 is the text.
  bool RewardMark(int num, int child) {
    return Reward(num).gameObject()->transform()->GetChild(child)->gameObject()->activeSelf();
  }
  // Both groups are references into the player's bundle, so a write through them takes effect at
  // once and goes round the store.
  PlayerInfoGroupBundle& Info() { return Player().PlayerBundle->PlayerInfoGroup; }
  InAppGroupBundle& Bought() { return Player().PlayerBundle->InAppGroup; }
};

TEST_F(LobbyPackageOffersTest, ALevelUpPackBoughtThroughTheStoreLetsTheReachedRewardsBeCollected) {
  ASSERT_TRUE(game.ready);
  StartStore();
  Player().SetLevel(35);
  Tap(Lobby().m_pLevelUpPackageBtn);
  ASSERT_TRUE(Shown(Panels().m_pLevelUpPackagePopup));
  // The price is dereferenced, so the store must have listed the product first; this is why
  // StartStore comes before the panel is opened.
  EXPECT_EQ(Panels().m_pLevelUpPackage_LocalPrice[0]->text, *LobbyStoreOffer::LocalPrice("levelup_pack_1"));
  // Level 35 has reached this reward, but the pack itself must be bought as well.
  EXPECT_FALSE(Reward(1).interactable());  // not bought yet
  Tap(Panels().m_pLevelUpPackageBuyBtn[0]);
  // The purchase is complete by the time the tap returns, since the scripted sheet answers without
  // waiting for anyone.
  ASSERT_TRUE(Bought().InAppLevelUpPack1);
  EXPECT_EQ(sheet->Shown(), std::vector<std::string>{"levelup_pack_1"});
  EXPECT_TRUE(Shown(Panels().m_pLevelUpPackagePopup)) << "the level-up panel stays open";
  EXPECT_FALSE(Shown(Panels().m_pLevelUpPackageBuyBtn[0]));
  EXPECT_FALSE(Shown(Panels().m_pLevelUpPackageLock[0]));
  for (int num = 1; num <= 6; ++num) {
    SCOPED_TRACE(num);
    // Level 35 reaches the first three of the pack's six rewards. Rewards 1 to 3 can be claimed; 4
    // to 6 carry the mark and no text.
    const bool reached = num <= 3;
    EXPECT_EQ(Reward(num).interactable(), reached);
    EXPECT_EQ(RewardMark(num, 1), !reached);  // the not-yet mark
    EXPECT_EQ(RewardText(num), reached ? "Claim" : "");
  }
  while (Front()) game.BackKey();  // the purchase notice

  const int coins = Player().GetCoin();
  // Button 1 is reward 2, which pays 100000 coins.
  Tap(Panels().m_pLevelUpPackageRewardBtn[1]);
  EXPECT_EQ(Player().GetCoin(), coins + 100000);
  EXPECT_TRUE(Shown(Panels().m_pLevelUpPackageRewardPopup));
  EXPECT_EQ(Panels().m_pLevelUpPackageRewardCoinText->text, "100,000");
  // A collected reward is closed in three ways: the button stops responding, its text and mark
  // change, and the flag is stored, so it cannot be claimed twice.
  EXPECT_FALSE(Reward(2).interactable());
  EXPECT_EQ(RewardText(2), "Done");
  EXPECT_TRUE(RewardMark(2, 2));
  EXPECT_TRUE(Player().LoadInAppLevelUpPackBuy01_02());
  // The back key closes the reward notice first, then the panel.
  game.BackKey();
  EXPECT_FALSE(Shown(Panels().m_pLevelUpPackageRewardPopup));
  EXPECT_TRUE(Shown(Panels().m_pLevelUpPackagePopup));
  game.BackKey();
  EXPECT_FALSE(Shown(Panels().m_pLevelUpPackagePopup));
  EXPECT_FALSE(Front()) << "no quit question while a panel closed";
}

TEST_F(LobbyPackageOffersTest, TheStartPackAndAHookPackPayTheirGoods) {
  ASSERT_TRUE(game.ready);
  StartStore();
  // The starting balances are noted so that the checks measure what the packs add, whatever the
  // player begins with.
  const int coins = Player().GetCoin(), needles = Player().GetNeedle(), mcoin = Player().GetMCoin();
  const std::uint32_t xp = Player().GetXpCapsuleCount();
  Tap(Lobby()._startpackBtn);
  ASSERT_TRUE(Shown(Panels()._startpackRoot));
  EXPECT_EQ(Panels()._startpackBuyPriceText->text, *LobbyStoreOffer::LocalPrice("start_pack_2020"));
  Tap(Panels()._startpackBuyBtn);
  EXPECT_EQ(Player().GetCoin(), coins + 202020);
  EXPECT_EQ(Player().GetNeedle(), needles + 100);
  EXPECT_EQ(Player().GetXpCapsuleCount(), xp + 100);
  EXPECT_FALSE(Shown(Panels()._startpackRoot));
  // The start pack sells once, so its button leaves the lobby after the purchase.
  EXPECT_FALSE(Shown(Lobby()._startpackBtn));
  // The lobby's capsule amount must follow the purchase without another call to Show.
  EXPECT_EQ(Lobby()._xpBuffAmountTxt->text, std::to_string(xp + 100));
  while (Front()) game.BackKey();

  // The hook packs have no button in the lobby; their panel works all the same.
  Lobby().PackageBtnAction();
  // Before the first purchase the panel offers the event form of the pack. Once that is bought,
  // opening the panel again shows the base form in its place, which the end of this test checks.
  EXPECT_TRUE(Shown(Panels()._packageEvent[0]));
  EXPECT_FALSE(Shown(Panels()._packageBase[0]));
  Tap(Panels()._packageBuyBtn[0]);
  EXPECT_FALSE(Shown(Panels().m_pPackagePopup)) << "a hook pack's panel closes at the request";
  // The gains add up over both purchases: 202020 and 39000 make 241020 above the starting coins.
  EXPECT_EQ(Player().GetCoin(), coins + 202020 + 39000);
  EXPECT_EQ(Player().GetMCoin(), mcoin + 200);
  EXPECT_TRUE(Bought().InAppEventPackage1);
  while (Front()) game.BackKey();
  Lobby().PackageBtnAction();
  EXPECT_TRUE(Shown(Panels()._packageBase[0]));
  EXPECT_FALSE(Shown(Panels()._packageEvent[0]));
}

TEST_F(LobbyPackageOffersTest, OfflineOrSignedOutARequestOnlyShowsItsNotice) {
  ASSERT_TRUE(game.ready);
  StartStore();
  struct Case {
    bool online, signedIn;
    const char* notice;
  };
  // The order matters: signing out clears the fake's user and nothing here signs in again, so the
  // signed-out case has to come last. Each case breaks a single condition, so its notice can only
  // come from that one.
  for (const Case& c : {Case{false, true, "Popup_9"}, Case{true, false, "Popup_58"}}) {
    network->reachable = c.online;
    if (!c.signedIn) games->user.reset();
    Lobby().BuyStartPackBtnAction();
    ASSERT_TRUE(Front());
    EXPECT_EQ(Front()->_noticeTxt, BaseFrame::BF_Localization::Instance().GetTextPopup(c.notice));
    game.BackKey();
  }
  // The request must stop before the purchase sheet is shown, not merely fail afterwards.
  EXPECT_TRUE(sheet->Shown().empty());
  EXPECT_FALSE(Bought().InAppStartPack);
}

TEST_F(LobbyPackageOffersTest, PricesComeByProductIdAndTheTemplateTextStaysUntilTheStoreHasListedThem) {
  ASSERT_TRUE(game.ready);
  // Not connected: the labels keep their text, nothing is indexed.
  Lobby().LevelUpPackageBtnAction();
  Lobby().OpenStartPackBtAction();
  // With no store connected, opening both panels must leave the template's text on the labels.
  EXPECT_EQ(Panels().m_pLevelUpPackage_LocalPrice[2]->text, Buy());
  EXPECT_EQ(Panels()._startpackBuyPriceText->text, Buy());
  Lobby().CloseStartPackBtnAction();
  // A store that lists two products, in its own order and nowhere near their registration places.
  UseStore(std::make_shared<ListedStore>(std::vector<ProductDesc>{{"start_pack_2020", "Start", "$2.49", "USD"},
                                                                  {"levelup_pack_3", "Pack 3", "$24.99", "USD"}}));
  // Pack 3 stands second in the store's list but its label has index 2, so a lookup by position
  // would put the wrong price here.
  Lobby().LevelUpPackageInit();
  EXPECT_EQ(Panels().m_pLevelUpPackage_LocalPrice[2]->text, "$24.99");
  EXPECT_EQ(Panels().m_pLevelUpPackage_LocalPrice[0]->text, Buy()) << "not listed: the template text";
  Lobby().OpenStartPackBtAction();
  // The price is read when the panel opens, which is why it was closed before the store was
  // changed.
  EXPECT_EQ(Panels()._startpackBuyPriceText->text, "$2.49");
  // Offline the labels are not touched.
  Lobby().CloseStartPackBtnAction();
  // The new price is in place before the network is cut, so a label still reading $2.49 shows that
  // the offline panel did not fetch it.
  UseStore(std::make_shared<ListedStore>(std::vector<ProductDesc>{{"start_pack_2020", "Start", "$9.99", "USD"}}));
  network->reachable = false;
  Lobby().OpenStartPackBtAction();
  EXPECT_EQ(Panels()._startpackBuyPriceText->text, "$2.49");
}

// Each bought pack overwrites the dot in turn, so the last bought one decides.
TEST_F(LobbyPackageOffersTest, TheRedDotFollowsTheLastBoughtPack) {
  ASSERT_TRUE(game.ready);
  struct Case {
    const char* name;
    bool pack1, pack2;
    int level;
    bool dot;
  };
  // At level 65 pack 1 has a reward due and turns the dot on, then pack 2, with nothing due yet,
  // turns it off again. At level 70 reward 7 is due, so pack 2 leaves it on.
  const Case cases[] = {
      {"nothing bought", false, false, 65, false},
      {"pack 1, reward 1 due", true, false, 65, true},
      {"packs 1 and 2, pack 2 not yet due", true, true, 65, false},
      {"packs 1 and 2, reward 7 due", true, true, 70, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both flags and the level are written on each pass, so no case depends on the one before it.
    Bought().InAppLevelUpPack1 = c.pack1;
    Bought().InAppLevelUpPack2 = c.pack2;
    Player().SetLevel(c.level);
    Lobby().LevelUpPackageCheck();
    EXPECT_EQ(Shown(Panels().m_pLevelIpPackageRedBeen), c.dot);
  }
}

TEST_F(LobbyPackageOffersTest, ChoosingATabShowsItsPackAndAnyOtherValueOnlyRedraws) {
  ASSERT_TRUE(game.ready);
  Lobby().LevelUpPackageBtnAction();
  // Tabs count from 1: choosing 2 shows root 1, hides root 0 and shows the unselected form of the
  // first tab.
  Lobby().LevelUpPackageSelect(2);
  EXPECT_TRUE(Shown(Panels().m_pLevelUpPackageRoot[1]));
  EXPECT_FALSE(Shown(Panels().m_pLevelUpPackageRoot[0]));
  EXPECT_TRUE(Shown(Panels().m_pLevelUpPackageRootOff[0]));
  // 0 is no tab, so the second pack must stay selected.
  Lobby().LevelUpPackageSelect(0);
  EXPECT_TRUE(Shown(Panels().m_pLevelUpPackageRoot[1]));
  Lobby().LevelUpPackageBuy(4);  // no such pack
  // A reward number outside the packs must be ignored as well; neither call may open a popup.
  Lobby().OnLevelUpPackageRewardBtnAction(11);
  EXPECT_FALSE(Front());
}

}  // namespace
