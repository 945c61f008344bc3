/*
 * Finds and runs one room over the broker, moving from Idle through Connecting and Searching to
 * InMatch. The connect runs on its own thread and the broker's callbacks on library threads; these
 * only store a result or Push an Arrival under a mutex. Advance collects both, handles the
 * arrivals in order and then checks the search's timers, so the room's state changes without a
 * lock. Listener calls are queued through Post with the room they belong to, not made directly
 * from the handlers.
 */
#include "platform/rooms/NatsRoomService.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/formats/Utf8.h"
#include "engine/services/Log.h"
#include "platform/rooms/RoomSubjects.h"

namespace {

// In percent: 20 when the search is asked for, then 20 plus 20 for each player waiting, so 2
// players give 60 and 4 give 100.
constexpr float kProgressStart = 20;
constexpr float kProgressPerPlayer = 20;
constexpr std::size_t kMaxNameCharacters = 32;  // display names are cut again on screen; this only bounds them

void Info(const std::string& text) { eng::Log::Info(eng::LogCategory::Service, "Broker room: " + text); }
void Warn(const std::string& text) { eng::Log::Warning(eng::LogCategory::Service, "Broker room: " + text); }

// Counts decoded characters, not bytes, so the cut cannot split a multi-byte character; a name of
// 40 characters keeps its first 32.
std::string BoundedName(const std::string& name) {
  std::u32string characters = eng::Utf8::Decode(name);
  if (characters.size() > kMaxNameCharacters) characters.resize(kMaxNameCharacters);
  return eng::Utf8::Encode(characters);
}

}  // namespace

NatsRoomService::NatsRoomService(NatsRoomSettings settings) : settings_(std::move(settings)) {}

// The order matters. The connect thread writes to members of this object, so it is joined first,
// which may take as long as the connect time-out. Subscriptions go next, while their connection
// still exists, and the connections last; handlers of both push into arrivals_, which must outlive
// them.
NatsRoomService::~NatsRoomService() {
  if (connecting_.joinable()) connecting_.join();
  DropRoomSubscriptions();
  noticeSub_.reset();
  connected_.reset();
  connection_.reset();
}

void NatsRoomService::CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                                      std::shared_ptr<IRoomListener> listener) {
  // The caller gives opponents, not players, so for a room of 4 both bounds must be 3.
  if (minOpponents != kRoomSize - 1 || maxOpponents != kRoomSize - 1 || variant != 0)
    return NoRoomFor(std::move(listener), "the matchmakers make rooms of exactly 4 players of variant 0");
  LeaveRoom();
  OpenRoom(std::move(listener));
  // Counts this player, so a first waiting notice that reports 1 player changes nothing and posts
  // no progress.
  playersSoFar_ = 1;
  Post(room(), [](IRoomListener& l) { l.OnRoomSetupProgress(kProgressStart); });
  // A connection that exists but is down is not waited for: a new one is made and replaces it in
  // TakeConnectResult.
  if (connection_ && connection_->IsConnected()) return StartSearch();
  state_ = State::Connecting;
  StartConnect();
}

void NatsRoomService::CreateWithInvitationScreen(int minOpponents, int maxOpponents, int variant,
                                                 std::shared_ptr<IRoomListener> listener) {
  Info("the broker's rooms have no invitations; a quick match instead");
  CreateQuickGame(minOpponents, maxOpponents, variant, std::move(listener));
}

void NatsRoomService::AcceptFromInbox(std::shared_ptr<IRoomListener> listener) {
  NoRoomFor(std::move(listener), "the broker's rooms have no invitation inbox");
}

void NatsRoomService::AcceptInvitation(const std::string&, std::shared_ptr<IRoomListener> listener) {
  NoRoomFor(std::move(listener), "the broker's rooms have no invitations");
}

// Opens a room although it is bound to fail, because Post needs a room to reach the listener
// through; the refusal then arrives like any other event.
void NatsRoomService::NoRoomFor(std::shared_ptr<IRoomListener> listener, const std::string& why) {
  Warn(why);
  LeaveRoom();
  const std::uint64_t made = OpenRoom(std::move(listener));
  Post(made, [](IRoomListener& l) { l.OnRoomConnected(false); });
}

void NatsRoomService::LeaveRoom() {
  if (!InRoom()) return;
  // The matchmakers hold a request only while the state is Searching, so only then are they told
  // to forget it. This has to come before the state is reset below.
  if (state_ == State::Searching && connection_) connection_->Publish(RoomSubjects::Leave(settings_.credentials.user), "{}");
  DropRoomSubscriptions();
  members_.clear();
  // Handle drops room messages while the name is empty, so those of the old room still waiting in
  // arrivals_ go no further.
  roomName_.clear();
  state_ = State::Idle;  // a connection still under way is kept for the next search
  CloseRoom();
}

// Built from the settings rather than members_, so it answers during the search too, before there
// is a roster.
std::optional<RoomParticipant> NatsRoomService::GetSelf() const {
  if (!InRoom()) return std::nullopt;
  return RoomParticipant{settings_.credentials.user, PlayerName(settings_.playerName)};
}

std::optional<RoomParticipant> NatsRoomService::GetParticipant(const std::string& participantId) const {
  for (const Member& member : members_)
    if (member.who.ParticipantId == participantId) return member.who;
  return std::nullopt;
}

std::vector<RoomParticipant> NatsRoomService::GetConnectedParticipants() const {
  // Until the match starts, the only participant is this player; after that the list keeps the
  // order in which the room notice named the players.
  if (state_ != State::InMatch) {
    if (const auto self = GetSelf()) return {*self};
    return {};
  }
  std::vector<RoomParticipant> connected;
  for (const Member& member : members_)
    if (member.connected) connected.push_back(member.who);
  return connected;
}

// The reliable flag has no effect: both kinds go out as the same plain publication, and
// HandleRoomMessage reports every message as unreliable.
void NatsRoomService::SendMessageToAll(bool, std::span<const std::uint8_t> data) {
  if (state_ != State::InMatch || !connection_) return;
  connection_->Publish(RoomSubjects::From(roomName_, settings_.credentials.user), data);
}

// Having no connection counts as reachable, since CreateQuickGame makes one on demand; an existing
// connection that is down does not.
bool NatsRoomService::IsReachable() const { return !connection_ || connection_->IsConnected(); }

// The connection is made off the main thread: a broker that is down costs the frame loop nothing.
void NatsRoomService::StartConnect() {
  if (connecting_.joinable()) return;  // already under way; its result is taken in Advance
  Info("connecting to " + settings_.credentials.url + " as " + settings_.credentials.user);
  NatsConnection::Options options;
  options.name = "tarnwick " + settings_.credentials.user;
  // These run on the library's threads, so they only queue the event; the state and the listener
  // are left to Advance.
  options.onDisconnected = [this](const std::string& what) { Push({Arrival::Kind::Disconnected, {}, {}, what}); };
  options.onReconnected = [this](const std::string& what) { Push({Arrival::Kind::Reconnected, {}, {}, what}); };
  options.onClosed = [this](const std::string& what) { Push({Arrival::Kind::Closed, {}, {}, what}); };
  options.onAsyncError = [this](const std::string& what) { Push({Arrival::Kind::AsyncError, {}, {}, what}); };
  // The thread works on its own copies of the credentials and options and touches this object only
  // under connectMutex_. The result and connectDone_ are set under the same lock, so a reader that
  // sees the flag also sees the result.
  connecting_ = std::thread([this, credentials = settings_.credentials, options = std::move(options)] {
    std::string error;
    std::unique_ptr<NatsConnection> made = NatsConnection::Connect(credentials, options, error);
    std::lock_guard lock(connectMutex_);
    connected_ = std::move(made);
    if (!connected_) connectError_ = error;
    connectDone_ = true;
  });
}

void NatsRoomService::TakeConnectResult() {
  {
    std::lock_guard lock(connectMutex_);
    if (!connectDone_) return;
    connectDone_ = false;
  }
  // The thread has already stored its result, so the join is brief. It also leaves connecting_ not
  // joinable, which is what lets StartConnect begin another attempt later.
  connecting_.join();
  std::optional<std::string> error;
  {
    std::lock_guard lock(connectMutex_);
    error.swap(connectError_);
    if (connected_) {
      // The notice subscription belongs to the connection about to be replaced, so it ends while
      // that one still exists; StartSearch then subscribes on the new one.
      noticeSub_.reset();
      connection_ = std::move(connected_);
    }
  }
  if (state_ != State::Connecting) return;  // the room was left meanwhile
  if (error) return FailSearch(*error);
  StartSearch();
}

void NatsRoomService::StartSearch() {
  state_ = State::Searching;
  // Notices are addressed to the player, not to a room, so one subscription serves every search on
  // this connection. It is made before the request is sent, or a quick answer could be missed.
  if (!noticeSub_) {
    noticeSub_ = connection_->Subscribe(RoomSubjects::Notice(settings_.credentials.user),
                                        [this](const std::string& subject, std::vector<std::uint8_t> data) {
                                          Push({Arrival::Kind::Message, subject, std::move(data), {}});
                                        });
    if (!noticeSub_) return FailSearch("cannot hear the matchmakers: " + connection_->LastError());
  }
  const double now = Now();
  // The time-out runs from here, so time spent connecting does not count against the matchmakers.
  lastMatchmakerWord_ = now;
  SendRequest(now);
}

void NatsRoomService::SendRequest(double now) {
  lastRequest_ = now;
  // A name that is not valid UTF-8 would make dump throw; the replace handler puts the replacement
  // character in its place instead.
  const nlohmann::json request = {{"name", PlayerName(settings_.playerName)}, {"players", kRoomSize}, {"variant", 0}};
  connection_->Publish(RoomSubjects::Request(settings_.credentials.user),
                       request.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// Ends the search but does not close the room: the listener is told of the failure and the room
// stays open until LeaveRoom.
void NatsRoomService::FailSearch(const std::string& why) {
  Warn(why);
  if (state_ == State::Searching && connection_) connection_->Publish(RoomSubjects::Leave(settings_.credentials.user), "{}");
  state_ = State::Idle;
  Post(room(), [](IRoomListener& l) { l.OnRoomConnected(false); });
}

void NatsRoomService::Advance() {
  // Taken first, so a connection that is ready starts its search in this same call.
  TakeConnectResult();
  std::vector<Arrival> arrived;
  {
    std::lock_guard lock(arrivalsMutex_);
    // Swapping the queue out keeps the lock short, so the library's threads can go on pushing
    // while the batch is handled; what they add waits for the next call.
    arrived.swap(arrivals_);
  }
  const double now = Now();
  for (Arrival& arrival : arrived) Handle(arrival, now);
  if (state_ != State::Searching) return;
  // Checked after the arrivals, so a notice in this batch counts in time. If the time-out were 10
  // and the last word came at 100, a call at 110 would go on searching and one at 110.5 would
  // fail.
  if (now - lastMatchmakerWord_ > settings_.matchmakerTimeout)
    return FailSearch("no matchmaker answers at " + settings_.credentials.url);
  if (now - lastRequest_ >= settings_.requestInterval) SendRequest(now);
}

void NatsRoomService::Handle(Arrival& arrival, double now) {
  switch (arrival.kind) {
    case Arrival::Kind::Message:
      // Compared first because notices arrive when there is no room yet, while the subjects below
      // need a room name.
      if (arrival.subject == RoomSubjects::Notice(settings_.credentials.user)) return HandleNotice(arrival.data, now);
      if (roomName_.empty()) return;
      if (arrival.subject == RoomSubjects::Left(roomName_)) return HandleLeft(arrival.data);
      return HandleRoomMessage(arrival.subject, std::move(arrival.data));
    case Arrival::Kind::Disconnected:
      return Warn("the connection to " + settings_.credentials.url + " dropped; trying again");
    case Arrival::Kind::Reconnected:
      return Info("connected again to " + settings_.credentials.url);
    case Arrival::Kind::Closed:
      Warn("the connection to " + settings_.credentials.url + " is closed");
      if (state_ == State::Searching) FailSearch("the broker went away during the search");
      return;
    case Arrival::Kind::AsyncError:
      return Warn("the broker refused: " + arrival.text);
  }
}

void NatsRoomService::HandleNotice(const std::vector<std::uint8_t>& data, double now) {
  // A notice that arrives after the search was left, or a repeated one once the match has begun,
  // must not change the room.
  if (state_ != State::Searching) return;
  // With exceptions turned off, bytes that are not JSON, an empty message included, give a
  // discarded value, which the is_object test below rejects.
  const nlohmann::json notice = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
  if (!notice.is_object() || !notice.contains("type") || !notice["type"].is_string())
    return Warn("a matchmaker notice that is not one was dropped");
  // Any notice with a text type proves that a matchmaker is alive and restarts the time-out, even
  // if its type is not handled below.
  lastMatchmakerWord_ = now;
  const std::string type = notice["type"].get<std::string>();
  if (type == "waiting") {
    const auto players = notice.find("players");
    if (players == notice.end() || !players->is_number_integer()) return;
    // A count of 0 becomes 1 and one of 9 becomes 4, which keeps the reported progress between 40
    // and 100.
    const int count = std::clamp(players->get<int>(), 1, kRoomSize);
    if (count == playersSoFar_) return;
    playersSoFar_ = count;
    Post(room(), [count](IRoomListener& l) { l.OnRoomSetupProgress(kProgressStart + kProgressPerPlayer * count); });
    RefreshWaitingPage();
    return;
  }
  if (type != "room") return;
  const auto name = notice.find("room");
  const auto players = notice.find("players");
  if (name == notice.end() || !name->is_string() || !RoomSubjects::IsName(name->get<std::string>()) ||
      players == notice.end() || !players->is_array() || players->size() != static_cast<std::size_t>(kRoomSize))
    return Warn("a room notice that names no room of 4 was dropped");
  // The roster is built apart from members_, so one bad entry drops the whole notice with the
  // state untouched and the search still running.
  std::vector<Member> members;
  for (const nlohmann::json& player : *players) {
    if (!player.is_object() || !player.contains("id") || !player["id"].is_string() ||
        !RoomSubjects::IsName(player["id"].get<std::string>()) || !player.contains("name") ||
        !player["name"].is_string())
      return Warn("a room notice with a player that is not one was dropped");
    members.push_back({{player["id"].get<std::string>(), BoundedName(player["name"].get<std::string>())}, true});
  }
  EnterRoom(name->get<std::string>(), std::move(members));
}

void NatsRoomService::EnterRoom(const std::string& roomName, std::vector<Member> members) {
  // Set before subscribing because the subjects are built from it, and Handle ignores room
  // messages while it is empty.
  roomName_ = roomName;
  members_ = std::move(members);
  const auto onMessage = [this](const std::string& subject, std::vector<std::uint8_t> data) {
    Push({Arrival::Kind::Message, subject, std::move(data), {}});
  };
  roomSub_ = connection_->Subscribe(RoomSubjects::AllFrom(roomName_), onMessage);
  leftSub_ = connection_->Subscribe(RoomSubjects::Left(roomName_), onMessage);
  if (!roomSub_ || !leftSub_) return FailSearch("cannot hear room " + roomName_);
  // From here SendMessageToAll publishes and GetConnectedParticipants returns the roster, so the
  // state changes only after both subscriptions are made.
  state_ = State::InMatch;
  Info("room " + roomName_ + " of 4 made");
  std::vector<std::string> peers;
  for (const Member& member : members_)
    if (member.who.ParticipantId != settings_.credentials.user) peers.push_back(member.who.ParticipantId);
  CloseWaitingPage();
  // Queued ahead of OnRoomConnected, so the listener already knows its peers when it hears that
  // the room is complete. The list is captured by value because the call runs after this method
  // has returned.
  Post(room(), [peers](IRoomListener& l) { l.OnPeersConnected(peers); });
  Post(room(), [](IRoomListener& l) { l.OnRoomConnected(true); });
}

void NatsRoomService::HandleRoomMessage(const std::string& subject, std::vector<std::uint8_t> data) {
  // The sender is read from the subject, not from the payload: in room r1, a message on
  // room.r1.from.bob comes from bob. It is passed on only if that id is in the roster and is not
  // this player.
  const std::optional<std::string> sender = RoomSubjects::LastToken(subject, "room." + roomName_ + ".from.");
  const std::optional<RoomParticipant> member = sender ? GetParticipant(*sender) : std::nullopt;
  if (!member || *sender == settings_.credentials.user) return Warn("a message on " + subject + " was dropped");
  Post(room(), [sender = *sender, data = std::move(data)](IRoomListener& l) {
    l.OnRealTimeMessageReceived(false, sender, data);
  });
}

void NatsRoomService::HandleLeft(const std::vector<std::uint8_t>& data) {
  const nlohmann::json notice = nlohmann::json::parse(data.begin(), data.end(), nullptr, false);
  if (!notice.is_object() || !notice.contains("player") || !notice["player"].is_string()) return;
  const std::string id = notice["player"].get<std::string>();
  for (Member& member : members_) {
    // The connected test makes a repeated notice harmless: the second one finds the player already
    // gone and posts nothing.
    if (member.who.ParticipantId != id || !member.connected || id == settings_.credentials.user) continue;
    // Only marked, not erased, so GetParticipant can still name a player who has left.
    member.connected = false;
    Info(id + " left room " + roomName_);
    Post(room(), [id](IRoomListener& l) { l.OnPeersDisconnected({id}); });
    Post(room(), [who = member.who](IRoomListener& l) { l.OnParticipantLeft(who); });
  }
}

// Each reset may wait up to a second for a running handler, and those handlers take arrivalsMutex_
// in Push, so this must not be called with that lock held.
void NatsRoomService::DropRoomSubscriptions() {
  roomSub_.reset();
  leftSub_.reset();
}

void NatsRoomService::Push(Arrival arrival) {
  std::lock_guard lock(arrivalsMutex_);
  arrivals_.push_back(std::move(arrival));
}

// Real seconds: the broker and the matchmakers keep real time, whatever the frame loop does.
double NatsRoomService::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
