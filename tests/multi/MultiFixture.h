#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/services/Log.h"
#include "multi/ZRMultiPlay.h"
#include "support/Harness.h"
#include "tests/multi/FakeRoomService.h"
#include "tests/multi/RecordingPacketReceiver.h"

class PlayerViewModel;

namespace test {

// A headless engine, the app container with a fresh player and a recording receiver in the fight
// model's, result page's and lobby's places, and a room service of the test's choice.
class MultiFixture : public testing::Test {
 protected:
  MultiFixture();
  ~MultiFixture() override;

  // The fake room of four with this device in slot `ownSlot`; the other ids are "p0" ... "p3".
  void UseFakeRoom(int ownSlot);
  static std::string Id(int slot) { return "p" + std::to_string(slot); }
  void Receive(int senderSlot, const std::vector<std::uint8_t>& bytes);
  void Receive(const std::string& senderId, const std::string& text);
  // Makes the active scene the one of this name.
  void EnterScene(const std::string& name);

  Harness h;
  eng::Log::ScopedCapture log;
  std::shared_ptr<PlayerViewModel> player;
  std::shared_ptr<RecordingPacketReceiver> receiver = std::make_shared<RecordingPacketReceiver>();  // fight model, lobby
  std::shared_ptr<RecordingPacketReceiver> resultPage = std::make_shared<RecordingPacketReceiver>();
  std::shared_ptr<FakeRoomService> room;
};

}  // namespace test
