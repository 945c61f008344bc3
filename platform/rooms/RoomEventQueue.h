#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class IRoomListener;

// Room events on their way to the main thread. Any thread may push; the main thread takes the
// whole queue once a frame, so an event pushed while the game handles one waits for the next frame.
class RoomEventQueue {
 public:
  struct Event {
    std::uint64_t room = 0;  // the room it belongs to; events of a room already left are dropped
    std::function<void(IRoomListener&)> call;
    bool last = false;  // the room's OnLeftRoom: nothing of the room follows it
  };

  void Push(Event event);
  std::vector<Event> TakeAll();
  void Clear();

 private:
  std::mutex mutex_;
  std::vector<Event> events_;
};
