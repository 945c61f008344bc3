#pragma once
#include <memory>
#include <string>

#include "CommandLine.h"

class IRoomService;

// The room service the command line names: the in-process room (seeded by --seed) or the
// broker's, logged in with the --room-credentials file. Empty, with `error`, when the file
// cannot be used or names another player than --player-id.
std::shared_ptr<IRoomService> MakeRoomService(const CommandLine& options, std::string& error);
