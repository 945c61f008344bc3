#pragma once

// One scripted misbehaviour of the in-process room, for tests and for trying the game's answers.
struct RoomFault {
  enum class Kind {
    ForgedSlot,        // at `at`, opponent `opponent` sends damage speaking for another slot
    MalformedPayload,  // at `at`, opponent `opponent` sends bytes that are not a packet
    UnknownType,       // at `at`, opponent `opponent` sends a packet of type 9
    Disconnect,        // at `at`, opponent `opponent` drops out of the room
    NoOwnParticipant,  // the connected list leaves this device out
    ConnectionFailure, // the room never connects
  };

  Kind kind = Kind::ForgedSlot;
  double at = 0;     // seconds after the room connected
  int opponent = 0;  // 0 to 2
};
