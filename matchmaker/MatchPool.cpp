/*
 * Collects waiting players until four of them can be taken as a room, and keeps each room on
 * record so that RoomsOf can find it by player until Expire or Forget drops it.
 */
#include "matchmaker/MatchPool.h"

#include <algorithm>

std::optional<MatchPool::Room> MatchPool::Add(const std::string& id, const std::string& name, double now,
                                              const std::string& roomName) {
  // A repeated request leaves the old entry's arrival number alone, so asking again costs no place
  // in the order.
  auto [entry, fresh] = waiting_.try_emplace(id, Player{id, name, now, arrivals_});
  if (fresh) ++arrivals_;
  entry->second.lastSeen = now;
  entry->second.name = name;
  if (waiting_.size() < kRoomSize) return std::nullopt;
  std::vector<Player> longest;
  for (const auto& [key, player] : waiting_) longest.push_back(player);
  std::sort(longest.begin(), longest.end(), [](const Player& a, const Player& b) { return a.arrival < b.arrival; });
  longest.resize(kRoomSize);
  for (const Player& player : longest) waiting_.erase(player.id);
  Room room{roomName, std::move(longest), now};
  Record(room);
  return room;
}

void MatchPool::Remove(const std::string& id) { waiting_.erase(id); }

void MatchPool::Expire(double now, double maxSilence) {
  // Silence of exactly maxSilence still counts as waiting.
  std::erase_if(waiting_, [&](const auto& entry) { return now - entry.second.lastSeen > maxSilence; });
  std::erase_if(rooms_, [&](const auto& entry) { return now - entry.second.madeAt > kRoomLifetime; });
}

void MatchPool::Record(Room room) {
  const std::string name = room.name;
  // Recording a name a second time replaces the earlier room.
  rooms_[name] = std::move(room);
}

std::vector<std::string> MatchPool::RoomsOf(const std::string& id) const {
  std::vector<std::string> names;
  for (const auto& [name, room] : rooms_)
    if (std::any_of(room.players.begin(), room.players.end(), [&](const Player& p) { return p.id == id; }))
      names.push_back(name);
  return names;
}
