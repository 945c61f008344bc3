/*
 * Starts the ad service and, once it answers, makes a hidden banner, an interstitial and a
 * rewarded video; the middle rectangle exists only after createMiddleAd or createMiddleAdmob. The
 * view members own the ads, and a null one turns its show call into a no-op. Service events drive
 * the rest: closing an interstitial or a video loads its successor. DataManager::isAdRewarded
 * carries a video's outcome from the reward event to the close event, which tells the ad front
 * about videos closed without a reward.
 */
#include "platform/AdmobManager.h"

#include <cstdlib>
#include <sstream>

#include "data/DataManager.h"
#include "data/define/DefineSettings.h"
#include "engine/ads/LocalAdService.h"
#include "engine/services/Log.h"
#include "frame/util/Log.h"
#include "platform/ConstantData.h"
#include "platform/ZRADs.h"

namespace NX {

namespace {

// Splits the setting at commas and drops empty pieces, so "a,,b" gives two ids.
std::vector<std::string> TestDevices() {
  std::vector<std::string> devices;
  std::stringstream list(TARNWICK_AD_TEST_DEVICES);
  for (std::string id; std::getline(list, id, ',');)
    if (!id.empty()) devices.push_back(id);
  return devices;
}

eng::LocalAdOptions DesktopOptions() {
  // The environment variable wins over the built-in setting whenever it is set, even to an empty
  // text, since only the pointer is tested. Text that does not parse leaves options.fill at its
  // default.
  const char* fromEnvironment = std::getenv("TARNWICK_AD_FILL");
  const std::string text = fromEnvironment ? fromEnvironment : TARNWICK_AD_FILL;
  eng::LocalAdOptions options;
  if (auto fill = eng::ParseAdFill(text)) {
    options.fill = *fill;
  } else {
    Log::Warning(LogCategory::Service, "AdmobManager - unknown ad fill \"" + text + "\", ads fill");
  }
  return options;
}

}  // namespace

// Views already made stay as they are; only later Service calls see the new service. After a null
// one, the next call builds the local service again.
void AdmobManager::UseService(std::shared_ptr<eng::IAdService> service) { service_ = std::move(service); }

eng::IAdService& AdmobManager::Service() {
  if (!service_) service_ = std::make_shared<eng::LocalAdService>(DesktopOptions());
  return *service_;
}

void AdmobManager::log(std::string_view message) {
  Log::Verbose(LogCategory::Service, StringFormat::Format("{0} - {1}", "AdmobManager", message));
}

void AdmobManager::initAdmob() {
  eng::Log::SetOutputEnabled(true);
  OnIDFAComplete();
}

void AdmobManager::requestIDFA() { OnIDFAComplete(); }

void AdmobManager::callbackIDFA(const std::string& /*data*/) { OnIDFAComplete(); }

void AdmobManager::OnIDFAComplete() {
  log("ADMOB ::init out");
  // Should the answer come after this component is gone, alive stops it before any member is
  // touched.
  Service().Initialize([this, alive = eng::Ref<AdmobManager>(this)](const std::vector<eng::AdapterStatus>& adapters) {
    if (!alive) return;
    log("ADMOB ::init in");
    for (const eng::AdapterStatus& adapter : adapters) {
      log(StringFormat::Format("ADMOB initialize adapter : {0}, desc : {1} latency : {2} statue : {3}", adapter.name,
                               adapter.description, adapter.latencyMs, adapter.state));
    }
    // Position and unit id go in before createBannerAdmob, which reads them from the members. On a
    // repeated start-up they do not change the banner that already exists.
    mBannerGravity = eng::AdPosition::Bottom;
    mBannerAdmobUnitId = ConstantData::ADMOB_BANNER_UNIT_ID;
    createBannerAdmob();
    mFullView = nullptr;
    mFullAdmobUnitId = ConstantData::ADMOB_INTER_UNIT_ID;
    loadFullAdAdmob();
    createRewardAd(ConstantData::ADMOB_REWARD_UNIT_ID);
  });
}

// Each title pass comes here again: the banner made by an earlier pass is reused, so only one
// banner view ever exists.
void AdmobManager::createBannerAdmob() {
  if (!mBannerView) mBannerView = Service().Create(mBannerSize, mBannerAdmobUnitId, mBannerGravity);
  mBannerView->Load(getAdRequest());
  // The banner loads out of sight until bannerOnlyView(true); a repeated start-up also hides one
  // that was showing.
  mBannerView->Hide();
}

void AdmobManager::createMiddleAdmob() {
  mRequestCount = 0;
  mbMiddleLoaded = false;
  mMiddleView = Service().Create(mMiddleSize, mMiddleAdmobUnitId, mMiddleGravity);
  mMiddleView->Load(getAdRequest());
  mMiddleView->Hide();
}

void AdmobManager::loadFullAdAdmob() {
  // The flag speaks for the current view only, so it drops before the old view is replaced.
  bInterAdReady = false;
  mFullView = Service().Create(eng::AdFormat::Interstitial, mFullAdmobUnitId, eng::AdPosition::Center);
  // The handlers are attached before Load, so that a load finishing at once still reaches them.
  mFullView->events.onOpening = [this] { OnInterAdOpening(); };
  mFullView->events.onLoaded = [this] { OnInterAdLoaded(); };
  mFullView->events.onFailedToLoad = [this](const std::string& message) { OnInterAdFailedToLoad(message); };
  mFullView->events.onClosed = [this] { OnInterAdClosed(); };
  mFullView->Load(getAdRequest());
}

void AdmobManager::createRewardAd(const std::string& p_strAdmobUnitId) {
  mRewardAdmobUnitId = p_strAdmobUnitId;
  bRewardDone = false;
  mRewardedVideoAd = Service().Create(eng::AdFormat::Rewarded, mRewardAdmobUnitId, eng::AdPosition::Center);
  mRewardedVideoAd->events.onLoaded = [this] { OnRewardBasedVideoLoaded(); };
  mRewardedVideoAd->events.onOpening = [this] { OnRewardBasedVideoOpening(); };
  mRewardedVideoAd->events.onUserEarnedReward = [this] { OnRewardBasedVideoRewarded(); };
  mRewardedVideoAd->events.onClosed = [this] { OnRewardBasedVideoClosed(); };
  loadRewardedVideoAd();
}

void AdmobManager::loadRewardedVideoAd() {
  if (mRewardedVideoAd) mRewardedVideoAd->Load(getAdRequest());
}

void AdmobManager::createFullAdmob() { loadFullAdAdmob(); }

void AdmobManager::createBannerAd(eng::AdFormat p_adsize, eng::AdPosition p_gravity,
                                  const std::string& p_strAdmobUnitId) {
  mBannerSize = p_adsize;
  mBannerGravity = p_gravity;
  mBannerAdmobUnitId = p_strAdmobUnitId;
  // Without this reset createBannerAdmob would keep the existing view, and the new size, position
  // and unit would have no effect.
  mBannerView = nullptr;
  createBannerAdmob();
}

void AdmobManager::createMiddleAd(eng::AdFormat p_adsize, eng::AdPosition p_gravity,
                                  const std::string& p_strAdmobUnitId) {
  mMiddleSize = p_adsize;
  mMiddleGravity = p_gravity;
  mMiddleAdmobUnitId = p_strAdmobUnitId;
  mMiddleView = nullptr;
  createMiddleAdmob();
}

void AdmobManager::createFullAd(const std::string& p_strAdmobUnitId) {
  mFullAdmobUnitId = p_strAdmobUnitId;
  mFullView = nullptr;
  loadFullAdAdmob();
}

// Afterwards the three single view calls do nothing until their views are created again.
void AdmobManager::destroy() {
  mBannerView = nullptr;
  mMiddleView = nullptr;
  mFullView = nullptr;
}

eng::AdRequest AdmobManager::getAdRequest() const { return eng::AdRequest{TestDevices()}; }

void AdmobManager::bannerOnlyView(bool isVisible) {
  if (!mBannerView) return;
  if (isVisible) {
    mBannerView->Show();
  } else {
    mBannerView->Hide();
  }
}

void AdmobManager::middleOnlyView(bool isVisible) {
  if (!mMiddleView) return;
  if (!isVisible) {
    mMiddleView->Hide();
    return;
  }
  // Allows one extra load per view, on the first show while mbMiddleLoaded is false; the count
  // returns to 0 only when createMiddleAdmob makes a new view.
  if (!mbMiddleLoaded && mRequestCount == 0) {
    mRequestCount = 1;
    mMiddleView->Load(getAdRequest());
  }
  mMiddleView->Show();
}

void AdmobManager::fullOnlyView() {
  if (!mFullView) return;
  if (bInterAdReady) {
    mFullView->Show();
  } else {
    // Nothing is shown this time; the new interstitial is for a later call.
    loadFullAdAdmob();
  }
}

void AdmobManager::admobsView(bool bBanner, bool bMiddle, bool bFull) {
  middleOnlyView(bMiddle);
  if (bFull) fullOnlyView();
  bannerOnlyView(bBanner);
}

bool AdmobManager::showRewardAd() {
  // Cleared even when the show is then refused. IsLoaded decides whether the video can play, not
  // this flag.
  isRewardReady = false;
  if (!mRewardedVideoAd || !mRewardedVideoAd->IsLoaded()) return false;
  mRewardedVideoAd->Show();
  return true;
}

void AdmobManager::OnInterAdClosed() {
  bInterAdReady = false;
  loadFullAdAdmob();
}

void AdmobManager::OnInterAdFailedToLoad(const std::string& message) {
  // A failed load is not retried here. bInterAdReady is still false, so the next fullOnlyView asks
  // for a new interstitial.
  log(StringFormat::Format("OnInterAdFailedToLoad : {0}", message));
}

void AdmobManager::AdmobBannerLoadFailed() {
  mBannerView = nullptr;
  createBannerAdmob();
}

void AdmobManager::OnMiddleAdLoadFailed() {
  mMiddleView = nullptr;
  createMiddleAdmob();
}

void AdmobManager::onInterAdFailedToLoad() {
  mFullView = nullptr;
  loadFullAdAdmob();
}

// This class sets the flag but never clears it; OnRewardBasedVideoClosed reads it.
void AdmobManager::OnRewardBasedVideoRewarded() { DataManager::isAdRewarded = true; }

void AdmobManager::OnRewardBasedVideoClosed() {
  // The next video is requested before the ad front hears of the close. The check below relies on
  // the reward event coming before the close event.
  createRewardAd(mRewardAdmobUnitId);
  bRewardDone = false;
  if (!DataManager::isAdRewarded) ZRADs::Instance().m_AdCombine->Combine_Show_Close();
}

}  // namespace NX
