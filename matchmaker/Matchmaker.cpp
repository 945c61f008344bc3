/*
 * Turns the match requests that players publish on the broker into rooms of four. Start opens one
 * link for the game's subjects and one for the broker's disconnect notices; after that the
 * handlers do the work, while Tick, called by the owner, sends alive notes and clears out what is
 * old. The leader takes a request from OnRequest straight to Queue; another matchmaker sends it on
 * as a note to the leader's OnForward. Announce tells the players once a room is full. Handlers
 * and Tick hold the mutex throughout, because they share the pool and the table of other
 * matchmakers.
 */
#include "matchmaker/Matchmaker.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/formats/Utf8.h"
#include "engine/services/Log.h"
#include "platform/rooms/RoomSubjects.h"

namespace {

constexpr std::size_t kMaxNameCharacters = 32;
constexpr const char* kDisconnectAdvisories = "$SYS.ACCOUNT.*.DISCONNECT";

void Info(const std::string& text) { eng::Log::Info(eng::LogCategory::Service, "Matchmaker: " + text); }
void Warn(const std::string& text) { eng::Log::Warning(eng::LogCategory::Service, "Matchmaker: " + text); }

// Malformed input gives a discarded value instead of an exception; that value is no object, so the
// callers' is_object checks turn it away.
nlohmann::json Parse(const std::vector<std::uint8_t>& data) {
  return nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
}

// Invalid UTF-8 is replaced, where the default would make dump throw inside a handler.
std::string Dump(const nlohmann::json& value) { return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// A player's own name, bounded and without control characters; it travels to the others.
std::string PlayerName(const nlohmann::json& request) {
  const auto name = request.find("name");
  if (name == request.end() || !name->is_string()) return "Player";
  // Cutting after decoding counts characters, so a multi-byte one is not split. An empty name
  // becomes "Player", but one made of control characters becomes spaces.
  std::u32string characters = eng::Utf8::Decode(name->get<std::string>());
  if (characters.size() > kMaxNameCharacters) characters.resize(kMaxNameCharacters);
  for (char32_t& c : characters)
    if (c < 0x20 || c == 0x7f) c = U' ';
  return characters.empty() ? "Player" : eng::Utf8::Encode(characters);
}

}  // namespace

Matchmaker::Matchmaker(RoomCredentials game, RoomCredentials system)
    : game_(std::move(game)), system_(std::move(system)), id_(NewName("m")) {}

Matchmaker::~Matchmaker() {
  // Subscriptions go first, then the links they were made on, while the mutex and pool their
  // handlers use still exist.
  subscriptions_.clear();
  systemLink_.reset();
  gameLink_.reset();
}

bool Matchmaker::Start() {
  std::string error;
  NatsConnection::Options options;
  options.name = "tarnwick matchmaker " + id_;
  options.onAsyncError = [](const std::string& what) { Warn("the broker refused: " + what); };
  options.onDisconnected = [](const std::string&) { Warn("the connection to the broker dropped; trying again"); };
  options.maxReconnect = -1;
  gameLink_ = NatsConnection::Connect(game_, options, error);
  if (!gameLink_) {
    Warn(error);
    return false;
  }
  options.name += " (advisories)";
  systemLink_ = NatsConnection::Connect(system_, options, error);
  if (!systemLink_) {
    Warn(error + "; players who drop out will not be reported");
    return false;
  }
  const auto on = [this](void (Matchmaker::*handle)(const std::vector<std::uint8_t>&, double)) {
    return [this, handle](const std::string&, std::vector<std::uint8_t> data) {
      std::lock_guard lock(mutex_);
      (this->*handle)(data, Now());
    };
  };
  // The queue group gives each request to one matchmaker; the plain subscriptions below reach all
  // of them.
  subscriptions_.push_back(gameLink_->QueueSubscribe(
      RoomSubjects::kAllRequests, RoomSubjects::kMatchmakerQueue,
      [this](const std::string& subject, std::vector<std::uint8_t> data) {
        std::lock_guard lock(mutex_);
        OnRequest(subject, data, Now());
      }));
  subscriptions_.push_back(gameLink_->Subscribe(RoomSubjects::kAllLeaves, [this](const std::string& subject, auto) {
    std::lock_guard lock(mutex_);
    OnLeave(subject);
  }));
  subscriptions_.push_back(gameLink_->Subscribe(RoomSubjects::kMatchmakerForward, on(&Matchmaker::OnForward)));
  subscriptions_.push_back(gameLink_->Subscribe(RoomSubjects::kMatchmakerRoom, on(&Matchmaker::OnRoomMade)));
  subscriptions_.push_back(gameLink_->Subscribe(RoomSubjects::kMatchmakerAlive, on(&Matchmaker::OnAlive)));
  subscriptions_.push_back(systemLink_->Subscribe(kDisconnectAdvisories, [this](const std::string&, auto data) {
    std::lock_guard lock(mutex_);
    OnDisconnect(data);
  }));
  for (const auto& subscription : subscriptions_)
    if (!subscription) return false;
  // A flush waits up to 2000 ms for the broker's answer, which shows that the subscriptions sent
  // before it have arrived.
  if (!gameLink_->Flush(2000) || !systemLink_->Flush(2000)) {
    Warn("the broker does not confirm the subscriptions");
    return false;
  }
  startedAt_ = Now();
  Info(id_ + " ready at " + game_.url);
  return true;
}

// `now` must come from the same steady clock as Now(), since both are compared with the same
// stored times. A note every 0.5 s against a timeout of 1.6 s leaves room for a lost one.
void Matchmaker::Tick(double now) {
  std::lock_guard lock(mutex_);
  if (now - lastAlive_ >= kAliveInterval) {
    lastAlive_ = now;
    gameLink_->Publish(RoomSubjects::kMatchmakerAlive, Dump({{"id", id_}}));
  }
  std::erase_if(others_, [now](const auto& other) { return now - other.second > kAliveTimeout; });
  pool_.Expire(now, kPlayerSilence);
}

void Matchmaker::OnRequest(const std::string& subject, const std::vector<std::uint8_t>& data, double now) {
  // The broker lets only that player publish here, so the subject says who asks.
  const std::optional<std::string> player = RoomSubjects::LastToken(subject, "match.request.");
  const nlohmann::json request = Parse(data);
  if (!player || !request.is_object()) return Warn("a request on " + subject + " that is not one was dropped");
  const auto players = request.find("players");
  const auto variant = request.find("variant");
  // A missing field is refused like a wrong one, and the player is told why.
  if (players == request.end() || *players != static_cast<int>(MatchPool::kRoomSize) || variant == request.end() ||
      *variant != 0) {
    gameLink_->Publish(RoomSubjects::Notice(*player), Dump({{"type", "refused"}, {"why", "rooms hold 4 players of variant 0"}}));
    return;
  }
  const std::string name = PlayerName(request);
  if (IsLeader(now)) return Queue(*player, name, now);
  gameLink_->Publish(RoomSubjects::kMatchmakerForward, Dump({{"id", *player}, {"name", name}}));
}

void Matchmaker::OnLeave(const std::string& subject) {
  if (const auto player = RoomSubjects::LastToken(subject, "match.leave.")) pool_.Remove(*player);
}

void Matchmaker::OnForward(const std::vector<std::uint8_t>& data, double now) {
  // Each matchmaker gets the note, but only the leader acts on it. If none leads yet, the note is
  // lost and the game's next request tries again.
  if (!IsLeader(now)) return;
  const nlohmann::json forward = Parse(data);
  if (!forward.is_object() || !forward.contains("id") || !forward["id"].is_string()) return;
  const std::string player = forward["id"].get<std::string>();
  // The id becomes part of the reply's subject, so it must be a valid name.
  if (!RoomSubjects::IsName(player)) return;
  Queue(player, PlayerName(forward), now);
}

void Matchmaker::Queue(const std::string& player, const std::string& name, double now) {
  // The room name is drawn on each call but used only when this player is the fourth; otherwise
  // the reply gives the count so far, 1 to 3.
  const std::optional<MatchPool::Room> room = pool_.Add(player, name, now, NewName("r"));
  if (room) return Announce(*room);
  gameLink_->Publish(RoomSubjects::Notice(player),
                     Dump({{"type", "waiting"}, {"players", static_cast<int>(pool_.Waiting())}}));
}

// All four hear the same list in the same order; the other matchmakers record the room.
void Matchmaker::Announce(const MatchPool::Room& room) {
  nlohmann::json players = nlohmann::json::array();
  nlohmann::json ids = nlohmann::json::array();
  for (const MatchPool::Player& player : room.players) {
    players.push_back({{"id", player.id}, {"name", player.name}});
    ids.push_back(player.id);
  }
  const std::string notice = Dump({{"type", "room"}, {"room", room.name}, {"players", players}});
  for (const MatchPool::Player& player : room.players) gameLink_->Publish(RoomSubjects::Notice(player.id), notice);
  // Add has already recorded the room here; this note lets the others do the same.
  gameLink_->Publish(RoomSubjects::kMatchmakerRoom, Dump({{"room", room.name}, {"players", ids}}));
  Info("room " + room.name + " made for " + ids.dump());
}

void Matchmaker::OnRoomMade(const std::vector<std::uint8_t>& data, double now) {
  const nlohmann::json made = Parse(data);
  if (!made.is_object() || !made.contains("room") || !made["room"].is_string() || !made.contains("players") ||
      !made["players"].is_array())
    return;
  // The time is the local one, as steady clocks of different machines do not compare. Names and
  // arrivals stay empty because RoomsOf looks at ids alone.
  MatchPool::Room room{made["room"].get<std::string>(), {}, now};
  for (const nlohmann::json& id : made["players"]) {
    if (!id.is_string()) return;
    room.players.push_back({id.get<std::string>(), {}, now, 0});
    // A player placed elsewhere must not go on waiting in this pool, or a change of leader could
    // put them in a second room.
    pool_.Remove(id.get<std::string>());
  }
  pool_.Record(std::move(room));
}

void Matchmaker::OnAlive(const std::vector<std::uint8_t>& data, double now) {
  const nlohmann::json alive = Parse(data);
  if (!alive.is_object() || !alive.contains("id") || !alive["id"].is_string()) return;
  const std::string other = alive["id"].get<std::string>();
  if (other != id_) others_[other] = now;
}

void Matchmaker::OnDisconnect(const std::vector<std::uint8_t>& data) {
  const nlohmann::json advisory = Parse(data);
  if (!advisory.is_object() || !advisory.contains("client") || !advisory["client"].is_object()) return;
  const nlohmann::json& client = advisory["client"];
  if (!client.contains("user") || !client["user"].is_string()) return;
  const std::string player = client["user"].get<std::string>();
  if (!RoomSubjects::IsName(player)) return;
  pool_.Remove(player);
  // Each matchmaker cleans its own pool, but only the leader reports. A player may be on record in
  // several rooms up to 600 s old, and each of those is told.
  if (!IsLeader(Now())) return;
  for (const std::string& room : pool_.RoomsOf(player)) {
    gameLink_->Publish(RoomSubjects::Left(room), Dump({{"player", player}}));
    Info(player + " left room " + room);
  }
}

bool Matchmaker::IsLeader(double now) const {
  if (now - startedAt_ < kAliveTimeout) return false;
  // Ids are "m" and 16 hex digits, so text order is number order: an id ending in 01 leads one
  // that differs only by ending in 02. Stale entries are passed over even before Tick removes
  // them.
  for (const auto& [other, heard] : others_)
    if (now - heard <= kAliveTimeout && other < id_) return false;
  return true;
}

double Matchmaker::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string Matchmaker::NewName(const char* prefix) {
  // The generator is shared by all instances, so it needs a lock besides their own. Sixteen
  // zero-padded digits and the closing zero fill the 17 bytes.
  static std::mutex mutex;
  static std::mt19937_64 random{std::random_device{}()};
  std::lock_guard lock(mutex);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(random()));
  return prefix + std::string(hex);
}
