#pragma once
#include <string>

// No code reads this table; it ships for the reward design.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_5FishingReward {
  bool hasValue = false;
  int index = 0;               // entry number
  std::string Icon_Name;       // icon of the reward
  int nReward_Min_Amount = 0;  // smallest reward amount
  int nReward_Max_Amount = 0;  // largest reward amount
};
