#pragma once
#include "multi/packet/ZRPacketHead.h"

// Type 1: the sender's total damage so far.
struct ZRPacketInGame : ZRPacketHead {
  int Damage = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    ZRPacketHead::Fields(self, visit);
    visit("Damage", self.Damage);
  }
};
