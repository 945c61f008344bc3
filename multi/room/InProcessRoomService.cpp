/*
 * Plays a whole room inside one process: this device and three simulated opponents, joined by a
 * made-up network with latency, loss, duplicates and reordering. StartRoom builds the members and
 * opponents, and Advance then moves everything forward on the unscaled clock: set-up, scripted
 * faults, due messages, opponents. Sends from either side go through SendFrom and Route into one
 * in-flight queue, which Deliver empties. A member's index in members_ is its slot, so that list
 * must keep its order while the room lives.
 */
#include "multi/room/InProcessRoomService.h"

#include <algorithm>

#include "data/tables/BF_Table.h"
#include "engine/core/Time.h"
#include "frame/util/Log.h"
#include "multi/ZRMultiPlay.h"

namespace {

// Names follow the opponent's number, countries its place in slot order, so after the shuffle Mara
// need not be from "kr". Both arrays need at least kOpponentCount entries.
constexpr const char* kOpponentNames[] = {"Mara", "Tobin", "Ilse"};
constexpr const char* kOpponentCountries[] = {"kr", "de", "br"};
constexpr int kOpponentCount = 3;
// Progress is reported as 20 at the start, then 40, 60 and 80 as the opponents join.
constexpr float kProgressStart = 20;
constexpr float kProgressPerPlayer = 20;

}  // namespace

// The seed is read from settings_ because the parameter has been moved from; settings_ must
// therefore be declared before random_. The generator runs on from room to room, so a second match
// continues the sequence instead of repeating it.
InProcessRoomService::InProcessRoomService(InProcessRoomSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed) {}

void InProcessRoomService::CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                                           std::shared_ptr<IRoomListener> listener) {
  Log::Verbose(LogCategory::Service, "Local room: quick match of " + std::to_string(minOpponents) + " to " +
                                         std::to_string(maxOpponents) + " opponents, variant " +
                                         std::to_string(variant));
  if (minOpponents > kOpponentCount || maxOpponents < minOpponents) {
    Log::Warning(LogCategory::Service, "Local room: it holds exactly 3 opponents; the quick match cannot be made");
    const std::uint64_t made = OpenRoom(std::move(listener));
    Post(made, [](IRoomListener& l) { l.OnRoomConnected(false); });
    return;
  }
  StartRoom(std::move(listener));
}

// Shows no screen; the room is the same as a quick match.
void InProcessRoomService::CreateWithInvitationScreen(int minOpponents, int maxOpponents, int variant,
                                                      std::shared_ptr<IRoomListener> listener) {
  CreateQuickGame(minOpponents, maxOpponents, variant, std::move(listener));
}

void InProcessRoomService::AcceptFromInbox(std::shared_ptr<IRoomListener> listener) {
  StartRoom(std::move(listener));
}

// The invitation's id is ignored: any id leads to the same kind of local room.
void InProcessRoomService::AcceptInvitation(const std::string&, std::shared_ptr<IRoomListener> listener) {
  StartRoom(std::move(listener));
}

void InProcessRoomService::StartRoom(std::shared_ptr<IRoomListener> listener) {
  // Any earlier room goes first, with its members and queued messages. self_ must then be set
  // before MakeMembers, which puts it in the list, and the slots shuffled before MakeOpponents,
  // which reads them.
  LeaveRoom();
  self_ = {settings_.self.ParticipantId, PlayerName(settings_.self.DisplayName)};
  OpenRoom(std::move(listener));
  createdAt_ = Now();
  connectedAt_.reset();
  joinedOpponents_ = 0;
  // One flag per scripted fault, at the same index, so the faults can fire again in the next room.
  faultDone_.assign(settings_.faults.size(), false);
  MakeMembers();
  MakeOpponents();
  Post(room(), [](IRoomListener& l) { l.OnRoomSetupProgress(kProgressStart); });
}

// The four players in one seeded order: the same order for everyone, this device anywhere in it.
void InProcessRoomService::MakeMembers() {
  members_.clear();
  members_.push_back({self_, true, true});
  for (int i = 0; i < kOpponentCount; ++i)
    members_.push_back({{"local-opponent-" + std::to_string(i + 1), kOpponentNames[i]}, false, false});
  std::shuffle(members_.begin(), members_.end(), random_);
}

void InProcessRoomService::MakeOpponents() {
  opponents_.clear();
  opponents_.reserve(kOpponentCount);
  const std::vector<std::uint16_t> fishes = FishChoice();
  // One fish is drawn for all three opponents, so their profiles agree whichever of them holds
  // slot 0. With no fish to choose from it is 0.
  const std::uint16_t fish =
      fishes.empty() ? 0 : fishes[std::uniform_int_distribution<std::size_t>(0, fishes.size() - 1)(random_)];
  int made = 0;
  for (std::size_t slot = 0; slot < members_.size(); ++slot) {
    // Opponents are stored in slot order without this device, so an index into opponents_ is not a
    // slot: with the device in slot 1, opponents 0, 1 and 2 hold slots 0, 2 and 3.
    if (members_[slot].who == self_) continue;
    SimulatedOpponent::Profile profile;
    profile.who = members_[slot].who;
    profile.slot = static_cast<int>(slot);
    profile.country = kOpponentCountries[made];
    profile.strength = Uniform(settings_.strengthMin, settings_.strengthMax);
    // Attack follows strength, cut to a whole number: a damageMax of 500 at strength 0.75 gives
    // 375.
    profile.atk = static_cast<int>(settings_.damageMax * profile.strength);
    profile.badge = 1 + static_cast<int>(random_() % 13);
    profile.fishId = fish;
    // Copied before the profile is moved away below; the send callback keeps its own copy.
    const std::string id = profile.who.ParticipantId;
    // Each opponent gets its own seed: a settings seed of 2 gives 62, 63 and 64.
    opponents_.emplace_back(std::move(profile), settings_, settings_.seed * 31u + static_cast<std::uint32_t>(made),
                            [this, id](std::vector<std::uint8_t> bytes) { SendFrom(id, std::move(bytes)); });
    ++made;
  }
}

// The settings' fish, else the multiplayer fish of the tables.
std::vector<std::uint16_t> InProcessRoomService::FishChoice() const {
  if (!settings_.fishIds.empty()) return settings_.fishIds;
  std::vector<std::uint16_t> fishes;
  for (const tbl_fishInfo& row : BF_Table::Instance().GetListMulti()) fishes.push_back(row.fishID);
  return fishes;
}

void InProcessRoomService::LeaveRoom() {
  if (!InRoom()) return;
  CloseRoom();
  opponents_.clear();
  members_.clear();
  inFlight_.clear();
  connectedAt_.reset();
}

std::optional<RoomParticipant> InProcessRoomService::GetSelf() const {
  if (!InRoom()) return std::nullopt;
  return self_;
}

// Tests joined, not connected, so a participant who dropped out can still be looked up.
std::optional<RoomParticipant> InProcessRoomService::GetParticipant(const std::string& participantId) const {
  for (const Member& member : members_)
    if (member.joined && member.who.ParticipantId == participantId) return member.who;
  return std::nullopt;
}

std::vector<RoomParticipant> InProcessRoomService::GetConnectedParticipants() const {
  std::vector<RoomParticipant> connected;
  // This fault hides the device from the list only; GetSelf still returns it.
  const bool leaveSelfOut = HasFault(RoomFault::Kind::NoOwnParticipant);
  for (const Member& member : members_) {
    if (!member.connected) continue;
    if (leaveSelfOut && member.who == self_) continue;
    connected.push_back(member.who);
  }
  return connected;
}

// The reliable flag is ignored: loss and reordering apply to reliable messages too.
void InProcessRoomService::SendMessageToAll(bool, std::span<const std::uint8_t> data) {
  if (!InRoom()) return;
  SendFrom(self_.ParticipantId, {data.begin(), data.end()});
}

// The room can connect and run its first faults in the same call. Faults come before delivery, so
// an opponent that disconnects now also loses its messages falling due now.
void InProcessRoomService::Advance() {
  if (!InRoom()) return;
  const double now = Now();
  AdvanceSetUp(now);
  if (!connectedAt_) return;
  ApplyFaults(now);
  Deliver(now);
  for (SimulatedOpponent& opponent : opponents_)
    if (members_[opponent.profile().slot].connected) opponent.Update(now);
}

// Opponents join one by one over the load delay, then the room connects (or, scripted, fails).
void InProcessRoomService::AdvanceSetUp(double now) {
  // connectedAt_ doubles as the mark that set-up is over, whether it succeeded or failed.
  if (connectedAt_) return;
  const double elapsed = now - createdAt_;
  // With a load delay of 6 seconds, 3 seconds give 1.5, so one opponent is due. After a long gap
  // between calls the loop below catches up, and the cap stops it at three.
  const int due = std::min(kOpponentCount, static_cast<int>(elapsed / settings_.loadDelay * kOpponentCount));
  for (; joinedOpponents_ < due; ++joinedOpponents_) {
    // The first member in slot order that has not joined yet; this device joined from the start.
    for (Member& member : members_) {
      if (member.joined) continue;
      member.joined = member.connected = true;
      break;
    }
    Post(room(), [progress = kProgressStart + kProgressPerPlayer * (joinedOpponents_ + 1)](IRoomListener& l) {
      l.OnRoomSetupProgress(progress);
    });
    RefreshWaitingPage();
  }
  if (elapsed < settings_.loadDelay) return;
  if (HasFault(RoomFault::Kind::ConnectionFailure)) {
    Log::Warning(LogCategory::Service, "Local room: the room could not be connected");
    Post(room(), [](IRoomListener& l) { l.OnRoomConnected(false); });
    // Set on failure too, or the next call would report the failure again. Without opponents,
    // later faults do nothing.
    connectedAt_ = now;
    opponents_.clear();
    return;
  }
  connectedAt_ = now;
  CloseWaitingPage();
  std::vector<std::string> peers;
  for (const SimulatedOpponent& opponent : opponents_) peers.push_back(opponent.profile().who.ParticipantId);
  // Peers are posted ahead of the room's own connection, in slot order and without this device.
  Post(room(), [peers](IRoomListener& l) { l.OnPeersConnected(peers); });
  Post(room(), [](IRoomListener& l) { l.OnRoomConnected(true); });
  // Each opponent draws its own scene load time, so they do not all start together.
  for (SimulatedOpponent& opponent : opponents_) opponent.StartAt(now + Uniform(settings_.sceneLoadMin, settings_.sceneLoadMax));
}

bool InProcessRoomService::HasFault(RoomFault::Kind kind) const {
  return std::any_of(settings_.faults.begin(), settings_.faults.end(),
                     [kind](const RoomFault& fault) { return fault.kind == kind; });
}

void InProcessRoomService::ApplyFaults(double now) {
  for (std::size_t i = 0; i < settings_.faults.size(); ++i) {
    // A fault's time counts in seconds from the connection, and it fires on the first call at or
    // after it. Several due at once fire in the settings' order.
    if (faultDone_[i] || now < *connectedAt_ + settings_.faults[i].at) continue;
    faultDone_[i] = true;
    ApplyFault(settings_.faults[i]);
  }
}

void InProcessRoomService::ApplyFault(const RoomFault& fault) {
  // The fault names an index into opponents_, not a slot; one out of range does nothing.
  if (fault.opponent < 0 || fault.opponent >= static_cast<int>(opponents_.size())) return;
  const SimulatedOpponent& opponent = opponents_[static_cast<std::size_t>(fault.opponent)];
  const std::string& id = opponent.profile().who.ParticipantId;
  const int slot = opponent.profile().slot;
  switch (fault.kind) {
    case RoomFault::Kind::ForgedSlot: {
      // The neighbouring slot, wrapped to stay in the room: in a room of four, slot 3 claims slot
      // 0.
      const int forged = (slot + 1) % kRoomSize;
      SendFrom(id, ZRMultiPlay::PackingInGame(forged, 1'000'000));
      return;
    }
    case RoomFault::Kind::MalformedPayload: {
      // The text stops after a comma, so UnPack refuses it as not JSON.
      const std::string broken = R"({"PacketType":1,"PlayerSlotIndex":)" + std::to_string(slot) + ",";
      SendFrom(id, {broken.begin(), broken.end()});
      return;
    }
    case RoomFault::Kind::UnknownType: {
      // Well-formed JSON whose head unpacks, but 9 is no ePacketType value.
      const std::string unknown = R"({"PacketType":9,"PlayerSlotIndex":)" + std::to_string(slot) + "}";
      SendFrom(id, {unknown.begin(), unknown.end()});
      return;
    }
    case RoomFault::Kind::Disconnect: {
      Member& member = members_[static_cast<std::size_t>(slot)];
      // A second disconnect of the same opponent must not announce it again.
      if (!member.connected) return;
      member.connected = false;
      // Only connected was cleared: the member stays in the list, so the other slots do not shift.
      // The callbacks carry their own copy of the participant.
      const RoomParticipant who = member.who;
      Log::Verbose(LogCategory::Service, "Local room: " + who.ParticipantId + " disconnected");
      Post(room(), [who](IRoomListener& l) { l.OnPeersDisconnected({who.ParticipantId}); });
      Post(room(), [who](IRoomListener& l) { l.OnParticipantLeft(who); });
      return;
    }
    case RoomFault::Kind::NoOwnParticipant:
    case RoomFault::Kind::ConnectionFailure:
      return;  // these shape the room itself, see GetConnectedParticipants and AdvanceSetUp
  }
}

void InProcessRoomService::Deliver(double now) {
  // Orders by due time; messages due at the same moment keep the order they were sent in.
  std::stable_sort(inFlight_.begin(), inFlight_.end(), [](const InFlight& a, const InFlight& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  const auto firstLater =
      std::find_if(inFlight_.begin(), inFlight_.end(), [now](const InFlight& m) { return m.due > now; });
  // Due messages are moved out of the queue first, because an opponent may send while it handles
  // one, and Route would then grow inFlight_ during the loop.
  std::vector<InFlight> due(std::make_move_iterator(inFlight_.begin()), std::make_move_iterator(firstLater));
  inFlight_.erase(inFlight_.begin(), firstLater);
  for (InFlight& message : due) {
    const int fromSlot = SlotOf(message.from);
    // Tested at delivery, not at sending: what a dropped opponent still had on its way is lost
    // with it.
    if (fromSlot < 0 || !members_[static_cast<std::size_t>(fromSlot)].connected) continue;
    if (message.to == kDevice) {
      Post(room(), [from = message.from, bytes = std::move(message.bytes)](IRoomListener& l) {
        l.OnRealTimeMessageReceived(false, from, bytes);
      });
      continue;
    }
    SimulatedOpponent& opponent = opponents_[static_cast<std::size_t>(message.to)];
    if (members_[static_cast<std::size_t>(opponent.profile().slot)].connected)
      opponent.Receive(message.from, message.bytes, now);
  }
}

// A broadcast reaches every other member, each copy on its own way through the network.
void InProcessRoomService::SendFrom(const std::string& from, std::vector<std::uint8_t> bytes) {
  // The device has no entry in opponents_, so it is addressed by kDevice and the opponents by
  // index. A sender gets no copy of its own message.
  if (from != self_.ParticipantId) Route(from, kDevice, bytes);
  for (std::size_t i = 0; i < opponents_.size(); ++i)
    if (opponents_[i].profile().who.ParticipantId != from) Route(from, static_cast<int>(i), bytes);
}

void InProcessRoomService::Route(const std::string& from, int to, const std::vector<std::uint8_t>& bytes) {
  // Rolled per receiver, so one broadcast can reach two members and miss the third. Draws lie from
  // 0 up to but not including 1, so a rate of 0 never loses a message and a rate of 1 loses them
  // all.
  if (Uniform(0, 1) < settings_.lossRate) return;
  const int copies = Uniform(0, 1) < settings_.duplicateRate ? 2 : 1;
  for (int copy = 0; copy < copies; ++copy) {
    double latency = Uniform(settings_.latencyMin, settings_.latencyMax);
    // Holds a message back long enough to be overtaken: with latencies of 0.05 to 0.1 seconds it
    // arrives after 0.25 to 0.3, behind undelayed ones sent up to 0.15 seconds later. Duplicates
    // draw their latency separately.
    if (Uniform(0, 1) < settings_.reorderRate) latency += settings_.latencyMax * 2;
    inFlight_.push_back({Now() + latency, sent_++, to, from, bytes});
  }
}

double InProcessRoomService::Now() const { return eng::Time::unscaledTimeAsDouble(); }

double InProcessRoomService::Uniform(double low, double high) {
  // The distribution needs low <= high; a reversed range such as 5 to 3 yields 5.
  return std::uniform_real_distribution<double>(low, std::max(low, high))(random_);
}

// Searches all members, connected or not, and gives -1 for an unknown id, which callers must test
// before indexing.
int InProcessRoomService::SlotOf(const std::string& participantId) const {
  for (std::size_t i = 0; i < members_.size(); ++i)
    if (members_[i].who.ParticipantId == participantId) return static_cast<int>(i);
  return -1;
}
