/*
 * Plays the ad front from request to reward against a local ad network, moving time by stepping
 * frames. A raised flag in DataManager names the kind of reward, the video marks itself as
 * rewarded, and closing it resumes the app, which is when the reward is paid or dropped. Banners
 * and interstitials take the same front, with the interstitial also depending on the player's
 * level. The flags are static, so they carry state between the calls of a test.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Engine.h"
#include "engine/services/Log.h"
#include "frame/localization/BF_Localization.h"
#include "model/UnbiasedDateTime.h"
#include "platform/AdFixture.h"

namespace {

using adtest::AdFixture;

constexpr const char* kRewarded = "LocalAd Rewarded";
constexpr const char* kInterstitial = "LocalAd Interstitial";
constexpr int kCoinReward = 900;  // tbl_adShop row 1

// Adds the shop's coin offer to the shared ad fixture, as several tests begin with it.
class ZRADCombineTest : public AdFixture {
 protected:
  // The shop's coin offer: its flag raised, then the video asked for.
  void AskForCoinVideo() {
    // The flag has to be up before the video ends, as it alone tells the settlement which reward
    // to pay.
    DataManager::isAdShopCoin = true;
    Front().Combine_Show(AD_TYPE::VIDEO, ADMOB_TYPE::BAND, false);
    h.StepFrames(1);  // the pause arrives with the next frame
  }
};

TEST_F(ZRADCombineTest, RewardedVideoWatchedToTheEndPaysOnceAndStartsTheCoolDown) {
  WaitForLoads();
  const int coins = Player()->GetCoin();
  AskForCoinVideo();
  ASSERT_NE(Showing(kRewarded), nullptr);
  EXPECT_TRUE(eng::Engine::Get().isPaused());
  // Running the full length only raises isAdRewarded. The coins arrive with the close, which
  // resumes the app, so the balance is checked on both sides of it.
  h.StepSeconds(network_->options().rewardedSeconds);
  EXPECT_TRUE(DataManager::isAdRewarded);
  EXPECT_EQ(Player()->GetCoin(), coins) << "the reward waits for the resume";

  PressClose(kRewarded);
  EXPECT_FALSE(eng::Engine::Get().isPaused());
  EXPECT_EQ(Player()->GetCoin(), coins + kCoinReward);
  // The kind and the view flag are both lowered, so the next resume finds nothing to pay and a new
  // video can be asked for.
  EXPECT_FALSE(DataManager::isAdShopCoin);
  EXPECT_FALSE(DataManager::isADView);
  // The first coin video starts a cool-down of 10 seconds, seen both as the stored length and as
  // the distance from now to its end.
  EXPECT_EQ(Player()->GetAdTime(eAdCoolDown::Coin), 10u);
  EXPECT_EQ(Player()->PlayerBundle->AdGroup.m_wAdCoinCount, 1u);
  EXPECT_DOUBLE_EQ(UnbiasedDateTime::SecondsBetween(UnbiasedDateTime::Now(), Player()->GetAdEndTimestamp(eAdCoolDown::Coin)),
                   10.0);
  EXPECT_NE(NoticeInFront().find(BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_81")), std::string::npos);

  // Another pause and resume settles nothing more.
  eng::Engine::Get().PushEvent(eng::PlatformEvent::Of(eng::PlatformEvent::Type::Pause));
  eng::Engine::Get().PushEvent(eng::PlatformEvent::Of(eng::PlatformEvent::Type::Resume));
  // Pushed events are handled when frames run, so the pause and resume take effect only here.
  h.StepFrames(2);
  EXPECT_EQ(Player()->GetCoin(), coins + kCoinReward);
}

TEST_F(ZRADCombineTest, RewardedVideoClosedEarlyPaysNothing) {
  WaitForLoads();
  const int coins = Player()->GetCoin();
  AskForCoinVideo();
  // Half the running time is too short to earn the reward, so the close counts as a failure: the
  // kind is dropped, ADFailCount goes to 1 and no cool-down starts.
  h.StepSeconds(network_->options().rewardedSeconds / 2);
  PressClose(kRewarded);
  EXPECT_FALSE(eng::Engine::Get().isPaused());
  EXPECT_EQ(Player()->GetCoin(), coins);
  EXPECT_FALSE(DataManager::isAdShopCoin) << "the pending kind is dropped";
  EXPECT_FALSE(DataManager::isADView);
  EXPECT_EQ(DataManager::ADFailCount, 1);
  EXPECT_EQ(Player()->GetAdTime(eAdCoolDown::Coin), 0u);
  WaitForLoads();
  EXPECT_TRUE(Manager().mRewardedVideoAd->IsLoaded()) << "a fresh video loads after every close";
}

// Calls the settlement directly, without showing a video. With two kinds raised only needles are
// paid, and the M-coin flag stays up for a later video. The rewarded mark is used up, so one video
// cannot pay both.
TEST_F(ZRADCombineTest, TwoRaisedKindsPayOnlyTheFirstAndKeepTheOtherForTheNextVideo) {
  DataManager::isAdShopMcoin = true;
  DataManager::isAdShopNeedle = true;  // needles come before M-coins
  DataManager::isAdRewarded = true;
  const int needles = Player()->GetNeedle();
  const int mcoins = Player()->GetMCoin();
  Front().Combine_Reward_Complete();
  EXPECT_EQ(Player()->GetNeedle(), needles + 3);  // tbl_adShop row 2
  EXPECT_EQ(Player()->GetMCoin(), mcoins);
  EXPECT_FALSE(DataManager::isAdShopNeedle);
  EXPECT_TRUE(DataManager::isAdShopMcoin);
  EXPECT_EQ(Player()->GetAdTime(eAdCoolDown::Needle), 10u);
  EXPECT_EQ(Player()->GetAdTime(eAdCoolDown::Mcoin), 0u);
  EXPECT_FALSE(DataManager::isAdRewarded);
}

TEST_F(ZRADCombineTest, NoFillShowsTheNoVideoNoticeAndDropsTheKind) {
  // The network's answer is changed first and a new ad requested after it, because the result is
  // decided for each load.
  network_->options().fill = eng::AdFill::NoFill;
  Manager().createRewardAd(Manager().mRewardAdmobUnitId);
  WaitForLoads();
  AskForCoinVideo();
  EXPECT_EQ(Showing(kRewarded), nullptr);
  EXPECT_FALSE(eng::Engine::Get().isPaused());
  // With no video to show the player gets the notice at once, the app is not paused, and both
  // flags are lowered so that the offer can be tried again.
  EXPECT_EQ(NoticeInFront(), BaseFrame::BF_Localization::Instance().GetTextPopup("Popup_56"));
  EXPECT_FALSE(DataManager::isAdShopCoin);
  EXPECT_FALSE(DataManager::isADView) << "a new video can be asked for";
}

// An interstitial is used up by being shown: bInterAdReady drops, and the next one becomes ready
// only after another load.
TEST_F(ZRADCombineTest, InterstitialPausesTheAppUntilClosedThenLoadsTheNext) {
  // Level 3 is the lowest at which the interstitial is shown.
  Player()->PlayerBundle->PlayerGroup.m_level = 3;
  WaitForLoads();
  ASSERT_TRUE(Manager().bInterAdReady);
  Front().Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::FULL, true);
  h.StepFrames(1);
  ASSERT_NE(Showing(kInterstitial), nullptr);
  EXPECT_TRUE(eng::Engine::Get().isPaused());
  PressClose(kInterstitial);
  EXPECT_FALSE(eng::Engine::Get().isPaused());
  EXPECT_FALSE(Front().m_isShowFullBanner) << "the resume drops the banner flags";
  EXPECT_FALSE(Manager().bInterAdReady);
  WaitForLoads();
  EXPECT_TRUE(Manager().bInterAdReady);
}

TEST_F(ZRADCombineTest, BackKeyClosesTheAdAndLeavesTheScreenBelow) {
  Player()->PlayerBundle->PlayerGroup.m_level = 3;
  WaitForLoads();
  // This notice lies under the ad. If the key press reached past the ad it would close the notice
  // as well, and the last check would fail.
  BaseFrame::BF_PopupManager::OpenNoticePopup("below");
  Front().Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::FULL, true);
  h.StepFrames(1);
  ASSERT_NE(Showing(kInterstitial), nullptr);
  eng::Engine::Get().PushEvent(eng::PlatformEvent::KeyEvent(eng::PlatformEvent::Type::KeyDown, eng::Key::Escape));
  h.StepFrames(2);
  EXPECT_EQ(Showing(kInterstitial), nullptr);
  EXPECT_FALSE(eng::Engine::Get().isPaused());
  EXPECT_EQ(NoticeInFront(), "below");
}

// The ad has had time to load, so it is the level of 2 that stops it, just one below the limit.
TEST_F(ZRADCombineTest, InterstitialBelowLevelThreeIsSkipped) {
  Player()->PlayerBundle->PlayerGroup.m_level = 2;
  WaitForLoads();
  Front().Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::FULL, true);
  h.StepFrames(1);
  EXPECT_EQ(Showing(kInterstitial), nullptr);
  EXPECT_FALSE(eng::Engine::Get().isPaused());
}

TEST_F(ZRADCombineTest, FailedInterstitialLoadIsLoggedAndTheNextRequestLoadsAgain) {
  // Set before the load is asked for, so that this request is the one that fails.
  network_->options().fill = eng::AdFill::NetworkError;
  Player()->PlayerBundle->PlayerGroup.m_level = 3;
  eng::Log::ScopedCapture capture;
  Manager().loadFullAdAdmob();
  WaitForLoads();
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Info, {"AdmobManager - OnInterAdFailedToLoad : Network error"}));
  EXPECT_FALSE(Manager().bInterAdReady);

  network_->options().fill = eng::AdFill::Fill;
  // The request does two jobs here: with no ad ready it shows nothing, but it starts the load that
  // makes the next one ready.
  Front().Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::FULL, true);  // not ready: starts a load
  WaitForLoads();
  EXPECT_TRUE(Manager().bInterAdReady);
  // The load finishing later must not bring up an ad the player asked for earlier.
  EXPECT_EQ(Showing(kInterstitial), nullptr);
}

// Every title pass initialises the front again; the banner view of the first pass is reused, not
// joined by another.
TEST_F(ZRADCombineTest, ASecondTitlePassReusesTheBannerView) {
  // Kept only to compare addresses. The count below also catches a second view created beside the
  // first.
  const eng::IAd* first = Manager().mBannerView.get();
  Front().Combine_Init();
  EXPECT_EQ(Manager().mBannerView.get(), first);
  EXPECT_EQ(CountAds("LocalAd Banner"), 1);
  WaitForLoads();
  Front().Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::BAND, true);
  EXPECT_NE(Showing("LocalAd Banner"), nullptr);
  Front().Combine_Show(AD_TYPE::BANNER, ADMOB_TYPE::BAND, false);
  EXPECT_EQ(Showing("LocalAd Banner"), nullptr);
}

// Skipping clears the view and start flags but keeps the reward kind, so the player can still earn
// it with another video.
TEST_F(ZRADCombineTest, SkippingTheVideoForgetsItWithoutSettlingIt) {
  WaitForLoads();
  DataManager::isAdShopCoin = true;
  // Both flags are raised by hand so that their being down afterwards is the work of the skip.
  Front().AuaVideoShow = true;
  Front().m_isShowFullBanner = true;
  Front().Combine_Show(AD_TYPE::VIDEO, ADMOB_TYPE::BAND, false);
  Front().Combine_Skip_Video();
  EXPECT_FALSE(DataManager::isADView);
  EXPECT_FALSE(DataManager::ADStart);
  EXPECT_FALSE(Front().AuaVideoShow);
  EXPECT_FALSE(Front().m_isShowFullBanner);
  EXPECT_TRUE(DataManager::isAdShopCoin) << "the kind waits for the next video";
  // With the view flag already cleared the settlement has no video to close, so it neither counts
  // a failure nor drops the kind.
  Front().SettlePendingVideo();  // what the resume does
  EXPECT_EQ(DataManager::ADFailCount, 0) << "no close handling";
  EXPECT_TRUE(DataManager::isAdShopCoin);
}

// The front's own reward handler counts as the network's: a video closed early after it pays.
TEST_F(ZRADCombineTest, TheFrontsRewardHandlerMarksTheVideoRewarded) {
  WaitForLoads();
  const int coins = Player()->GetCoin();
  AskForCoinVideo();
  // Only one frame has run, far short of the video's end, so the mark comes from this call and not
  // from the network.
  Front().HandleRewardBasedVideoRewarded();
  PressClose(kRewarded);
  EXPECT_EQ(Player()->GetCoin(), coins + kCoinReward);
  EXPECT_EQ(DataManager::ADFailCount, 0);
  EXPECT_FALSE(DataManager::isAdRewarded);
}

// Combine_LoadCheck answers false even with a video loaded, so callers cannot use it to learn
// whether one is ready. This test holds that behaviour in place.
TEST_F(ZRADCombineTest, LoadCheckNeverReportsALoadedVideo) {
  WaitForLoads();
  ASSERT_TRUE(Manager().mRewardedVideoAd->IsLoaded());
  EXPECT_FALSE(Front().Combine_LoadCheck());
}

// BAND switches the banner on and off together with its flag, while FULL brings up the
// interstitial through the same call.
TEST_F(ZRADCombineTest, BandShowActsAsTheBannerRequests) {
  Player()->PlayerBundle->PlayerGroup.m_level = 3;
  WaitForLoads();
  Front().Combine_BandShow(ADMOB_TYPE::BAND, true);
  EXPECT_TRUE(Front().m_isShowBandBanner);
  EXPECT_NE(Showing("LocalAd Banner"), nullptr);
  Front().Combine_BandShow(ADMOB_TYPE::BAND, false);
  EXPECT_FALSE(Front().m_isShowBandBanner);
  EXPECT_EQ(Showing("LocalAd Banner"), nullptr);
  Front().Combine_BandShow(ADMOB_TYPE::FULL, true);
  EXPECT_NE(Showing(kInterstitial), nullptr);
  EXPECT_TRUE(Front().m_isShowFullBanner);
}

TEST_F(ZRADCombineTest, AdMobFullShowsTheInterstitialFromLevelThreeOnly) {
  WaitForLoads();
  // The order matters: level 2 must show nothing and leave the loaded ad unused, so that level 3
  // can show it without another load.
  for (const auto& [level, shown] : {std::pair{2, false}, std::pair{3, true}}) {
    Player()->PlayerBundle->PlayerGroup.m_level = level;
    Front().AdMob_Full();
    EXPECT_EQ(Showing(kInterstitial) != nullptr, shown) << "level " << level;
    EXPECT_EQ(Front().m_isShowFullBanner, shown) << "level " << level;
  }
}

}  // namespace
