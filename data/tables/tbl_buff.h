#pragma once
#include <string>

// No code reads this table. Note the column order: type before name.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_buff {
  bool hasValue = false;
  int index = 0;                 // entry number
  int type = 0;                  // buff kind
  std::string name;              // label
  int nBuff_Option_Type = 0;     // option kind
  float fBuff_Option_Value = 0;  // option value
  float fDuration = 0;           // duration, seconds
  float fCool_Time = 0;          // cool-down, seconds
};
