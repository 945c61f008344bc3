#pragma once
#include <memory>

#include "engine/ads/IAd.h"
#include "engine/ads/LocalAdView.h"
#include "engine/core/Ref.h"

namespace eng {

// An ad of the local ad network; its view is a scene object that goes with it.
class LocalAd final : public IAd {
 public:
  LocalAd(AdFormat format, AdPosition position, std::shared_ptr<const LocalAdOptions> options);
  ~LocalAd() override;

  void Load(const AdRequest& request) override;
  bool IsLoaded() const override;
  void Show() override;
  void Hide() override;

 private:
  Ref<LocalAdView> view_;
};

}  // namespace eng
