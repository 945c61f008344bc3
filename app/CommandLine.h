#pragma once
#include <optional>
#include <string>
#include <vector>

// The options the tarnwick executable understands.
struct CommandLine {
  bool headless = false;
  int frames = -1;  // -1: run until quit
  bool untilReady = false;  // headless: quit once the lobby is ready for a cast
  bool realTime = false;    // headless: frames keep pace with the wall clock, as in a window
  std::string dataDir;
  std::string screenshot;
  std::string lang;
  std::optional<unsigned> seed;
  bool offline = false;
  std::string country;  // the phone network's country to report, two letters; empty: the locale's
  std::string scene;       // debug start straight into this scene
  std::string reelPattern; // debug: frames the reel button is held pulled, "start+length,..."
  std::string deviceId;    // 32 lower-case hex digits; empty: the one kept in the data directory
  std::string playerId;    // this player's id in rooms; empty: the room service's own
  std::string playerName;  // the name the other players see; empty: the room service's own
  std::string room = "local";  // room service: "local" (simulated opponents) or "nats" (the broker)
  std::string roomCredentials; // with --room nats: the player's broker login file
  bool help = false;

  // Parses argv; on a bad option fills `error` and returns nullopt.
  static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};
