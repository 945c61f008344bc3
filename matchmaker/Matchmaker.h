#pragma once
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "matchmaker/MatchPool.h"
#include "platform/rooms/NatsConnection.h"
#include "platform/rooms/RoomCredentials.h"

// The quick-match service of the broker's rooms. Several may run: requests are shared out by a
// queue group, and the matchmaker with the smallest id among those alive keeps the one pool and
// makes the rooms; the others hand it what they receive. Every matchmaker hears the broker's
// disconnect advisories and the leader tells a room's players who left.
class Matchmaker {
 public:
  static constexpr double kAliveInterval = 0.5;
  static constexpr double kAliveTimeout = 1.6;   // a matchmaker not heard of for this long is gone
  static constexpr double kPlayerSilence = 6.0;  // games repeat their request every 2 s while they wait

  Matchmaker(RoomCredentials game, RoomCredentials system);
  ~Matchmaker();

  // Connects both links and subscribes; false, with a log line, when the broker refuses.
  bool Start();
  // The periodic work (alive notes, expiry); the caller runs it every quarter second or so.
  void Tick(double now);
  const std::string& id() const { return id_; }

 private:
  void OnRequest(const std::string& subject, const std::vector<std::uint8_t>& data, double now);
  void OnLeave(const std::string& subject);
  void OnForward(const std::vector<std::uint8_t>& data, double now);
  void OnRoomMade(const std::vector<std::uint8_t>& data, double now);
  void OnAlive(const std::vector<std::uint8_t>& data, double now);
  void OnDisconnect(const std::vector<std::uint8_t>& data);
  void Queue(const std::string& player, const std::string& name, double now);
  void Announce(const MatchPool::Room& room);
  bool IsLeader(double now) const;
  static double Now();
  static std::string NewName(const char* prefix);

  RoomCredentials game_, system_;
  std::string id_;
  std::mutex mutex_;  // the library's threads all come through here
  MatchPool pool_;
  std::map<std::string, double> others_;  // matchmaker id -> last heard
  double lastAlive_ = 0;
  double startedAt_ = 0;  // a new matchmaker leads only once it has heard who else is alive
  std::unique_ptr<NatsConnection> gameLink_, systemLink_;
  std::vector<std::unique_ptr<NatsConnection::Subscription>> subscriptions_;
};
