/*
 * One mutex guards the list; TakeAll swaps it out whole, so its caller runs events with the lock
 * released.
 */
#include "platform/rooms/RoomEventQueue.h"

void RoomEventQueue::Push(Event event) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

std::vector<RoomEventQueue::Event> RoomEventQueue::TakeAll() {
  std::vector<Event> taken;
  std::lock_guard lock(mutex_);
  taken.swap(events_);
  return taken;
}

void RoomEventQueue::Clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
}
