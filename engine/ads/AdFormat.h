#pragma once

namespace eng {

// The kinds of ad the ad network serves.
enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded };

}  // namespace eng
