#pragma once
#include <cstdint>

#include "data/bundle/DateTime.h"
#include "data/tables/tbl_aquarium.h"

class AquaSlotManager;

// Feeding the selected tank: one feeding's arithmetic, the free feeding that comes back after
// its cool-down, the paid one from the feed stock, and the rewarded video that earns feed. Each
// takes the page's copy of the tank's row; each that changes the model saves it.
class AquaFeeding {
 public:
  // What the feed button leads to on the selected tank.
  enum class Offer {
    NothingToFeed,  // every fish fully grown, or none: notice "Popup_28"
    Free,           // the free feeding is ready
    FromStock,      // one unit of feed, after the player confirms
    NoFeed,         // cooling down and no feed in stock: notice "Popup_26"
  };
  static Offer OfferFor(AquaSlotManager& aquarium, const DateTime& now, const tbl_aquarium& row);

  // One feeding of every fish of the selected tank; saves nothing.
  static void FishFeed(AquaSlotManager& aquarium, const tbl_aquarium& row);
  // The free feeding, when it is ready: feeds, starts the cool-down from now, saves.
  static bool FeedFree(AquaSlotManager& aquarium, const DateTime& now, const tbl_aquarium& row);
  // The paid feeding, when there is stock and something to feed: takes one unit, feeds, saves.
  static bool FeedFromStock(AquaSlotManager& aquarium, const tbl_aquarium& row);
  // Raises the feed reward's flag and asks the ad front for a rewarded video. Its reward comes
  // back through AquaSlotManager::AddFishFood. False, with the flag lowered, when no ad front
  // has installed AquaSlotManager::showFeedVideo.
  static bool RequestFeedVideo(AquaSlotManager& aquarium);

 private:
  static bool AllFullyGrown(const AquaSlotManager& aquarium);
};
