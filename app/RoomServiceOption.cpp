/*
 * Chooses the room service from the parsed options and carries the player's id and name into its
 * settings. Names and ids that were not given leave the settings' defaults standing.
 */
#include "RoomServiceOption.h"

#include <random>

#include "multi/room/InProcessRoomService.h"
#include "platform/rooms/NatsRoomService.h"

std::shared_ptr<IRoomService> MakeRoomService(const CommandLine& options, std::string& error) {
  if (options.room == "nats") {
    std::optional<RoomCredentials> credentials = RoomCredentials::Read(options.roomCredentials, error);
    if (!credentials) return nullptr;
    // For the broker the id comes from the credentials; --player-id can only confirm it. This
    // comparison has to precede the move below, which empties them.
    if (!options.playerId.empty() && options.playerId != credentials->user) {
      error = "--player-id " + options.playerId + " is not the player of " + options.roomCredentials;
      return nullptr;
    }
    NatsRoomSettings settings;
    settings.credentials = std::move(*credentials);
    if (!options.playerName.empty()) settings.playerName = options.playerName;
    return std::make_shared<NatsRoomService>(std::move(settings));
  }
  InProcessRoomSettings settings;
  // Without --seed, each run's room gets a fresh random seed.
  settings.seed = options.seed.value_or(std::random_device{}());
  if (!options.playerId.empty()) settings.self.ParticipantId = options.playerId;
  if (!options.playerName.empty()) settings.self.DisplayName = options.playerName;
  return std::make_shared<InProcessRoomService>(std::move(settings));
}
