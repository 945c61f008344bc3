#pragma once

// The kinds of packet a match sends; the value is the head's `PacketType`.
enum class ePacketType : int {
  FishID = 0,
  InGame = 1,
  PlayerInfo = 2,
  Emoticon = 3,
  Result = 4,
  RequestPlayerInfo = 5,
};
