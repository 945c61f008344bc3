#pragma once
#include <string>

// One shop entry; needle packs are rows 11 upwards.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_shop {
  bool hasValue = false;
  int index = 0;                // entry number
  int type = 0;                 // entry kind
  std::string nName;            // label
  int nType_price = 0;          // currency of the price
  int nPrice_Cost = 0;          // price
  int nItem_Amounts = 0;        // amount bought
  int nItem_Bouns_Amounts = 0;  // bonus amount (spelled so)
};
