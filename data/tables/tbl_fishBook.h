#pragma once
#include <cstdint>

// One fish-book entry; the fish id is stored but the key is the line number.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_fishBook {
  bool hasValue = false;
  std::uint16_t fishID = 0;  // fish of the entry
  int nMap_ID = 0;           // map of the entry
  int wData1 = 0;            // entry value
  int nReward_Type = 0;      // reward kind
  int nReward_Value_1 = 0;   // reward of stage 0
  int nReward_Value_2 = 0;   // reward of stage 1
  int nReward_Value_3 = 0;   // reward of stage 2
};
