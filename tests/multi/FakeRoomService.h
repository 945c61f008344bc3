/*
 * Replaces a real room in tests that drive the multiplayer code by hand. Requests are noted as
 * text in calls and sent bytes are copied into sent, while a request that opens a room also keeps
 * its listener, through which the test then raises events itself. Queries simply return the public
 * fields, so a test sets those first.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/rooms/IRoomService.h"

namespace test {

// A room that does only what the test says: its participants are set, its sends are recorded,
// and its events are whatever the test calls on the listener.
class FakeRoomService : public IRoomService {
 public:
  std::vector<std::string> calls;  // "quick 3 3 0", "leave", "waiting room" ...
  std::vector<std::vector<std::uint8_t>> sent;
  std::vector<RoomParticipant> participants;
  // Kept apart from participants, so a test can leave the device out of the list or give it no
  // identity at all.
  std::optional<RoomParticipant> self;
  std::shared_ptr<IRoomListener> listener;
  bool reachable = true;

  void Pump() override {}
  void CreateQuickGame(int minOpponents, int maxOpponents, int variant, std::shared_ptr<IRoomListener> l) override {
    calls.push_back("quick " + std::to_string(minOpponents) + " " + std::to_string(maxOpponents) + " " +
                    std::to_string(variant));
    listener = std::move(l);
  }
  // Opponent limits and variant are ignored here; only the quick game records them.
  void CreateWithInvitationScreen(int, int, int, std::shared_ptr<IRoomListener> l) override {
    calls.push_back("invitation screen");
    listener = std::move(l);
  }
  void AcceptFromInbox(std::shared_ptr<IRoomListener> l) override {
    calls.push_back("inbox");
    listener = std::move(l);
  }
  void AcceptInvitation(const std::string& id, std::shared_ptr<IRoomListener> l) override {
    calls.push_back("accept " + id);
    listener = std::move(l);
  }
  void ShowWaitingRoomUI() override { calls.push_back("waiting room"); }
  // Only records the request: listener, participants and self stay as they are, and no event
  // follows.
  void LeaveRoom() override { calls.push_back("leave"); }
  std::optional<RoomParticipant> GetSelf() const override { return self; }
  std::optional<RoomParticipant> GetParticipant(const std::string& id) const override {
    for (const RoomParticipant& p : participants)
      if (p.ParticipantId == id) return p;
    return std::nullopt;
  }
  std::vector<RoomParticipant> GetConnectedParticipants() const override { return participants; }
  // The span merely views the caller's bytes, so they are copied to outlive the call. The first
  // argument is dropped.
  void SendMessageToAll(bool, std::span<const std::uint8_t> data) override { sent.emplace_back(data.begin(), data.end()); }
  bool IsReachable() const override { return reachable; }
};

}  // namespace test
