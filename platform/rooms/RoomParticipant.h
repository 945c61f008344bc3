#pragma once
#include <string>

// One player of a real-time room, as the room service reports it.
struct RoomParticipant {
  std::string ParticipantId;
  std::string DisplayName;

  bool operator==(const RoomParticipant&) const = default;
};
