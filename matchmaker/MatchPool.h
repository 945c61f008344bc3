#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The players waiting for a quick match and the rooms made from them. A room takes the four who
// have waited longest, in the order they came: that order is the room's, the same for all four.
class MatchPool {
 public:
  static constexpr std::size_t kRoomSize = 4;

  struct Player {
    std::string id;
    std::string name;
    double lastSeen = 0;
    std::uint64_t arrival = 0;
  };
  struct Room {
    std::string name;
    std::vector<Player> players;
    double madeAt = 0;
  };
  static constexpr double kRoomLifetime = 600;  // far past any match; then a room is forgotten

  // Adds a player or refreshes one already waiting; returns the room it completes, if any.
  std::optional<Room> Add(const std::string& id, const std::string& name, double now, const std::string& roomName);
  void Remove(const std::string& id);
  // Forgets players not heard of for `maxSilence` seconds (their game stopped asking) and rooms
  // older than their lifetime.
  void Expire(double now, double maxSilence);
  std::size_t Waiting() const { return waiting_.size(); }

  // Rooms made here or by another matchmaker, kept so that a player who drops out can be reported.
  void Record(Room room);
  // The rooms `id` plays in.
  std::vector<std::string> RoomsOf(const std::string& id) const;
  void Forget(const std::string& roomName) { rooms_.erase(roomName); }

 private:
  std::map<std::string, Player> waiting_;
  std::map<std::string, Room> rooms_;
  std::uint64_t arrivals_ = 0;
};
