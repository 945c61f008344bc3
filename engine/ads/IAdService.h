#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdFormat.h"
#include "engine/ads/AdPosition.h"
#include "engine/ads/AdapterStatus.h"
#include "engine/ads/IAd.h"

namespace eng {

// The ad network. Main thread only; its callbacks arrive on the main thread.
class IAdService {
 public:
  using InitDone = std::function<void(const std::vector<AdapterStatus>&)>;

  virtual ~IAdService() = default;

  virtual void Initialize(InitDone done) = 0;
  // A new ad for the unit; `position` places banners and is ignored by full-screen ads.
  virtual std::unique_ptr<IAd> Create(AdFormat format, const std::string& unitId, AdPosition position) = 0;
};

}  // namespace eng
