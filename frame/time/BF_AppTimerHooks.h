#pragma once
#include <functional>

#include "model/eAdCoolDown.h"

namespace eng {
class GameObject;
}

namespace BaseFrame {

// The services the app object's pause and resume steps call besides the timers. The app wires
// each to its service; one left empty is skipped.
struct BF_AppTimerHooks {
  std::function<void()> saveAquarium;            // AquaSlotManager.OnDataSave
  std::function<void()> hideBandBannerIfShown;   // the ad front's band banner, when it shows
  std::function<void()> completePendingAd;       // a reported reward, or else an ad left open, is settled
  std::function<void(eng::GameObject* matchPage)> pauseMatch;  // MultiViewController.OnPause on that page
  std::function<void()> clearBannerFlags;        // the ad front's three banner flags, without the ad service
  std::function<void(eAdCoolDown kind)> refreshShopAdLabel;  // the shop's label of that kind
};

}  // namespace BaseFrame
