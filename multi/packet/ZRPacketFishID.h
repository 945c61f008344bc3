#pragma once
#include <cstdint>

#include "multi/packet/ZRPacketHead.h"

// Type 0: the match's fish, announced by slot 0.
struct ZRPacketFishID : ZRPacketHead {
  std::uint16_t FishID = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    ZRPacketHead::Fields(self, visit);
    visit("FishID", self.FishID);
  }
};
