#pragma once

// One timed feature; cell 0 is only checked, cell 2 is not read.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_time {
  bool hasValue = false;
  int type = 0;          // timed feature, an eTimeType value
  float fCool_Time = 0;  // cool-down, seconds
};
