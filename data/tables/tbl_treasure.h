#pragma once
#include <string>
#include <vector>

// No code reads this table.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_treasure {
  bool hasValue = false;
  int index = 0;                               // treasure set number
  std::string nName;                           // label
  int nStart_Index = 0;                        // first item of the set
  int nEnd_Index = 0;                          // last item of the set
  int nMax_Collect_Counts = 0;                 // most pieces that count
  std::vector<int> nAdd_Treasure_Cost;         // cost of each added piece
  std::vector<int> fBuff_Option_Apply_Counts;  // piece counts at which a buff applies
  std::vector<int> nBuff_Option_Type;          // buff kinds
  std::vector<int> fBuff_Option_Apply_Value;   // buff values
};
