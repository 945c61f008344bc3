#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "multi/room/InProcessRoomSettings.h"
#include "multi/room/SimulatedOpponent.h"
#include "platform/rooms/RoomServiceBase.h"

// The room service that needs nothing installed: this device and three simulated opponents in
// one process, on the game's frame loop and unscaled clock. Messages between them cross a seeded
// network that delays, loses, reorders and duplicates them; scripted faults try the game's
// answers to a misbehaving room.
class InProcessRoomService : public RoomServiceBase {
 public:
  explicit InProcessRoomService(InProcessRoomSettings settings);

  void CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                       std::shared_ptr<IRoomListener> listener) override;
  // Nobody here to invite or be invited by: the opponents stand in for the invited players.
  void CreateWithInvitationScreen(int minOpponents, int maxOpponents, int variant,
                                  std::shared_ptr<IRoomListener> listener) override;
  void AcceptFromInbox(std::shared_ptr<IRoomListener> listener) override;
  void AcceptInvitation(const std::string& invitationId, std::shared_ptr<IRoomListener> listener) override;
  void LeaveRoom() override;

  std::optional<RoomParticipant> GetSelf() const override;
  std::optional<RoomParticipant> GetParticipant(const std::string& participantId) const override;
  std::vector<RoomParticipant> GetConnectedParticipants() const override;
  void SendMessageToAll(bool reliable, std::span<const std::uint8_t> data) override;
  bool IsReachable() const override { return settings_.reachable; }

  InProcessRoomSettings& settings() { return settings_; }
  // The room's opponents, in slot order without this device (empty outside a room).
  const std::vector<SimulatedOpponent>& opponents() const { return opponents_; }

 protected:
  void Advance() override;

 private:
  static constexpr int kDevice = -1;  // the receiver index of this device

  struct Member {
    RoomParticipant who;
    bool joined = false;
    bool connected = false;
  };
  struct InFlight {
    double due = 0;
    std::uint64_t order = 0;  // keeps messages due at the same time in sending order
    int to = kDevice;
    std::string from;
    std::vector<std::uint8_t> bytes;
  };

  void StartRoom(std::shared_ptr<IRoomListener> listener);
  void MakeMembers();
  void MakeOpponents();
  std::vector<std::uint16_t> FishChoice() const;
  bool HasFault(RoomFault::Kind kind) const;
  void AdvanceSetUp(double now);
  void ApplyFaults(double now);
  void ApplyFault(const RoomFault& fault);
  void Deliver(double now);
  void SendFrom(const std::string& from, std::vector<std::uint8_t> bytes);
  void Route(const std::string& from, int to, const std::vector<std::uint8_t>& bytes);
  double Now() const;
  double Uniform(double low, double high);
  int SlotOf(const std::string& participantId) const;

  InProcessRoomSettings settings_;
  RoomParticipant self_;  // this device in the current room
  std::mt19937 random_;
  std::vector<Member> members_;  // room order: the slots
  std::vector<SimulatedOpponent> opponents_;
  std::vector<InFlight> inFlight_;
  std::vector<bool> faultDone_;
  std::uint64_t sent_ = 0;
  double createdAt_ = 0;
  std::optional<double> connectedAt_;
  int joinedOpponents_ = 0;
};
