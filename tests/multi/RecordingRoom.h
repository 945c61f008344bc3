/*
 * Wraps another room service and passes each call straight to it, so the code under test talks to
 * a working room. Only SendMessageToAll does more: it unpacks the outgoing bytes, stamps them with
 * the time and stores them in sent before handing them on. OfType then filters that record for a
 * test.
 */
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "multi/packet/ZRPacketCodec.h"
#include "multi/packet/ZRPacketInGame.h"
#include "platform/rooms/IRoomService.h"

namespace test {

// The in-process room with this device's broadcasts recorded on the way out, with the game's
// unscaled time they left at.
class RecordingRoom : public IRoomService {
 public:
  struct Sent {
    double at = 0;
    // A result packet (type 4) also has a Damage key, so its damage is read here too; the keys
    // this struct lacks are skipped.
    ZRPacketInGame packet;  // the head and, for type 1, the damage
  };

  // The inner room must not be null, since each forwarded call dereferences it.
  explicit RecordingRoom(std::shared_ptr<IRoomService> inner) : inner_(std::move(inner)) {}

  std::vector<Sent> sent;

  // Gives copies in send order, so the result stays valid while further broadcasts grow sent.
  std::vector<Sent> OfType(int type) const {
    std::vector<Sent> found;
    for (const Sent& s : sent)
      if (s.packet.PacketType == type) found.push_back(s);
    return found;
  }

  void Pump() override { inner_->Pump(); }
  void CreateQuickGame(int a, int b, int v, std::shared_ptr<IRoomListener> l) override { inner_->CreateQuickGame(a, b, v, std::move(l)); }
  void CreateWithInvitationScreen(int a, int b, int v, std::shared_ptr<IRoomListener> l) override {
    inner_->CreateWithInvitationScreen(a, b, v, std::move(l));
  }
  void AcceptFromInbox(std::shared_ptr<IRoomListener> l) override { inner_->AcceptFromInbox(std::move(l)); }
  void AcceptInvitation(const std::string& id, std::shared_ptr<IRoomListener> l) override { inner_->AcceptInvitation(id, std::move(l)); }
  void ShowWaitingRoomUI() override { inner_->ShowWaitingRoomUI(); }
  void LeaveRoom() override { inner_->LeaveRoom(); }
  std::optional<RoomParticipant> GetSelf() const override { return inner_->GetSelf(); }
  std::optional<RoomParticipant> GetParticipant(const std::string& id) const override { return inner_->GetParticipant(id); }
  std::vector<RoomParticipant> GetConnectedParticipants() const override { return inner_->GetConnectedParticipants(); }
  void SendMessageToAll(bool reliable, std::span<const std::uint8_t> data) override {
    std::string error;
    // Recorded before the inner room sees the bytes, so whatever that call sets off already finds
    // the entry. Bytes that do not unpack are missing from sent but are still broadcast.
    if (auto packet = ZRPacketCodec::UnPack<ZRPacketInGame>(data, error)) sent.push_back({eng::Time::unscaledTimeAsDouble(), *packet});
    inner_->SendMessageToAll(reliable, data);
  }
  bool IsReachable() const override { return inner_->IsReachable(); }

 private:
  std::shared_ptr<IRoomService> inner_;
};

}  // namespace test
