/*
 * Reports one ready adapter before Initialize returns, and builds ads that share this service's
 * options object, so the unit id plays no part.
 */
#include "engine/ads/LocalAdService.h"

#include "engine/ads/LocalAd.h"

namespace eng {

void LocalAdService::Initialize(InitDone done) {
  if (done) done({AdapterStatus{"LocalAdNetwork", "Test ads drawn over the game", 0, "Ready"}});
}

std::unique_ptr<IAd> LocalAdService::Create(AdFormat format, const std::string&, AdPosition position) {
  return std::make_unique<LocalAd>(format, position, options_);
}

}  // namespace eng
