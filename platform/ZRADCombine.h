#pragma once
#include <memory>

#include "platform/ADMOB_TYPE.h"
#include "platform/AD_TYPE.h"
#include "platform/ZRADCombineHooks.h"

class PlayerViewModel;

// The one entry through which every screen shows an ad, and the payer of rewarded videos. The
// screen raises one pending-reward flag of DataManager (or AuaVideoShow here) and asks for a
// video; once the ad network has reported the reward, the app's next resume grants the first
// raised flag's reward, stamps that kind's cool-down on the cheat-resistant clock and clears it.
class ZRADCombine {
 public:
  // Once, from the title's last step: starts the ads manager, takes the player model and hooks
  // the app object's pause and resume to the front.
  void Combine_Init();
  void Combine_Show(AD_TYPE _Type, ADMOB_TYPE _AdmobType, bool _Enable);
  void Combine_Reward_Complete();
  void Combine_Show_Close();
  void Combine_Show_Fail();
  // Forgets the pending video without settling it: no grant, no close handling.
  void Combine_Skip_Video();
  // The ad network's reward event; the ads manager raises the same flag itself.
  void HandleRewardBasedVideoRewarded();
  // Never reports a loaded video.
  bool Combine_LoadCheck() const { return false; }
  void Combine_BandShow(ADMOB_TYPE _Type, bool _Enable) { AdMob_Show(_Type, _Enable); }

  void AdMob_Show(ADMOB_TYPE _Type, bool _Enable);
  void AdMob_Band(bool _Enable);
  void AdMob_Midle(bool _Enable);
  void AdMob_Full() { ShowInterstitialAd(); }
  void ShowInterstitialAd();
  void ShowRewardBasedVideo();

  // The app object's steps around the ads: the band hidden on pause, and on resume the pending
  // video settled and the three banner flags dropped.
  void HideBandIfShown();
  void SettlePendingVideo();
  void ClearBannerFlags();

  bool m_isShowMiddleBanner = false;
  bool m_isShowFullBanner = false;  // from an interstitial request until the next reward or close
  bool m_isShowBandBanner = false;
  bool AuaVideoShow = false;  // the pending video unlocks an aquarium slot
  std::shared_ptr<PlayerViewModel> _playerVM;

  ZRADCombineHooks hooks;

 private:
  bool GrantShopKind();
  void GrantRandomMcoin();
  void GrantLevelUpCoins();
  void GrantAdBoat();
  void GrantAdTurtle();
  void GrantFreeCoin();
  bool DropPendingKind();
  void ReportVideoRequest() const;
};
