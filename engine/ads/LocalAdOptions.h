#pragma once
#include "engine/ads/AdFill.h"

namespace eng {

// How the local ad network behaves. Times are real seconds.
struct LocalAdOptions {
  AdFill fill = AdFill::Fill;
  float loadSeconds = 0.5f;      // from a load request to its answer
  float rewardedSeconds = 5.0f;  // a rewarded video's length; its reward comes at the end
};

}  // namespace eng
