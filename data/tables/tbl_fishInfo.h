#pragma once
#include <cstdint>
#include <string>

// One fish species; ids below 1000 are single-player fish, above 1000 multiplayer fish.
// An absent text or array is empty; a missing key reads as the all-zero row (hasValue false).
struct tbl_fishInfo {
  bool hasValue = false;
  std::uint16_t fishID = 0;       // fish id
  int level = 0;                  // fish level
  std::string name;               // label
  int nMap_ID = 0;                // map the fish lives in
  int nRarity = 0;                // rarity 1 to 5; 4 marks the challenge fish
  std::string szResourcePath;     // model and texture name; "2s9" in it marks a wild fish
  std::string szResourcePathOld;  // earlier resource name, unread
  int nHp = 0;                    // hit points
  int flength = 0;                // length, hundredths of a centimetre
  int wReward_Exp = 0;            // experience reward
  int wReward_Coin = 0;           // coin reward
  int wStrength = 0;              // strength
  int wDexterity = 0;             // dexterity
  int wDP = 0;                    // defence
  int fBook_Position_X = 0;       // fish-book picture x
  int fBook_Position_Y = 0;       // fish-book picture y
  int fBook_Scale = 0;            // fish-book picture scale
  int fBook_Pop_Position_X = 0;   // fish-book popup picture x
  int fBook_Pop_Position_Y = 0;   // fish-book popup picture y
  int fBook_Pop_Scale = 0;        // fish-book popup picture scale
  int nType_Fish_Animation = 0;   // swim animation kind; 2 is the whale swim
};
