#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/rooms/IRoomListener.h"
#include "platform/rooms/RoomParticipant.h"

// The games service's real-time rooms. One room at a time; its listener is held until the room's
// `OnLeftRoom` has been delivered. Main thread only.
class IRoomService {
 public:
  virtual ~IRoomService() = default;

  // Delivers the events queued since the last frame, in order. The frame loop calls it once a frame.
  virtual void Pump() = 0;

  // A room of 1 + opponents players with anyone waiting for the same variant.
  virtual void CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                               std::shared_ptr<IRoomListener> listener) = 0;
  virtual void CreateWithInvitationScreen(int minOpponents, int maxOpponents, int variant,
                                          std::shared_ptr<IRoomListener> listener) = 0;
  virtual void AcceptFromInbox(std::shared_ptr<IRoomListener> listener) = 0;
  virtual void AcceptInvitation(const std::string& invitationId, std::shared_ptr<IRoomListener> listener) = 0;
  // The service's waiting room, drawn over the game while the room fills; the game keeps running.
  virtual void ShowWaitingRoomUI() = 0;
  // Leaves the current room, if any; OnLeftRoom follows on a later frame.
  virtual void LeaveRoom() = 0;

  virtual std::optional<RoomParticipant> GetSelf() const = 0;
  virtual std::optional<RoomParticipant> GetParticipant(const std::string& participantId) const = 0;
  // The connected participants, self included, in the same order on every device of the room.
  virtual std::vector<RoomParticipant> GetConnectedParticipants() const = 0;

  // To every other participant; unreliable: may be lost, reordered or duplicated.
  virtual void SendMessageToAll(bool reliable, std::span<const std::uint8_t> data) = 0;

  // The service itself can be reached (for the in-process room: always, unless told otherwise).
  virtual bool IsReachable() const = 0;
};
