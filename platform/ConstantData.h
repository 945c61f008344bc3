#pragma once
#include "data/define/DefineSettings.h"

#ifndef TARNWICK_AD_MIDDLE_UNIT_ID
#define TARNWICK_AD_MIDDLE_UNIT_ID "local-middle"
#endif

// Fixed numbers of the platform layer; the ad unit ids are settings of the deployment.
struct ConstantData {
  static constexpr int TARGET_SDK_LEVEL = 30;
  static constexpr int REVIEW_LEVEL = 3;  // the level from which the review request may be asked
  static constexpr const char* ADMOB_BANNER_UNIT_ID = TARNWICK_AD_BANNER_UNIT_ID;
  static constexpr const char* ADMOB_MIDDLE_UNIT_ID = TARNWICK_AD_MIDDLE_UNIT_ID;
  static constexpr const char* ADMOB_INTER_UNIT_ID = TARNWICK_AD_INTERSTITIAL_UNIT_ID;
  static constexpr const char* ADMOB_REWARD_UNIT_ID = TARNWICK_AD_REWARDED_UNIT_ID;
};
