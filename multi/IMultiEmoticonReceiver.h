#pragma once
#include "multi/packet/ZRPacketEmoticon.h"

// A screen that shows the emoticons other players send. The result page registers itself in the
// app container under this type while it is shown.
class IMultiEmoticonReceiver {
 public:
  virtual ~IMultiEmoticonReceiver() = default;
  virtual void SetMultiEmoticon(const ZRPacketEmoticon& packet) = 0;
};
