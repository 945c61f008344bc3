#pragma once
#include <string>

// One item: rods, reels, lures, lines, boats, treasures (type 21) and other goods.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_item {
  bool hasValue = false;
  int index = 0;                    // item id
  std::string name;                 // label
  int type = 0;                     // item kind; 21 is a treasure
  int nPrice_Cost = 0;              // price
  int wLevel = 0;                   // item level
  int wAmount = 0;                  // amount
  int wData1 = 0;                   // rod damage
  float wData2 = 0;                 // reel speed
  float wData3 = 0;                 // lure striking damage
  int wData4 = 0;                   // line length
  int wData5 = 0;                   // boat fish block
  std::string szItemTexturePath;    // texture resource
  std::string szItemIconPath;       // icon sprite; "null" keeps the item out of the shop list
  int fIncrease_Striking_Time = 0;  // striking-time increase
  int fIncrease_XP = 0;             // experience increase
  int fIncrease_Coin = 0;           // coin increase
};
