#pragma once
#include <string>

// One aquarium tank; tank n uses row n + 1.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_aquarium {
  bool hasValue = false;
  int index = 0;                    // tank row id
  std::string name;                 // label
  int nPrice_Cost = 0;              // price
  int fGrowth_Time = 0;             // growth time, seconds
  int fFeed_time = 0;               // growth bought by one feeding, seconds
  int fFeed_Cooltime = 0;           // seconds between free feedings
  int fTouch_Count_Min = 0;         // fewest touches
  int fTouch_Count_Max = 0;         // most touches (exclusive)
  float fGrowth_Complete_Coin = 0;  // coin multiplier when fully grown
  float fFeed_Plus_Coin = 0;        // coin multiplier per feeding
  int wData_Atk = 0;                // attack bonus
  int wData_RealSpeed = 0;          // reel-speed bonus
  int wData_StkDmg = 0;             // striking-damage bonus
  int wData_Line = 0;               // line bonus
  int nAdd_Slot_Price_Cost = 0;     // coins for two extra slots
};
