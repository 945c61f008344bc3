#pragma once
#include <string>

// One fishing ground.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_map {
  bool hasValue = false;
  int index = 0;     // map id
  std::string name;  // label
  int level = 0;     // recommended player level
  int reward = 0;    // coins of the map's fish-book reward
};
