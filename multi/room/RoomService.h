#pragma once
#include <memory>

#include "platform/rooms/IRoomService.h"

// Where the game finds the real-time room service. The app installs the one its command line
// names; until then the in-process room with simulated opponents serves.
class RoomService {
 public:
  static IRoomService& Get();
  static void Set(std::shared_ptr<IRoomService> service);
  // Back to none installed (between tests).
  static void Reset();

 private:
  static std::shared_ptr<IRoomService> service_;
};
