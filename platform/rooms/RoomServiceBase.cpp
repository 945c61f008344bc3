/*
 * Runs one room at a time and carries its events to the listener on the game's frame. OpenRoom
 * gives a room its number, Post queues events under it, and Pump delivers them in order after
 * Advance. CloseRoom marks the room as leaving, which silences it except for its OnLeftRoom; a
 * listener is therefore held until that last event, even when a new room is already open.
 */
#include "platform/rooms/RoomServiceBase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/games/GamesService.h"

void RoomServiceBase::Pump() {
  Advance();
  for (RoomEventQueue::Event& event : events_.TakeAll()) {
    const auto found = listeners_.find(event.room);
    if (found == listeners_.end()) continue;
    // A listener may cause CloseRoom inside this loop. The rest of the batch for that room is then
    // skipped, and its OnLeftRoom waits in the queue for the next Pump.
    if (leaving_.count(event.room) && !event.last) continue;
    // The listener may leave or open a room while it handles the event.
    const std::shared_ptr<IRoomListener> listener = found->second;
    if (event.last) {
      listeners_.erase(found);
      leaving_.erase(event.room);
    }
    event.call(*listener);
  }
  if (waitingPage_ && !InRoom()) CloseWaitingPage();
}

std::uint64_t RoomServiceBase::OpenRoom(std::shared_ptr<IRoomListener> listener) {
  if (InRoom()) CloseRoom();
  EnsurePump();
  // Numbers start at 1, since 0 means no room.
  room_ = ++lastRoom_;
  listeners_[room_] = std::move(listener);
  return room_;
}

void RoomServiceBase::CloseRoom() {
  // The exchange makes a second close find 0 and stop, so OnLeftRoom is queued once per room.
  const std::uint64_t left = room_.exchange(0);
  if (left == 0) return;
  leaving_.insert(left);
  events_.Push({left, [](IRoomListener& listener) { listener.OnLeftRoom(); }, true});
  CloseWaitingPage();
}

void RoomServiceBase::Post(std::uint64_t room, std::function<void(IRoomListener&)> call) {
  events_.Push({room, std::move(call), false});
}

void RoomServiceBase::EnsurePump() {
  if (pump_) return;
  eng::GameObject* carrier = eng::GameObject::Create("RoomService");
  eng::DontDestroyOnLoad(carrier);
  pump_ = carrier->AddComponent<eng::GamesServicePump>();
  // A weak pointer, so the pump's carrier, which survives scene changes, does not keep the service
  // alive.
  pump_->onFrame = [weak = weak_from_this()] {
    if (auto service = weak.lock()) service->Pump();
  };
}

void RoomServiceBase::ShowWaitingRoomUI() {
  if (InRoom() && !waitingPage_) OpenWaitingPage();
}

// Rebuilt whenever the room's players change; it stays over the game, which runs on.
void RoomServiceBase::RefreshWaitingPage() {
  if (!waitingPage_) return;
  CloseWaitingPage();
  if (InRoom()) OpenWaitingPage();
}

void RoomServiceBase::OpenWaitingPage() {
  eng::GamesPage* page = eng::GamesPage::Open("Waiting room");
  const std::vector<RoomParticipant> players = GetConnectedParticipants();
  page->AddLine(std::to_string(PlayersSoFar()) + " of " + std::to_string(kRoomSize) + " players");
  for (const RoomParticipant& player : players) page->AddLine(player.DisplayName);
  page->AddButton("Leave", [weak = weak_from_this()] {
    if (auto service = weak.lock()) service->OnWaitingRoomLeave();
  });
  waitingPage_ = page;
}

void RoomServiceBase::CloseWaitingPage() {
  if (waitingPage_) waitingPage_->Close();
  waitingPage_ = nullptr;
}

std::string RoomServiceBase::PlayerName(const std::string& told) {
  if (!told.empty()) return told;
  if (const auto account = eng::GamesService::Get().CurrentUser(); account && !account->displayName.empty())
    return account->displayName;
  return "Player";
}
