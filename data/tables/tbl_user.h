#pragma once

// One player level.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_user {
  bool hasValue = false;
  int level = 0;                  // player level
  int exp = 0;                    // experience span of this level
  int exp_total = 0;              // total experience at which this level is complete
  int attack = 0;                 // attack at this level
  int strength = 0;               // strength at this level
  int nReward_Money_Amounts = 0;  // coins for reaching this level
  int nMax_Niddle_Amount = 0;     // needle cap at this level (spelled so)
};
