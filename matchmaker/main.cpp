#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "engine/services/DataDirectory.h"
#include "matchmaker/Matchmaker.h"

namespace {

volatile std::sig_atomic_t stopping = 0;
void Stop(int) { stopping = 1; }

}  // namespace

// tarnwick-matchmaker --credentials FILE: FILE holds the objects "game" and "system", each with
// "url", "user" and "password". Runs until SIGINT or SIGTERM.
int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--credentials") {
    std::cerr << "Usage: tarnwick-matchmaker --credentials FILE\n";
    return 2;
  }
  // Its log lines go next to the logins the start script made, not into a player's data.
  eng::DataDirectory::Set(std::filesystem::absolute(argv[2]).parent_path());
  std::string error;
  const auto game = RoomCredentials::Read(argv[2], "game", error);
  const auto system = game ? RoomCredentials::Read(argv[2], "system", error) : std::nullopt;
  if (!game || !system) {
    std::cerr << "tarnwick-matchmaker: " << error << "\n";
    return 1;
  }
  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  Matchmaker matchmaker(*game, *system);
  if (!matchmaker.Start()) return 1;
  while (!stopping) {
    matchmaker.Tick(std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return 0;
}
