#pragma once

// First in every packet: what it is and the slot it speaks for.
struct ZRPacketHead {
  int PacketType = 0;       // an ePacketType value
  int PlayerSlotIndex = 0;  // the sender's own slot in everything the game sends

  // The head's keys in wire order; every record visits them first.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    visit("PacketType", self.PacketType);
    visit("PlayerSlotIndex", self.PlayerSlotIndex);
  }
};
