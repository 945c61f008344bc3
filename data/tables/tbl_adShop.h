#pragma once
#include <cstdint>
#include <string>

// One ad-shop reward; keys 1 to 7 are eAdShopIndex.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_adShop {
  bool hasValue = false;
  int index = 0;                          // entry number
  std::string name;                       // label
  int nItem_Type = 0;                     // kind of the reward
  int nItem_Index = 0;                    // item index of the reward
  int nItem_Amounts = 0;                  // amount granted per view
  std::uint32_t nAd_View_Max_Counts = 0;  // views from which the cool-down runs
  std::uint32_t nAd_View_Cooltime = 0;    // cool-down between views, seconds
};
