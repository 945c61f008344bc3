#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/IAd.h"
#include "engine/ads/IAdService.h"
#include "frame/util/ComponentSingleton.h"

namespace NX {

// The game's thin layer over the ad network: keeps one bottom banner, one interstitial and one
// rewarded video loaded, shows them when the ad front asks and reloads them after use, and turns
// the rewarded video's events into the ad front's state. Only the ad front calls it.
class AdmobManager : public BaseFrame::ComponentSingleton<AdmobManager> {
 public:
  // The ad network every later call uses; by default the local one of the desktop, answering as
  // the setting TARNWICK_AD_FILL says.
  static void UseService(std::shared_ptr<eng::IAdService> service);
  static eng::IAdService& Service();

  // Switches the engine's log on, then starts the network.
  void initAdmob();
  void bannerOnlyView(bool isVisible);
  void middleOnlyView(bool isVisible);
  void fullOnlyView();
  // False when no rewarded video is loaded.
  bool showRewardAd();
  // The three at once, by the single calls' rules, in the order middle, interstitial, banner; a
  // false bFull leaves the interstitial alone.
  void admobsView(bool bBanner, bool bMiddle, bool bFull);

  // The advertising-id prompt and its answer. This platform has no prompt, so both go straight
  // to the start-up.
  void requestIDFA();
  void callbackIDFA(const std::string& data);
  void OnIDFAComplete();
  void createBannerAdmob();
  void createMiddleAdmob();
  void loadFullAdAdmob();
  void createFullAdmob();
  void createRewardAd(const std::string& p_strAdmobUnitId);
  void loadRewardedVideoAd();
  // A view for new settings: the old one goes first.
  void createBannerAd(eng::AdFormat p_adsize, eng::AdPosition p_gravity, const std::string& p_strAdmobUnitId);
  void createMiddleAd(eng::AdFormat p_adsize, eng::AdPosition p_gravity, const std::string& p_strAdmobUnitId);
  void createFullAd(const std::string& p_strAdmobUnitId);
  // Takes the banner, middle and interstitial views off; the rewarded video stays.
  void destroy();
  eng::AdRequest getAdRequest() const;

  // Recovery handlers for banner, middle and interstitial load events; the start-up wires none
  // of them.
  void AdmobBannerLoadFailed();
  void OnMiddleAdLoadFailed();
  void OnMiddleAdLoaded() { mbMiddleLoaded = true; }
  void onInterAdFailedToLoad();

  // Nothing to do: a full-screen ad pauses the app itself and the front hides the band.
  void OnApplicationPause(bool /*paused*/) override {}

  std::unique_ptr<eng::IAd> mBannerView;  // none until the start-up made it
  eng::AdFormat mBannerSize = eng::AdFormat::Banner;  // the banner kinds are the network's sizes
  eng::AdPosition mBannerGravity = eng::AdPosition::Bottom;
  std::string mBannerAdmobUnitId;

  int mRequestCount = 0;  // 1 once the middle view was asked to load
  bool mbMiddleLoaded = false;
  std::unique_ptr<eng::IAd> mMiddleView;  // the start-up makes none
  eng::AdFormat mMiddleSize = eng::AdFormat::MediumRectangle;
  eng::AdPosition mMiddleGravity = eng::AdPosition::Center;
  std::string mMiddleAdmobUnitId;  // no unit is configured for it

  bool bInterAdReady = false;  // loaded and not yet shown
  std::unique_ptr<eng::IAd> mFullView;
  std::string mFullAdmobUnitId;

  bool bRewardDone = false;
  std::unique_ptr<eng::IAd> mRewardedVideoAd;
  std::string mRewardAdmobUnitId;
  bool isRewardReady = false;  // the last load finished and no show was asked since

 private:
  void OnInterAdOpening() {}
  void OnInterAdClosed();
  void OnInterAdLoaded() { bInterAdReady = true; }
  void OnInterAdFailedToLoad(const std::string& message);
  void OnRewardBasedVideoLoaded() { isRewardReady = true; }
  void OnRewardBasedVideoOpening() {}
  void OnRewardBasedVideoRewarded();
  void OnRewardBasedVideoClosed();
  static void log(std::string_view message);

  static inline std::shared_ptr<eng::IAdService> service_;
};

}  // namespace NX
