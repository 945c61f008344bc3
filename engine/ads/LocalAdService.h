#pragma once
#include <memory>

#include "engine/ads/IAdService.h"
#include "engine/ads/LocalAdOptions.h"

namespace eng {

// The desktop's ad network: test ads drawn over the game (see LocalAdView), answering with an
// ad, no fill or a network failure as `options` says. It stores nothing.
class LocalAdService final : public IAdService {
 public:
  explicit LocalAdService(LocalAdOptions options = {}) : options_(std::make_shared<LocalAdOptions>(options)) {}

  void Initialize(InitDone done) override;
  std::unique_ptr<IAd> Create(AdFormat format, const std::string& unitId, AdPosition position) override;

  // Changes apply from the next load.
  LocalAdOptions& options() { return *options_; }

 private:
  std::shared_ptr<LocalAdOptions> options_;
};

}  // namespace eng
