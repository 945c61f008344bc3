#pragma once
#include <optional>
#include <string>
#include <string_view>

// The broker's subject space of rooms and matchmaking. Each player may publish only on the
// subjects that end in its own user name (the broker's permissions say so), so the subject a
// message arrives on names its sender.
class RoomSubjects {
 public:
  static constexpr const char* kMatchmakerQueue = "matchmakers";
  static constexpr const char* kAllRequests = "match.request.*";
  static constexpr const char* kAllLeaves = "match.leave.*";
  static constexpr const char* kMatchmakerAlive = "matchmaker.alive";
  static constexpr const char* kMatchmakerForward = "matchmaker.forward";
  static constexpr const char* kMatchmakerRoom = "matchmaker.room";

  static std::string Request(const std::string& user) { return "match.request." + user; }
  static std::string Leave(const std::string& user) { return "match.leave." + user; }
  static std::string Notice(const std::string& user) { return "match.notice." + user; }
  static std::string From(const std::string& room, const std::string& user) { return "room." + room + ".from." + user; }
  static std::string AllFrom(const std::string& room) { return "room." + room + ".from.*"; }
  static std::string Left(const std::string& room) { return "room." + room + ".left"; }

  // The last token of `subject` when it starts with `prefix`, and is a valid name.
  static std::optional<std::string> LastToken(std::string_view subject, std::string_view prefix);
  // A user or room name the subjects can carry: 1 to 32 letters, digits, '-' or '_'.
  static bool IsName(std::string_view name);
};
