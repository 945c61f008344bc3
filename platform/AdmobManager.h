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

  void initAdmob();
  void bannerOnlyView(bool isVisible);
  void middleOnlyView(bool isVisible);
  void fullOnlyView();
  // False when no rewarded video is loaded.
  bool showRewardAd();

  void OnIDFAComplete();
  void createBannerAdmob();
  void createMiddleAdmob();
  void loadFullAdAdmob();
  void createRewardAd(const std::string& p_strAdmobUnitId);
  eng::AdRequest getAdRequest() const;

  std::unique_ptr<eng::IAd> mBannerView;  // none until the start-up made it
  eng::AdPosition mBannerGravity = eng::AdPosition::Bottom;
  std::string mBannerAdmobUnitId;

  int mRequestCount = 0;  // 1 once the middle view was asked to load
  bool mbMiddleLoaded = false;
  std::unique_ptr<eng::IAd> mMiddleView;  // nothing creates it
  eng::AdPosition mMiddleGravity = eng::AdPosition::Center;
  std::string mMiddleAdmobUnitId;

  bool bInterAdReady = false;  // loaded and not yet shown
  std::unique_ptr<eng::IAd> mFullView;
  std::string mFullAdmobUnitId;

  bool bRewardDone = false;
  std::unique_ptr<eng::IAd> mRewardedVideoAd;
  std::string mRewardAdmobUnitId;
  bool isRewardReady = false;  // the last load finished and no show was asked since

 private:
  void OnInterAdClosed();
  void OnInterAdLoaded() { bInterAdReady = true; }
  void OnInterAdFailedToLoad(const std::string& message);
  void OnRewardBasedVideoLoaded() { isRewardReady = true; }
  void OnRewardBasedVideoRewarded();
  void OnRewardBasedVideoClosed();
  static void log(std::string_view message);

  static inline std::shared_ptr<eng::IAdService> service_;
};

}  // namespace NX
