#pragma once
#include <string>

// One quest of the quest chain.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_quest {
  bool hasValue = false;
  int index = 0;              // quest id
  std::string name;           // label
  int type = 0;               // quest kind
  int rairity = 0;            // fish filter of kind 0 (spelled so)
  int nRequired_Counts = 0;   // count needed
  int nOpen_Quest_Index = 0;  // quest that follows
  int nReward_Type = 0;       // reward kind 0 to 6
  int nReward_Amount_1 = 0;   // reward amount
  int nReward_Amount_2 = 0;   // second amount, unread
};
