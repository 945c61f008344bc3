#pragma once
#include "multi/IMultiEmoticonReceiver.h"
#include "multi/packet/ZRPacketFishID.h"
#include "multi/packet/ZRPacketInGame.h"
#include "multi/packet/ZRPacketPlayerInfo.h"
#include "multi/packet/ZRPacketResult.h"

// What the room service hands checked packets to: the match fight model, registered in the app
// container under this type. A packet reaches it only after its slot was checked against its sender.
class IMultiPacketReceiver : public IMultiEmoticonReceiver {
 public:
  virtual void SetMultiFishID(const ZRPacketFishID& packet) = 0;
  virtual void SetMultiInGame(const ZRPacketInGame& packet) = 0;
  virtual void SetMultiPlayerInfo(const ZRPacketPlayerInfo& packet) = 0;
  virtual void SetMultiResult(const ZRPacketResult& packet) = 0;
};
