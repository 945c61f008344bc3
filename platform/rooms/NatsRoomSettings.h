#pragma once
#include <string>

#include "platform/rooms/RoomCredentials.h"

// The networked room service: whom to log in as, and how long (in real seconds) to wait for what.
struct NatsRoomSettings {
  RoomCredentials credentials;
  std::string playerName;  // empty: the signed-in account's name
  double requestInterval = 2.0;     // the search is repeated this often; a matchmaker forgets a silent player
  double matchmakerTimeout = 6.0;   // no word from any matchmaker for this long ends the search
};
