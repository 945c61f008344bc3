#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/rooms/RoomParticipant.h"

// What a room tells the game. Every call comes on the main thread from the room service's
// `Pump`, once a frame, never from inside the game's own call into the service.
class IRoomListener {
 public:
  virtual ~IRoomListener() = default;

  // percent: 0 to 100, how far the room is from holding all its players.
  virtual void OnRoomSetupProgress(float percent) = 0;
  // The room holds all its players (true) or could not be made (false).
  virtual void OnRoomConnected(bool success) = 0;
  // This device is out of the room; the last call for this room.
  virtual void OnLeftRoom() = 0;
  virtual void OnParticipantLeft(const RoomParticipant& participant) = 0;
  virtual void OnPeersConnected(const std::vector<std::string>& participantIds) = 0;
  virtual void OnPeersDisconnected(const std::vector<std::string>& participantIds) = 0;
  // senderId is the room's own record of who sent the bytes, never a claim inside them.
  virtual void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                         const std::vector<std::uint8_t>& data) = 0;
};
