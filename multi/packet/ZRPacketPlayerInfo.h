#pragma once
#include <string>

#include "multi/packet/ZRPacketHead.h"

// Type 2: who plays in the sender's slot.
struct ZRPacketPlayerInfo : ZRPacketHead {
  std::string PlayerName;
  std::string ParticipantId;
  bool Onbuff1 = false;
  bool Onbuff2 = false;
  std::string Country;
  int Atk = 0;
  int Badge = 0;

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    ZRPacketHead::Fields(self, visit);
    visit("PlayerName", self.PlayerName);
    visit("ParticipantId", self.ParticipantId);
    visit("Onbuff1", self.Onbuff1);
    visit("Onbuff2", self.Onbuff2);
    visit("Country", self.Country);
    visit("Atk", self.Atk);
    visit("Badge", self.Badge);
  }

  // A debug hook run after the packet was applied; nothing to show in a release build.
  void ShowDebug() const {}
};
