#pragma once
#include <string>
#include <vector>

// No code reads this table.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_package {
  bool hasValue = false;
  int index = 0;                              // package number
  int type = 0;                               // package kind
  std::string nName;                          // label
  int nPrice_Cash = 0;                        // price
  std::vector<int> nItem_Type;                // kind of each content item
  std::vector<int> nItem_List;                // index of each content item
  std::vector<int> nItem_Counts;              // count of each content item
  int nMax_Buy_Counts = 0;                    // purchase limit
  int nMax_Buy_Counts_Reset_Time_Length = 0;  // seconds after which the limit resets
};
