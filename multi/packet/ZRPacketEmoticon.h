#pragma once
#include "multi/packet/ZRPacketHead.h"

// Type 3: an emoticon the sender tapped.
struct ZRPacketEmoticon : ZRPacketHead {
  int EmoticonType = 0;  // an eEmoticonType value

  template <class Self, class Visit>
  static void Fields(Self& self, Visit&& visit) {
    ZRPacketHead::Fields(self, visit);
    visit("EmoticonType", self.EmoticonType);
  }
};
