// The ad-reward panel of the shop: the seven offers' buttons through their cool-downs, the video
// watched from the panel, and the one-second timers.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "data/bundle/PlayerBundleV1.h"
#include "model/UnbiasedDateTime.h"
#include "shop/ShopAdCoolDown.h"

namespace {

// Plays the panel inside the whole game. OpenAdPanel has to come before Offer, which reads the
// open shop's list at the index given by the enum's value.
class ShopAdRewardTest : public ::testing::Test, protected test::ShopGame {
 protected:
  void OpenAdPanel() {
    OpenFromLobby();
    Press(Shop()->m_pCoinListBtns[7]);
    ASSERT_TRUE(Shown(Shop()->m_pAdBuffSlot));
  }
  ShopViewController::AdOffer& Offer(eAdCoolDown kind) { return Shop()->m_adOffers[static_cast<std::size_t>(kind)]; }
};

// Only used to say in a failure message which offer was being tested. The final return covers a
// value outside the listed ones.
const char* Name(eAdCoolDown kind) {
  switch (kind) {
    case eAdCoolDown::Coin: return "coins";
    case eAdCoolDown::Needle: return "needles";
    case eAdCoolDown::Feed: return "feed";
    case eAdCoolDown::StimeCapsule: return "striking-time capsules";
    case eAdCoolDown::XpCapsule: return "XP capsules";
    case eAdCoolDown::CoinCapsule: return "coin capsules";
    case eAdCoolDown::Mcoin: return "M-coins";
  }
  return "";
}

// The seven offers over their cool-downs: the time shown, and whether the button can be pressed
// (its picture shown) or rests (its clock shown).
TEST_F(ShopAdRewardTest, TheSevenOffersReadTheirCoolDownsAsMinutesAndSeconds) {
  OpenAdPanel();
  struct Row {
    std::uint32_t seconds;
    const char* text;
  };
  // Minutes are not turned into hours, so 3600 seconds read 60:00; seconds always take two digits,
  // so 5 reads 0:05. Zero gives an empty text.
  const Row rows[] = {{0, ""}, {5, "0:05"}, {59, "0:59"}, {60, "1:00"}, {75, "1:15"}, {3600, "60:00"}};
  for (eAdCoolDown kind : kAdCoolDowns) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(Name(kind)) + " at " + std::to_string(row.seconds) + " s");
      game.Player().SetAdTime(kind, row.seconds);
      // Refreshes the offer directly instead of waiting for the timer, so the time set above
      // cannot count down before it is read.
      Shop()->SetAdTimeText(kind);
      ShopViewController::AdOffer& offer = Offer(kind);
      const bool available = row.seconds == 0;
      EXPECT_EQ(offer.coolTime->text, row.text);
      EXPECT_EQ(offer.button->enabled(), available);
      EXPECT_EQ(Shown(offer.image), available);
      EXPECT_EQ(Shown(offer.timeIcon), !available);
    }
  }
}

// A tick has work to do while time remains, or when the views have reached the limit and must be
// cleared. At zero with views left it does nothing.
TEST(ShopAdCoolDownRule, AnOfferRestingCountsDownWhateverItsViewLimit) {
  struct Case {
    std::uint32_t remaining, views, limit;
    bool runs;
  };
  const Case cases[] = {
      {10, 1, 1, true},  // one view reaches the limit
      {10, 1, 3, true},  // resting after one of three views: still counts down
      {0, 1, 1, true},   // the limit reached with the time run out: the views go back to 0
      {0, 1, 3, false},  // available, views left: nothing to recompute
      {0, 0, 1, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShopAdCoolDown::TickRuns(c.remaining, c.views, c.limit), c.runs)
        << c.remaining << " s, " << c.views << " of " << c.limit << " views";
}

TEST_F(ShopAdRewardTest, AVideoWatchedFromThePanelPaysOnceThenTheOfferRestsAndCountsDownToAvailable) {
  StartAds();
  OpenAdPanel();
  const int coins = game.Player().GetCoin();
  Press(Offer(eAdCoolDown::Coin).button);
  ASSERT_NE(ShowingVideo(), nullptr);
  // A tenth of a second past the video's full length, so the reward is earned before it is closed.
  game.harness.StepSeconds(ads->options().rewardedSeconds + 0.1f);
  CloseVideo();
  EXPECT_EQ(game.Player().GetCoin(), coins + 900);
  EXPECT_EQ(Offer(eAdCoolDown::Coin).coolTime->text, "0:10");
  EXPECT_FALSE(Offer(eAdCoolDown::Coin).button->enabled());
  Back();  // the reward's notice
  game.harness.StepSeconds(3.0f);
  // Three of the ten seconds have passed, so about 7 remain. The range of 6 to 8 allows for where
  // the one-second ticks fall and for time spent closing the video and the notice.
  EXPECT_LE(game.Player().GetAdTime(eAdCoolDown::Coin), 8u);
  EXPECT_GE(game.Player().GetAdTime(eAdCoolDown::Coin), 6u);
  // The label is compared with the time actually left, which is a single digit here, so "0:0" can
  // stand in front of it.
  EXPECT_EQ(Offer(eAdCoolDown::Coin).coolTime->text, "0:0" + std::to_string(game.Player().GetAdTime(eAdCoolDown::Coin)));
  // Eleven seconds in all outlast the ten of the rest: the time and the view count are both back
  // at 0.
  game.harness.StepSeconds(8.0f);
  EXPECT_EQ(game.Player().GetAdTime(eAdCoolDown::Coin), 0u);
  EXPECT_EQ(game.Player().GetAdCount(eAdCoolDown::Coin), 0u);
  EXPECT_TRUE(Offer(eAdCoolDown::Coin).button->enabled());
  // Checked again at the end to show that the countdown paid nothing further.
  EXPECT_EQ(game.Player().GetCoin(), coins + 900);
}

TEST_F(ShopAdRewardTest, TheFeedVideoFillsTheAquariumsStock) {
  StartAds();
  OpenAdPanel();
  const int feed = AquaSlotManager::Instance().m_FishFood;
  Press(Offer(eAdCoolDown::Feed).button);
  game.harness.StepSeconds(ads->options().rewardedSeconds + 0.1f);
  CloseVideo();
  // This reward goes to the aquarium's own stock, not to the player, so it is read from the slot
  // manager.
  EXPECT_EQ(AquaSlotManager::Instance().m_FishFood, feed + 2);  // the feed row's amount
  EXPECT_EQ(Offer(eAdCoolDown::Feed).coolTime->text, "0:10");
}

TEST_F(ShopAdRewardTest, AVideoClosedEarlyPaysNothingAndTheOfferStaysAvailable) {
  StartAds();
  OpenAdPanel();
  const int needles = game.Player().GetNeedle();
  Press(Offer(eAdCoolDown::Needle).button);
  ASSERT_NE(ShowingVideo(), nullptr);
  // One second is less than the video's rewarded length, so closing it now earns nothing.
  game.harness.StepSeconds(1.0f);
  CloseVideo();
  game.harness.StepSeconds(0.5f);
  EXPECT_EQ(game.Player().GetNeedle(), needles);
  EXPECT_TRUE(Offer(eAdCoolDown::Needle).button->enabled());
  // The flag that marks a needle video as under way must not stay set, or it would outlive the
  // abandoned video.
  EXPECT_FALSE(DataManager::isAdShopNeedle);
}

TEST_F(ShopAdRewardTest, WithoutANetworkTheOfferAsksForOneAndRaisesNothing) {
  OpenAdPanel();
  auto offline = std::make_shared<eng::FakeReachability>();
  offline->reachable = false;
  // The network is taken away only after the panel is open, so the press itself is what meets the
  // missing connection.
  eng::Device::SetReachability(offline);
  Press(Offer(eAdCoolDown::Mcoin).button);
  EXPECT_FALSE(DataManager::isAdShopMcoin);
  EXPECT_EQ(ShowingVideo(), nullptr);
}

// The time is written straight into the bundle, and SetFreeCoinTime turns it into the label, the
// button and the clock: 75 seconds read 1:15 with the button off, and 0 brings back the entry's
// title with the button on.
TEST_F(ShopAdRewardTest, TheFreeCoinEntryShowsItsTimeAndIsPressableOnlyAtZero) {
  OpenFromLobby();
  ShopViewController& shop = *Shop();
  game.Player().PlayerBundle->AdGroup.m_wFreeCoinTime = 75;
  shop.SetFreeCoinTime();
  EXPECT_EQ(shop.m_pUILabelFreeCoin->text, "1:15");
  EXPECT_FALSE(shop.m_pUIButtonFreeCoin->enabled());
  EXPECT_TRUE(Shown(shop.m_pFreeCoinTimeIcon));
  game.Player().PlayerBundle->AdGroup.m_wFreeCoinTime = 0;
  shop.SetFreeCoinTime();
  EXPECT_EQ(shop.m_pUILabelFreeCoin->text, "Free Rewards");
  EXPECT_TRUE(shop.m_pUIButtonFreeCoin->enabled());
}

}  // namespace
