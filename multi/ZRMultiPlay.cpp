/*
 * Runs this device's side of a multiplayer room: searching, joining, leaving and exchanging
 * packets with the other players. One shared instance is handed to RoomService as the target of
 * the room callbacks; LeaveRoom drops it, and the next search or invitation builds a fresh one. A
 * successful OnRoomConnected fixes the slot order and switches to the match scene. Outgoing values
 * pass through a Packing method to Broadcast. Incoming bytes are read as a head, checked against
 * the sender's slot and then dispatched to whichever receiver is registered.
 */
#include "multi/ZRMultiPlay.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "frame/app/BF_App.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "frame/util/Log.h"
#include "model/PlayerViewModel.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/IMultiEmoticonReceiver.h"
#include "multi/IMultiPacketReceiver.h"
#include "multi/IMultiRoomExit.h"
#include "multi/MultiPeerText.h"
#include "multi/packet/ePacketType.h"
#include "multi/room/RoomService.h"

// Ownership is shared with the room service, so resetting this pointer doesn't by itself destroy
// the object.
std::shared_ptr<ZRMultiPlay> ZRMultiPlay::instance_;

namespace {

constexpr const char* kMatchSceneName = "ZR_04_Multi";
constexpr const char* kGameSceneName = "ZR_02_InGame";

// Looks the service up afresh on each call and gives null when nothing is registered, so callers
// have to test the result.
template <class T>
std::shared_ptr<T> Registered() {
  eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
  return ioc.IsRegistered<T>() ? ioc.GetInstance<T>() : nullptr;
}

std::string ActiveSceneName() {
  const eng::Scene* scene = eng::SceneManager::GetActiveScene();
  return scene ? scene->name() : std::string();
}

}  // namespace

// The player view model is looked up once, here. If it isn't registered yet, _playerVm stays null
// and AnswerRequestPlayerInfo never replies for this instance.
ZRMultiPlay::ZRMultiPlay() : _playerVm(Registered<PlayerViewModel>()) {}

// Creates the instance on first use and again after LeaveRoom has reset it. Don't keep the
// returned reference across a LeaveRoom, because a later call can return a different object.
ZRMultiPlay& ZRMultiPlay::Instance() {
  if (!instance_) instance_ = std::make_shared<ZRMultiPlay>();
  return *instance_;
}

// True means there is no instance. Unlike Instance(), asking this doesn't create one.
bool ZRMultiPlay::GetNullCheck() { return instance_ == nullptr; }

void ZRMultiPlay::Init() { m_pUI = Registered<FightingMultiViewModel>(); }

void ZRMultiPlay::CreateQuickGame() {
  // A room still held from an earlier search or match would keep sending into this one.
  if (instance_ && (instance_->isShoWaitingRoomUI || instance_->IsGameStart || RoomService::Get().GetSelf())) {
    // LeaveRoom returns at once while IsGameStart is set, so the flag is cleared first to make a
    // finished or running match give up its room.
    instance_->IsGameStart = false;
    instance_->LeaveRoom();
  }
  // If the branch above left a room, instance_ is now empty and this builds a new object.
  // Otherwise the existing one is reused, which is why both flags are reset below.
  ZRMultiPlay& play = Instance();
  play.IsGameStart = false;
  play.IsGameEnd = false;
  RoomService::Get().CreateQuickGame(MinOpponents, MaxOpponents, GameVariant, instance_);
}

void ZRMultiPlay::CreateWithInvitationScreen() {
  // Called for its side effect: instance_ must be filled before it is passed on as the listener.
  Instance();
  RoomService::Get().CreateWithInvitationScreen(MinOpponents, MaxOpponents, GameVariant, instance_);
}

void ZRMultiPlay::AcceptFromInbox() {
  Instance();
  RoomService::Get().AcceptFromInbox(instance_);
}

void ZRMultiPlay::AcceptInvitation(const std::string& invitationId) {
  Instance();
  RoomService::Get().AcceptInvitation(invitationId, instance_);
}

// Gives up a room only before the match has started; during a match the call does nothing. Setting
// IsGameEnd makes callbacks that still reach this object, such as setup progress or a late
// connection, stop before they open the waiting room or change scene.
void ZRMultiPlay::LeaveRoom() {
  if (IsGameStart) return;
  isShoWaitingRoomUI = false;
  IsGameStart = false;
  IsGameEnd = true;
  // The service holds this instance until its OnLeftRoom; keep it alive past the reset either way.
  const std::shared_ptr<ZRMultiPlay> keep = instance_;
  RoomService::Get().LeaveRoom();
  // Only the current instance clears the pointer, so an older one leaving late can't discard its
  // successor.
  if (instance_.get() == this) instance_.reset();
}

void ZRMultiPlay::OnMatchSetUp() { isMatchSetUp = true; }

std::optional<RoomParticipant> ZRMultiPlay::GetSelf() const { return RoomService::Get().GetSelf(); }

std::optional<RoomParticipant> ZRMultiPlay::GetParticipant(const std::string& participantId) const {
  return RoomService::Get().GetParticipant(participantId);
}

std::vector<RoomParticipant> ZRMultiPlay::GetParticipants() const {
  return RoomService::Get().GetConnectedParticipants();
}

// Returns the position in the order fixed at connection, or in the live participant list while
// that order is still empty; -1 means the id is unknown. With a fixed order of A, B, C, C stays
// slot 2 after B leaves, whereas the live list would move it to 1. Devices have to agree on this
// order, since SlotSpeaksForSender compares a sender's claimed slot with the one found here.
int ZRMultiPlay::GetSlotIndex(const std::string& participantId) const {
  const std::vector<RoomParticipant> participants = roomOrder.empty() ? GetParticipants() : roomOrder;
  for (std::size_t i = 0; i < participants.size(); ++i)
    if (participants[i].ParticipantId == participantId) return static_cast<int>(i);
  return -1;
}

void ZRMultiPlay::SendMessageFishID(int slot, std::uint16_t fishId) { Broadcast(PackingFishID(slot, fishId)); }

void ZRMultiPlay::SendMessageInGame(int slot, int damage) { Broadcast(PackingInGame(slot, damage)); }

void ZRMultiPlay::SendMessagePlayerInfo(int slot, const std::string& name, const std::string& participantId,
                                        bool onbuff1, bool onbuff2, const std::string& country, int atk,
                                        int badge) {
  Broadcast(PackingPlayerInfo(slot, name, participantId, onbuff1, onbuff2, country, atk, badge));
}

void ZRMultiPlay::SendMessageEmoticon(int slot, int emoticonType) { Broadcast(PackingEmoticon(slot, emoticonType)); }

void ZRMultiPlay::SendMessageResult(int slot, int badge, const std::string& country, int damage, int atk) {
  Broadcast(PackingResult(slot, badge, country, damage, atk));
}

void ZRMultiPlay::SendMessageRequestPlayerInfo(int slot) { Broadcast(PackingRequestPlayerInfo(slot)); }

std::vector<std::uint8_t> ZRMultiPlay::PackingFishID(int slot, std::uint16_t fishId) {
  ZRPacketFishID packet;
  packet.PacketType = static_cast<int>(ePacketType::FishID);
  packet.PlayerSlotIndex = slot;
  packet.FishID = fishId;
  return ZRPacketCodec::Pack(packet);
}

std::vector<std::uint8_t> ZRMultiPlay::PackingInGame(int slot, int damage) {
  ZRPacketInGame packet;
  packet.PacketType = static_cast<int>(ePacketType::InGame);
  packet.PlayerSlotIndex = slot;
  packet.Damage = damage;
  return ZRPacketCodec::Pack(packet);
}

std::vector<std::uint8_t> ZRMultiPlay::PackingPlayerInfo(int slot, const std::string& name,
                                                         const std::string& participantId, bool onbuff1,
                                                         bool onbuff2, const std::string& country, int atk,
                                                         int badge) {
  ZRPacketPlayerInfo packet;
  packet.PacketType = static_cast<int>(ePacketType::PlayerInfo);
  packet.PlayerSlotIndex = slot;
  packet.PlayerName = name;
  packet.ParticipantId = participantId;
  packet.Onbuff1 = onbuff1;
  packet.Onbuff2 = onbuff2;
  packet.Country = country;
  packet.Atk = atk;
  packet.Badge = badge;
  return ZRPacketCodec::Pack(packet);
}

std::vector<std::uint8_t> ZRMultiPlay::PackingEmoticon(int slot, int emoticonType) {
  ZRPacketEmoticon packet;
  packet.PacketType = static_cast<int>(ePacketType::Emoticon);
  packet.PlayerSlotIndex = slot;
  packet.EmoticonType = emoticonType;
  return ZRPacketCodec::Pack(packet);
}

std::vector<std::uint8_t> ZRMultiPlay::PackingResult(int slot, int badge, const std::string& country, int damage,
                                                     int atk) {
  ZRPacketResult packet;
  packet.PacketType = static_cast<int>(ePacketType::Result);
  packet.PlayerSlotIndex = slot;
  packet.Badge = badge;
  packet.Country = country;
  packet.Damage = damage;
  packet.Atk = atk;
  return ZRPacketCodec::Pack(packet);
}

// Dispatch reads nothing beyond the head for this packet type, so the slot is the only value that
// has to be filled in besides the type.
std::vector<std::uint8_t> ZRMultiPlay::PackingRequestPlayerInfo(int slot) {
  ZRPacketResult packet;
  packet.PacketType = static_cast<int>(ePacketType::RequestPlayerInfo);
  packet.PlayerSlotIndex = slot;
  return ZRPacketCodec::Pack(packet);
}

void ZRMultiPlay::LogDropped(const std::string& why) {
  Log::Warning(LogCategory::Service, "Multi packet dropped: " + why);
}

// Each SendMessage method ends here, and the bytes go to the whole room. There is no way to
// address a single player, so even a reply to one peer reaches the others.
void ZRMultiPlay::Broadcast(const std::vector<std::uint8_t>& bytes) { RoomService::Get().SendMessageToAll(false, bytes); }

// Progress can be reported repeatedly; isShoWaitingRoomUI lets the waiting room open once, and
// IsGameEnd keeps it closed for a room already left.
void ZRMultiPlay::OnRoomSetupProgress(float) {
  if (IsGameEnd || isShoWaitingRoomUI) return;
  isShoWaitingRoomUI = true;
  RoomService::Get().ShowWaitingRoomUI();
}

void ZRMultiPlay::OnRoomConnected(bool success) {
  if (!success) {
    Log::Warning(LogCategory::Service, "Multi room could not be connected");
    if (!IsGameStart) LeaveRoom();
    return;
  }
  IsGameStart = true;
  isShoWaitingRoomUI = false;
  if (IsGameEnd) return;
  // The order and player count are stored before the scene change, so the match scene can rely on
  // them from its start. From here on GetSlotIndex uses this copy instead of the live list.
  roomOrder = GetParticipants();
  PlayerNum = static_cast<int>(roomOrder.size());
  BaseFrame::FlowNavigationHelper::ChangeScene(BaseFrame::eScene::ZR_04_Multi, BaseFrame::ePageUi::Null);
}

// After an ordinary LeaveRoom instance_ is empty, so the test below passes and the lobby is told.
// The callback stops early only when another instance has taken over.
void ZRMultiPlay::OnLeftRoom() {
  // A room left for a newer search must not hide that search's loading bar.
  if (instance_ && instance_.get() != this) return;
  if (std::shared_ptr<IMultiRoomExit> lobby = Registered<IMultiRoomExit>()) lobby->OnMultiRoomExit();
}

// One participant leaving before the match starts gives up the whole room. Once IsGameStart is
// set, LeaveRoom returns at once and the departure is only logged.
void ZRMultiPlay::OnParticipantLeft(const RoomParticipant& participant) {
  Log::Verbose(LogCategory::Service, "Multi participant left: " + participant.ParticipantId);
  LeaveRoom();
}

void ZRMultiPlay::OnPeersConnected(const std::vector<std::string>&) {}

void ZRMultiPlay::OnPeersDisconnected(const std::vector<std::string>& participantIds) {
  for (const std::string& id : participantIds) {
    Log::Verbose(LogCategory::Service, "Multi peer disconnected: " + id);
    LeaveRoom();
  }
}

// Decodes the bytes twice: first as the bare head, to learn the type and claimed slot, then in
// Dispatch as the full packet. Nothing reaches a receiver until the slot check has passed.
void ZRMultiPlay::OnRealTimeMessageReceived(bool, const std::string& senderId, const std::vector<std::uint8_t>& data) {
  const std::optional<ZRPacketHead> head = UnPacking<ZRPacketHead>(data);
  if (!head) return;
  const int senderSlot = GetSlotIndex(senderId);
  if (!SlotSpeaksForSender(*head, senderId, senderSlot)) return;
  Dispatch(*head, senderId, senderSlot, data);
}

// The slot a packet speaks for is its sender's, which the room reports; a peer cannot speak for
// another slot, nor for this device's own.
bool ZRMultiPlay::SlotSpeaksForSender(const ZRPacketHead& head, const std::string& senderId, int senderSlot) const {
  // GetSlotIndex gives -1 for an id it can't find, and that must be caught before the slot is
  // compared or used.
  if (senderSlot < 0) {
    LogDropped("sender " + senderId + " is not in the room");
    return false;
  }
  // For example, a sender that the room places in slot 2 but whose packet says 0 is dropped here.
  if (head.PlayerSlotIndex != senderSlot) {
    LogDropped("sender in slot " + std::to_string(senderSlot) + " speaks for slot " +
               std::to_string(head.PlayerSlotIndex));
    return false;
  }
  // When the room reports no self, this last check is skipped and the packet goes through.
  const std::optional<RoomParticipant> self = GetSelf();
  if (self && senderSlot == GetSlotIndex(self->ParticipantId)) {
    LogDropped("packet names this device's own slot " + std::to_string(senderSlot));
    return false;
  }
  return true;
}

void ZRMultiPlay::Dispatch(const ZRPacketHead& head, const std::string& senderId, int senderSlot,
                           std::span<const std::uint8_t> bytes) {
  // May be null when no fight screen is registered. Packets for it are then still decoded but go
  // no further, while emoticons and info requests don't depend on it.
  const std::shared_ptr<IMultiPacketReceiver> fight = Registered<IMultiPacketReceiver>();
  switch (static_cast<ePacketType>(head.PacketType)) {
    case ePacketType::FishID:
      // Slot 0 decides the fish for the room, so a fish id from another slot is refused even
      // though its slot check passed.
      if (senderSlot != 0) {
        LogDropped("fish id from slot " + std::to_string(senderSlot) + "; only slot 0 announces the fish");
        return;
      }
      if (auto packet = UnPacking<ZRPacketFishID>(bytes); packet && fight) fight->SetMultiFishID(*packet);
      return;
    case ePacketType::InGame:
      if (auto packet = UnPacking<ZRPacketInGame>(bytes); packet && fight) fight->SetMultiInGame(*packet);
      return;
    case ePacketType::PlayerInfo:
      if (auto packet = UnPacking<ZRPacketPlayerInfo>(bytes)) {
        // The id inside the packet must match the one the room reports, or a peer could present
        // itself as a different participant.
        if (packet->ParticipantId != senderId) {
          LogDropped("player info names participant " + packet->ParticipantId + " but comes from " + senderId);
          return;
        }
        // The name and country come from another device, so both go through MultiPeerText before
        // the fight sees them.
        packet->PlayerName = MultiPeerText::ShortenName(packet->PlayerName);
        packet->Country = MultiPeerText::CheckedCountry(packet->Country);
        if (fight) fight->SetMultiPlayerInfo(*packet);
      }
      return;
    case ePacketType::Emoticon:
      DispatchEmoticon(bytes);
      return;
    case ePacketType::Result:
      if (auto packet = UnPacking<ZRPacketResult>(bytes)) {
        packet->Country = MultiPeerText::CheckedCountry(packet->Country);
        if (fight) fight->SetMultiResult(*packet);
      }
      return;
    case ePacketType::RequestPlayerInfo:
      AnswerRequestPlayerInfo(senderId);
      return;
  }
  // Reached only by types without a case above, since each case returns. Such packets are logged
  // and ignored.
  Log::Verbose(LogCategory::Service, "Multi packet of unknown type " + std::to_string(head.PacketType) + " ignored");
}

// The active scene picks the receiver: the match scene uses the fight's packet receiver, the
// in-game scene the separate emoticon receiver. In another scene, or with none active, the
// emoticon is dropped.
void ZRMultiPlay::DispatchEmoticon(std::span<const std::uint8_t> bytes) {
  const std::optional<ZRPacketEmoticon> packet = UnPacking<ZRPacketEmoticon>(bytes);
  if (!packet) return;
  const std::string scene = ActiveSceneName();
  std::shared_ptr<IMultiEmoticonReceiver> receiver;
  if (scene == kMatchSceneName) receiver = Registered<IMultiPacketReceiver>();
  else if (scene == kGameSceneName) receiver = Registered<IMultiEmoticonReceiver>();
  if (receiver) receiver->SetMultiEmoticon(*packet);
}

// Replies with this player's details once OnMatchSetUp has been called. Earlier requests are
// ignored without being recorded, so a peer that asks too soon can ask again and be answered
// straight away.
void ZRMultiPlay::AnswerRequestPlayerInfo(const std::string& senderId) {
  if (!isMatchSetUp || !_playerVm) return;
  const double now = eng::Time::unscaledTimeAsDouble();
  const auto last = lastAnswerTime.find(senderId);
  // The limit is kept per sender and measured from the last reply. A refused request doesn't renew
  // the time, so a peer that keeps asking still gets an answer once the interval has passed.
  if (last != lastAnswerTime.end() && now - last->second < kRequestAnswerInterval) return;
  lastAnswerTime[senderId] = now;
  const PlayerBundleV1& bundle = *_playerVm->PlayerBundle;
  const MultiGroupBundle& multi = bundle.MultiGroup;
  SendMessagePlayerInfo(multi.m_MultiMySlotIndex, multi.m_MultiMyName.value_or(""),
                        multi.m_MultiMyParticipantId.value_or(""), multi.m_flagMultiBuff1, multi.m_flagMultiBuff2,
                        multi.m_MyCountry, multi.m_MultiMyAtk, multi.m_MultiMyBadge);
  // Receivers accept the fish id only from slot 0, so the player in that slot repeats it here for
  // a peer that may have missed it.
  if (multi.m_MultiMySlotIndex == 0) SendMessageFishID(0, bundle.PlayerInfoGroup.m_wFishID);
}
