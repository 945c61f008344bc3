#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "multi/room/RoomFault.h"
#include "platform/rooms/RoomParticipant.h"

// How the in-process room and its three simulated opponents behave. Times are seconds on the
// game's unscaled clock; rates are chances from 0 to 1 per message.
struct InProcessRoomSettings {
  std::uint32_t seed = 1;
  RoomParticipant self{"local-self", ""};  // an empty name: the signed-in account's

  double loadDelay = 2.0;        // from the quick match to the room's connection
  double sceneLoadMin = 0.3;     // each opponent's own load of the match scene
  double sceneLoadMax = 1.2;
  double latencyMin = 0.03;      // one way, per message
  double latencyMax = 0.12;
  double lossRate = 0.02;
  double reorderRate = 0.05;     // a message held back by an extra latency
  double duplicateRate = 0.02;
  double emoticonReplyRate = 0.5;

  // Damage each opponent adds per 2-second report, drawn evenly; each opponent scales it by
  // its own strength, drawn once per room.
  int damageMin = 40;
  int damageMax = 120;
  double strengthMin = 0.6;
  double strengthMax = 1.4;

  // The fish an opponent in slot 0 announces, one drawn per room; empty: the tables' multiplayer fish.
  std::vector<std::uint16_t> fishIds;

  std::vector<RoomFault> faults;
  bool reachable = true;
};
