#pragma once
#include <cstdint>
#include <string>

// What the item modes of the common popup show: the item card (capsules, special buffs, shop
// confirmations, aquarium purchases) and the secret-treasure reward panel. Cleared on every show.
struct PopupItemCard {
  bool shown = false;             // the item card
  std::string title;              // the item's name or the capsule's effect
  std::string image;              // sprite of the item
  bool countShown = false;        // the count row ("x 10")
  std::string count;
  bool priceShown = false;        // the price row
  std::string price;
  std::string priceIcon = "IC_coin";
  bool priceRed = false;          // the price is a shortfall
  bool okRed = false;             // OK only closes
  bool videoIconShown = false;    // the video mark on OK
  std::string videoIcon;
  bool grownShown = false;        // the aquarium's grown mark and experience icon

  bool secretShown = false;       // the secret-treasure reward panel
  std::string secretValue;        // the treasure's value
  std::string secretReward;       // value x multiple
  std::string secretVideoReward;  // twice that, after the video
  std::string secretIncrease;     // "x 3"
  std::string secretIcon;         // "IC_coin" or "IC_bcoin" on the three amounts; empty: as drawn
};
