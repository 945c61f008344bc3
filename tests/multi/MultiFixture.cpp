/*
 * Gives tests of ZRMultiPlay a container with a fresh player and recording receivers instead of
 * real pages. Packets are handed straight to its message handler, so a test decides who sent what.
 * A test that needs a room calls UseFakeRoom first, which also fills in the player's own slot, id
 * and name.
 */
#include "tests/multi/MultiFixture.h"

#include "data/tables/BF_Table.h"
#include "engine/core/SceneManager.h"
#include "frame/app/BF_App.h"
#include "model/PlayerViewModel.h"
#include "multi/room/RoomService.h"

namespace test {

namespace {

const BF_Table& Tables() {
  BF_Table& tables = BF_Table::Instance();
  // The tables are one shared instance, and Init is skipped once tableCount is -1, so later tests
  // can reuse what is loaded.
  if (tables.tableCount != -1) tables.Init();
  return tables;
}

}  // namespace

MultiFixture::MultiFixture() {
  player = std::make_shared<PlayerViewModel>(std::make_shared<PlayerBundleV1>(PlayerBundleV1::GenerateNew(Tables())),
                                             Tables());
  eng::DiContainer& ioc = BaseFrame::BF_App::Ioc();
  // Clears registrations left by an earlier test before the new ones go in.
  ioc.Reset();
  ioc.RegisterInstance<PlayerViewModel>(player);
  ioc.RegisterInstance<IMultiPacketReceiver>(receiver);
  ioc.RegisterInstance<IMultiEmoticonReceiver>(resultPage);
  ioc.RegisterInstance<IMultiRoomExit>(receiver);
}

MultiFixture::~MultiFixture() {
  // Leaving the room comes before both resets, while the room service and the registered receivers
  // are still in place.
  if (!ZRMultiPlay::GetNullCheck()) {
    ZRMultiPlay::Instance().IsGameStart = false;
    ZRMultiPlay::Instance().LeaveRoom();
  }
  RoomService::Reset();
  BaseFrame::BF_App::Ioc().Reset();
}

void MultiFixture::UseFakeRoom(int ownSlot) {
  room = std::make_shared<FakeRoomService>();
  for (int slot = 0; slot < 4; ++slot) room->participants.push_back({Id(slot), "Player " + std::to_string(slot)});
  // Participants were added in slot order, so the slot is also the index; ownSlot must be 0 to 3.
  // With slot 2 the room knows this device as "Player 2" while the bundle says "Me", which tells
  // the two names apart.
  room->self = room->participants[static_cast<std::size_t>(ownSlot)];
  RoomService::Set(room);
  MultiGroupBundle& multi = player->PlayerBundle->MultiGroup;
  multi.m_MultiMySlotIndex = ownSlot;
  multi.m_MultiMyParticipantId = Id(ownSlot);
  multi.m_MultiMyName = "Me";
  multi.m_MyCountry = "kr";
}

void MultiFixture::Receive(int senderSlot, const std::vector<std::uint8_t>& bytes) {
  ZRMultiPlay::Instance().OnRealTimeMessageReceived(false, Id(senderSlot), bytes);
}

// Takes any sender id and raw text, so a test can use a stranger's id or bytes that form no valid
// packet.
void MultiFixture::Receive(const std::string& senderId, const std::string& text) {
  ZRMultiPlay::Instance().OnRealTimeMessageReceived(false, senderId, {text.begin(), text.end()});
}

void MultiFixture::EnterScene(const std::string& name) {
  // An empty scene is registered only for an unknown name, so an existing registration is kept.
  // The load is then given up to ten frames to take effect.
  if (!eng::SceneManager::IsRegistered(name)) eng::SceneManager::RegisterScene(name, [] {});
  eng::SceneManager::LoadScene(name);
  h.StepUntil([&] {
    const eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene && scene->name() == name;
  }, 10);
}

}  // namespace test
