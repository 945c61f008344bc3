#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Ref.h"
#include "engine/games/GamesPage.h"
#include "engine/games/GamesServicePump.h"
#include "platform/rooms/IRoomService.h"
#include "platform/rooms/RoomEventQueue.h"

// What both room services share: one room at a time, each room's listener held until its
// OnLeftRoom, events queued and handed over once a frame, and the waiting room page.
class RoomServiceBase : public IRoomService, public std::enable_shared_from_this<RoomServiceBase> {
 public:
  static constexpr int kRoomSize = 4;

  void Pump() final;
  void ShowWaitingRoomUI() override;

  bool InRoom() const { return room_ != 0; }
  // The waiting room now drawn, if any.
  eng::GamesPage* waitingPage() const { return waitingPage_.get(); }

 protected:
  // Called at the start of every Pump, on the main thread, before events are handed over.
  virtual void Advance() {}
  virtual void OnWaitingRoomLeave() { LeaveRoom(); }
  // How many players the room holds so far, for the waiting room.
  virtual int PlayersSoFar() const { return static_cast<int>(GetConnectedParticipants().size()); }

  // Opens a room for `listener`, leaving the current one first; returns the new room's number.
  std::uint64_t OpenRoom(std::shared_ptr<IRoomListener> listener);
  // Closes the current room: its pending events are dropped and OnLeftRoom is queued.
  void CloseRoom();
  std::uint64_t room() const { return room_; }
  // The name told on the command line, else the signed-in account's, else "Player": what the
  // games service shows the other players.
  static std::string PlayerName(const std::string& told);
  // Any thread: an event of `room`, dropped if that room is left before the next Pump.
  void Post(std::uint64_t room, std::function<void(IRoomListener&)> call);
  void RefreshWaitingPage();
  void CloseWaitingPage();

 private:
  void EnsurePump();
  void OpenWaitingPage();

  RoomEventQueue events_;
  std::atomic<std::uint64_t> room_ = 0;
  std::uint64_t lastRoom_ = 0;
  std::map<std::uint64_t, std::shared_ptr<IRoomListener>> listeners_;
  std::set<std::uint64_t> leaving_;
  eng::Ref<eng::GamesServicePump> pump_;
  eng::Ref<eng::GamesPage> waitingPage_;
};
