#pragma once
#include <filesystem>
#include <optional>
#include <string>

// How one player (or the matchmaker) logs in to the broker. Kept in a file of its own, made by
// the start script; the password never reaches a log.
struct RoomCredentials {
  std::string url;       // nats://host:port
  std::string user;
  std::string password;

  // A JSON object with the text keys "url", "user" and "password". Empty, with `error` saying
  // why, for a file that is missing, unreadable or not of that form.
  static std::optional<RoomCredentials> Read(const std::filesystem::path& file, std::string& error);
  // Reads the object at `key` of a file holding several.
  static std::optional<RoomCredentials> Read(const std::filesystem::path& file, const std::string& key,
                                             std::string& error);
};
