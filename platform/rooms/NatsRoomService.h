#pragma once
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/rooms/NatsConnection.h"
#include "platform/rooms/NatsRoomSettings.h"
#include "platform/rooms/RoomServiceBase.h"

// Rooms over the NATS broker, for players on separate processes or machines. A quick match is
// asked of the matchmakers, which order the four players once and tell each the same list; then
// each player publishes on its own subject of the room, and the broker, not the packet, says who
// sent what. Everything the broker brings arrives on the client library's threads and is handled
// on the main thread in Pump.
class NatsRoomService : public RoomServiceBase {
 public:
  explicit NatsRoomService(NatsRoomSettings settings);
  ~NatsRoomService() override;

  void CreateQuickGame(int minOpponents, int maxOpponents, int variant,
                       std::shared_ptr<IRoomListener> listener) override;
  // The broker's rooms have no invitations: the invitation screen makes a quick match.
  void CreateWithInvitationScreen(int minOpponents, int maxOpponents, int variant,
                                  std::shared_ptr<IRoomListener> listener) override;
  void AcceptFromInbox(std::shared_ptr<IRoomListener> listener) override;
  void AcceptInvitation(const std::string& invitationId, std::shared_ptr<IRoomListener> listener) override;
  void LeaveRoom() override;

  std::optional<RoomParticipant> GetSelf() const override;
  std::optional<RoomParticipant> GetParticipant(const std::string& participantId) const override;
  std::vector<RoomParticipant> GetConnectedParticipants() const override;
  void SendMessageToAll(bool reliable, std::span<const std::uint8_t> data) override;
  bool IsReachable() const override;

  // The room's name on the broker; empty outside a room.
  const std::string& roomName() const { return roomName_; }

 protected:
  void Advance() override;
  int PlayersSoFar() const override { return playersSoFar_; }

 private:
  enum class State { Idle, Connecting, Searching, InMatch };
  struct Arrival {
    enum class Kind { Message, Disconnected, Reconnected, Closed, AsyncError } kind;
    std::string subject;
    std::vector<std::uint8_t> data;
    std::string text;
  };
  struct Member {
    RoomParticipant who;
    bool connected = true;
  };

  void NoRoomFor(std::shared_ptr<IRoomListener> listener, const std::string& why);
  void StartConnect();
  void TakeConnectResult();
  void StartSearch();
  void SendRequest(double now);
  void FailSearch(const std::string& why);
  void Handle(Arrival& arrival, double now);
  void HandleNotice(const std::vector<std::uint8_t>& data, double now);
  void EnterRoom(const std::string& roomName, std::vector<Member> members);
  void HandleRoomMessage(const std::string& subject, std::vector<std::uint8_t> data);
  void HandleLeft(const std::vector<std::uint8_t>& data);
  void DropRoomSubscriptions();
  void Push(Arrival arrival);
  double Now() const;

  NatsRoomSettings settings_;
  State state_ = State::Idle;

  std::unique_ptr<NatsConnection> connection_;
  std::thread connecting_;
  std::mutex connectMutex_;
  std::unique_ptr<NatsConnection> connected_;  // handed over by the connecting thread
  std::optional<std::string> connectError_;
  bool connectDone_ = false;

  std::mutex arrivalsMutex_;
  std::vector<Arrival> arrivals_;

  std::unique_ptr<NatsConnection::Subscription> noticeSub_, roomSub_, leftSub_;
  std::string roomName_;
  std::vector<Member> members_;
  int playersSoFar_ = 1;
  double lastRequest_ = 0;
  double lastMatchmakerWord_ = 0;
};
