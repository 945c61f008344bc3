#pragma once

// Fixed numbers of the platform layer.
struct ConstantData {
  static constexpr int TARGET_SDK_LEVEL = 30;
  static constexpr int REVIEW_LEVEL = 3;  // the level from which the review request may be asked
};
