#pragma once
#include <string>

#include "multi/packet/ZRPacketHead.h"

// Type 4: the sender's final values; with only the head set it is type 5, the request for
// everyone's player info.
struct ZRPacketResult : ZRPacketHead {
  int Badge = 0;
  std::string Country;
  int Damage = 0;
  int Atk = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    ZRPacketHead::Fields(self, visit);
    visit("Badge", self.Badge);
    visit("Country", self.Country);
    visit("Damage", self.Damage);
    visit("Atk", self.Atk);
  }
};
