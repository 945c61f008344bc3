/*
 * Drives the ad manager against the local ad network that AdFixture sets up and judges it by its
 * public fields, the captured log and the named objects in the scene. A load ends later than the
 * call that starts it, so a test sets the network's fill option, makes the calls, runs
 * WaitForLoads and then reads the result. A replaced or destroyed view is counted only after a
 * further wait or frame step. Showing tells whether a view is on screen, while CountAds also finds
 * hidden ones.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Ref.h"
#include "engine/services/Log.h"
#include "platform/AdFixture.h"

namespace {

using adtest::AdFixture;
using eng::AdFormat;
using eng::AdPosition;

// CountAds and Showing look the views up by these object names, and the banner's name also goes to
// GameObject::Find, so they must equal the names the scene objects carry.
constexpr const char* kBanner = "LocalAd Banner";
constexpr const char* kMiddle = "LocalAd MediumRectangle";
constexpr const char* kInterstitial = "LocalAd Interstitial";

class AdmobManagerTest : public AdFixture {};

TEST_F(AdmobManagerTest, InitAdmobSwitchesTheLogOnBeforeItStartsTheNetwork) {
  eng::Log::ScopedCapture capture;
  // Output is off before the call, so the true read afterwards can only come from initAdmob
  // itself.
  eng::Log::SetOutputEnabled(false);
  Manager().initAdmob();
  EXPECT_TRUE(eng::Log::OutputEnabled());
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Info, {"AdmobManager - ADMOB ::init out"}));
  EXPECT_TRUE(capture.Contains(eng::Log::Level::Info, {"ADMOB initialize adapter : LocalAdNetwork"}));
}

// No advertising-id prompt on this platform: asking for the id, or its answer, starts the
// network and loads the ads at once, reusing the banner view.
TEST_F(AdmobManagerTest, TheAdvertisingIdRequestAndItsAnswerStartTheNetworkAtOnce) {
  const std::function<void()> calls[] = {
      [] { Manager().requestIDFA(); },
      [] { Manager().callbackIDFA("authorized"); },
  };
  for (const auto& call : calls) {
    // Cleared in each round, so a non-null pointer afterwards proves that this very call made the
    // rewarded video. Without it the second round would pass on the object left by the first.
    Manager().mRewardedVideoAd = nullptr;
    eng::Log::ScopedCapture capture;
    call();
    EXPECT_TRUE(capture.Contains(eng::Log::Level::Info, {"ADMOB ::init in"}));
    WaitForLoads();
    ASSERT_NE(Manager().mRewardedVideoAd, nullptr);
    EXPECT_TRUE(Manager().mRewardedVideoAd->IsLoaded());
    EXPECT_TRUE(Manager().bInterAdReady);
    // A call that left the old view in place and added another would give 2 here.
    EXPECT_EQ(CountAds(kBanner), 1);
  }
}

TEST_F(AdmobManagerTest, CreateCallsTakeTheirSettingsAndReplaceTheOldView) {
  // No banner has been created in this test yet: the one shown next comes from the fixture's
  // set-up, and its load is waited for first.
  WaitForLoads();
  Manager().bannerOnlyView(true);
  ASSERT_NE(Showing(kBanner), nullptr);
  Manager().createBannerAd(AdFormat::Banner, AdPosition::Top, "banner-top");
  h.StepFrames(1);
  EXPECT_EQ(Manager().mBannerGravity, AdPosition::Top);
  EXPECT_EQ(Manager().mBannerAdmobUnitId, "banner-top");
  EXPECT_EQ(CountAds(kBanner), 1);
  EXPECT_EQ(Showing(kBanner), nullptr) << "a new banner starts hidden";

  Manager().createMiddleAd(AdFormat::MediumRectangle, AdPosition::Center, "middle");
  // The second call differs in position and id, so the fields must hold the later values and a
  // single object must remain.
  Manager().createMiddleAd(AdFormat::MediumRectangle, AdPosition::Top, "middle-top");
  h.StepFrames(1);
  EXPECT_EQ(Manager().mMiddleGravity, AdPosition::Top);
  EXPECT_EQ(Manager().mMiddleAdmobUnitId, "middle-top");
  EXPECT_EQ(CountAds(kMiddle), 1);

  Manager().createFullAd("full");
  EXPECT_EQ(Manager().mFullAdmobUnitId, "full");
  // Read before any waiting: a newly created interstitial is not ready until its own load has
  // ended.
  EXPECT_FALSE(Manager().bInterAdReady);
  WaitForLoads();
  EXPECT_EQ(CountAds(kInterstitial), 1);
  EXPECT_TRUE(Manager().bInterAdReady);
  EXPECT_EQ(Showing(kBanner), nullptr) << "a loaded banner stays hidden until asked for";
  EXPECT_EQ(Showing(kMiddle), nullptr);
}

TEST_F(AdmobManagerTest, AdmobsViewShowsAndHidesTheThreeByTheSingleCallsRules) {
  // Only the middle view is made here, because the banner and the interstitial already come from
  // the set-up.
  Manager().createMiddleAd(AdFormat::MediumRectangle, AdPosition::Center, "middle");
  WaitForLoads();
  Manager().admobsView(true, true, true);
  WaitForLoads();  // a middle view not marked loaded loads once more before it shows
  EXPECT_NE(Showing(kMiddle), nullptr);
  EXPECT_NE(Showing(kInterstitial), nullptr);
  EXPECT_NE(Showing(kBanner), nullptr);

  Manager().admobsView(false, false, false);
  EXPECT_EQ(Showing(kMiddle), nullptr);
  EXPECT_EQ(Showing(kBanner), nullptr);
  EXPECT_NE(Showing(kInterstitial), nullptr) << "only its close button ends an interstitial";
}

TEST_F(AdmobManagerTest, DestroyTakesTheViewsOffAndLaterCallsDoNothing) {
  Manager().createMiddleAd(AdFormat::MediumRectangle, AdPosition::Center, "middle");
  WaitForLoads();
  Manager().bannerOnlyView(true);
  Manager().destroy();
  h.StepFrames(1);
  EXPECT_EQ(CountAds(kBanner), 0);
  EXPECT_EQ(CountAds(kMiddle), 0);
  EXPECT_EQ(CountAds(kInterstitial), 0);
  // Asking for all three after destroy must not bring the interstitial back.
  Manager().admobsView(true, true, true);
  EXPECT_EQ(CountAds(kInterstitial), 0);
  EXPECT_TRUE(Manager().mRewardedVideoAd->IsLoaded()) << "the rewarded video is not among them";
}

// The recovery handlers nothing wires: each failed view is made again and loads.
TEST_F(AdmobManagerTest, LoadFailureHandlersMakeTheViewAgain) {
  // Set before the create calls, so that the loads they start end in failure.
  network_->options().fill = eng::AdFill::NetworkError;
  Manager().createBannerAd(AdFormat::Banner, AdPosition::Bottom, "banner");
  Manager().createMiddleAd(AdFormat::MediumRectangle, AdPosition::Center, "middle");
  Manager().createFullAd("full");
  WaitForLoads();
  ASSERT_FALSE(Manager().mBannerView->IsLoaded());
  ASSERT_FALSE(Manager().bInterAdReady);

  network_->options().fill = eng::AdFill::Fill;
  // Old and new banner share one name, so a lookup cannot tell them apart. This reference turns
  // false once its object is destroyed, which separates a view made again from one merely
  // reloaded.
  const eng::Ref<eng::GameObject> oldBanner = eng::GameObject::Find(kBanner);
  Manager().AdmobBannerLoadFailed();
  Manager().OnMiddleAdLoadFailed();
  Manager().onInterAdFailedToLoad();
  WaitForLoads();
  EXPECT_FALSE(oldBanner) << "the failed view is gone, not reloaded";
  EXPECT_EQ(CountAds(kBanner), 1);
  EXPECT_TRUE(Manager().mBannerView->IsLoaded());
  EXPECT_TRUE(Manager().mMiddleView->IsLoaded());
  EXPECT_EQ(CountAds(kMiddle), 1);
  EXPECT_TRUE(Manager().bInterAdReady);
}

TEST_F(AdmobManagerTest, CreateFullAdmobLoadsTheInterstitialAgainAfterAFailure) {
  // Covers the no-ad answer, where the test above uses a network error.
  network_->options().fill = eng::AdFill::NoFill;
  Manager().loadFullAdAdmob();
  WaitForLoads();
  ASSERT_FALSE(Manager().bInterAdReady);
  network_->options().fill = eng::AdFill::Fill;
  Manager().createFullAdmob();
  WaitForLoads();
  EXPECT_TRUE(Manager().bInterAdReady);
}

// A middle view already loaded is shown without a second load request.
TEST_F(AdmobManagerTest, AMiddleViewMarkedLoadedIsShownWithoutAnotherRequest) {
  Manager().createMiddleAd(AdFormat::MediumRectangle, AdPosition::Center, "middle");
  WaitForLoads();
  // Called by hand because a finished load alone does not set the mark. The count of 0 below then
  // shows that middleOnlyView sent no request of its own.
  Manager().OnMiddleAdLoaded();
  Manager().middleOnlyView(true);
  EXPECT_EQ(Manager().mRequestCount, 0);
  EXPECT_NE(Showing(kMiddle), nullptr);
}

}  // namespace
