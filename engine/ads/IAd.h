#pragma once
#include "engine/ads/AdEvents.h"
#include "engine/ads/AdRequest.h"

namespace eng {

// One ad of the ad network: a banner view, an interstitial or a rewarded video. Events go to
// `events`, set before Load. Destroying the object takes its view off the screen.
class IAd {
 public:
  virtual ~IAd() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Banners: visible (once loaded). Full-screen ads: shown when loaded, else nothing.
  virtual void Show() = 0;
  virtual void Hide() = 0;

  AdEvents events;
};

}  // namespace eng
