#pragma once
#include <string>

// No code reads this table.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_questReward {
  bool hasValue = false;
  int index = 0;                // entry number
  std::string icon_Name;        // icon of the reward
  int nReward_Min_Amounts = 0;  // smallest amount
  int nReward_Max_Amounts = 0;  // largest amount
};
