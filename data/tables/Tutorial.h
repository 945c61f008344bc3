#pragma once
#include <string>

// One guide line.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct Tutorial {
  bool hasValue = false;
  int index = 0;       // line number
  int type = 0;        // line kind
  int npc = 0;         // speaking character; non-zero is the second guide
  std::string korean;  // the line's Korean text
};
