// A player for the broker room tests that runs as a process of its own, so a test can kill it:
//   room_test_player CREDENTIALS NAME
// It asks for a quick match, prints "connected" once its room is made, then broadcasts a damage
// packet every 200 ms until it is killed.
#include <chrono>
#include <iostream>
#include <thread>

#include "engine/core/Engine.h"
#include "multi/ZRMultiPlay.h"
#include "platform/rooms/NatsRoomService.h"

namespace {

class PrintingListener : public IRoomListener {
 public:
  bool connected = false;
  void OnRoomSetupProgress(float) override {}
  void OnRoomConnected(bool success) override {
    connected = success;
    std::cout << (success ? "connected" : "failed") << std::endl;
  }
  void OnLeftRoom() override {}
  void OnParticipantLeft(const RoomParticipant&) override {}
  void OnPeersConnected(const std::vector<std::string>&) override {}
  void OnPeersDisconnected(const std::vector<std::string>&) override {}
  void OnRealTimeMessageReceived(bool, const std::string&, const std::vector<std::uint8_t>&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  std::string error;
  std::optional<RoomCredentials> credentials = RoomCredentials::Read(argv[1], error);
  if (!credentials) {
    std::cerr << error << std::endl;
    return 1;
  }
  NatsRoomSettings settings;
  settings.credentials = *credentials;
  settings.playerName = argv[2];
  auto service = std::make_shared<NatsRoomService>(settings);
  auto listener = std::make_shared<PrintingListener>();
  service->CreateQuickGame(3, 3, 0, listener);
  constexpr float kFrame = 1.0f / 60;
  int damage = 0;
  for (int frame = 0;; ++frame) {
    eng::Engine::Get().Step(kFrame);
    if (listener->connected && frame % 12 == 0) {
      int slot = 0;
      const auto players = service->GetConnectedParticipants();
      for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].ParticipantId == credentials->user) slot = static_cast<int>(i);
      service->SendMessageToAll(false, ZRMultiPlay::PackingInGame(slot, damage += 10));
    }
    std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
  }
}
