#pragma once
#include <memory>
#include <string>

#include "e2e/CastFixture.h"
#include "engine/games/GamesService.h"
#include "engine/games/LocalGamesService.h"
#include "engine/services/Log.h"
#include "multi/FightingMultiViewModel.h"
#include "multi/MultiPages.h"
#include "multi/MultiReadyViewController.h"
#include "multi/MultiResultViewController.h"
#include "multi/MultiViewController.h"
#include "multi/ZRMultiPlay.h"
#include "multi/room/InProcessRoomService.h"
#include "multi/room/RoomService.h"
#include "platform/ZRPlatform.h"
#include "support/TempDir.h"
#include "tests/multi/RecordingRoom.h"

namespace test {

// The whole game headless (the debug start), signed in to the local games service, with the
// in-process room of three simulated opponents; the player's finger plays the match.
class MatchFixture {
 public:
  explicit MatchFixture(InProcessRoomSettings settings = {}, unsigned seed = Harness::kSeed);
  ~MatchFixture();

  // The multiplayer lobby pushed over the fishing lobby.
  MultiReadyViewController* OpenLobby();
  // From the lobby's start button to the match page playing (the countdown over).
  bool StartMatch();
  // The cast, the bite answered and the fight begun.
  bool Hook();
  // Keeps the gauge in its band until the fish is landed or the match is over.
  void FightToTheEnd();
  // The result page in front of the game scene.
  bool WaitForResult(int frames = 60 * 20);

  std::string ActiveScene() const;
  MultiViewController* Match() const { return MultiPages::Get<MultiViewController>(); }
  MultiResultViewController* Result() const { return MultiPages::Get<MultiResultViewController>(); }
  MultiReadyViewController* Lobby() const { return MultiPages::Get<MultiReadyViewController>(); }
  FightingMultiViewModel& Fight() const { return *BaseFrame::BF_App::Ioc().GetInstance<FightingMultiViewModel>(); }
  PlayerViewModel& Player() const { return game.Player(); }
  MultiGroupBundle& Multi() const { return Player().PlayerBundle->MultiGroup; }
  InProcessRoomService& Room() const { return *room; }
  // The network as the device sees it.
  void SetReachable(bool reachable);
  // The player fights with the strongest rod (the match's set-up reads the equipment's stats).
  void EquipStrongestRod();
  // The own record of the room.
  const ZRMultiPlayerInfo& Own() const { return Multi().m_MultiPlayerInfoList.at(static_cast<std::size_t>(Multi().m_MultiMySlotIndex)); }

  eng::Log::ScopedCapture log;
  TempDir dir;
  std::shared_ptr<eng::LocalGamesService> games;
  std::shared_ptr<InProcessRoomService> room;
  std::shared_ptr<RecordingRoom> recorder;
  mutable CastFixture game;
};

}  // namespace test
