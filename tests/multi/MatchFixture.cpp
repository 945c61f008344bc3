/*
 * Boots the game on local services and drives it frame by frame as a player would. The helpers
 * follow the course of a match: StartMatch, Hook, FightToTheEnd, WaitForResult, each relying on
 * the state the one before it left. They report failure by their return value or leave it to the
 * caller to check the fight's phase.
 */
#include "tests/multi/MatchFixture.h"

#include "engine/core/SceneManager.h"
#include "engine/games/GamesDatabase.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "platform/ZRTimeServer.h"

namespace test {

// The comma expression installs the services and resets the time server before the game is
// constructed; only the seed reaches its constructor. This depends on game being declared last in
// the class, after the services it needs.
MatchFixture::MatchFixture(InProcessRoomSettings settings, unsigned seed)
    : games(std::make_shared<eng::LocalGamesService>(dir / eng::LocalGamesService::kFileName, 0)),
      room(std::make_shared<InProcessRoomService>(std::move(settings))),
      recorder(std::make_shared<RecordingRoom>(room)),
      game((eng::GamesService::Set(games), RoomService::Set(recorder), ZRTimeServer::ResetForTests(), seed)) {
  games->SetHeadlessChoice(eng::GamesDatabase::kSecondAccountId);
  ZRPlatform::Instance().Login();
  game.harness.StepUntil([] { return ZRPlatform::Instance().Authenticated(); }, 30);
}

MatchFixture::~MatchFixture() {
  // The room is left while the services are still installed; they are reset only afterwards.
  if (!ZRMultiPlay::GetNullCheck()) {
    ZRMultiPlay::Instance().IsGameStart = false;
    ZRMultiPlay::Instance().LeaveRoom();
  }
  RoomService::Reset();
  eng::GamesService::Reset();
}

void MatchFixture::SetReachable(bool reachable) {
  auto network = std::make_shared<eng::FakeReachability>();
  network->reachable = reachable;
  eng::Device::SetReachability(network);
}

void MatchFixture::EquipStrongestRod() {
  Player().PlayerBundle->PlayerGroup.m_wRod = 1032;
  Player().LoadStats();
}

std::string MatchFixture::ActiveScene() const {
  const eng::Scene* scene = eng::SceneManager::GetActiveScene();
  return scene ? scene->name() : std::string();
}

MultiReadyViewController* MatchFixture::OpenLobby() {
  BaseFrame::FlowNavigationHelper::PushPage(BaseFrame::ePageUi::MultiReady_Ui);
  game.harness.StepFrames(5);
  return Lobby();
}

bool MatchFixture::StartMatch() {
  MultiReadyViewController* lobby = Lobby() ? Lobby() : OpenLobby();
  if (!lobby) return false;
  lobby->OnMultiStartBtn();
  // Match() is tested first because the state in the bundle counts only once the match page
  // exists.
  return game.StepUntil([this] { return Match() && Multi().m_MultiGameState == eMultiGameState::Playing; }, 60 * 20);
}

bool MatchFixture::Hook() {
  game.Pull();
  game.harness.StepFrames(30);
  game.Release();
  if (!game.StepUntil([this] { return Fight().m_nPhase == 2; }, 60 * 10)) return false;
  game.Pull();
  // Leaving phase 2 is not enough: the fight has begun only if the next phase is 3, so any other
  // phase returns false.
  return game.StepUntil([this] { return Fight().m_nPhase != 2; }, 120) && Fight().m_nPhase == 3;
}

void MatchFixture::FightToTheEnd() {
  bool on = true;
  // Two thresholds keep the finger from flickering: at 0.70 it lets go, at 0.50 it stays as it
  // was, at 0.34 it pulls again. The loop gives up after 5400 rounds, and Match() is tested before
  // the fight because the page can go away.
  for (int i = 0; i < 60 * 90 && Match() && Fight().m_nPhase == 3; ++i) {
    const float gauge = Match()->m_Tension.m_fTensionGauge;
    if (on && gauge >= 0.68f) on = false;
    if (!on && gauge <= 0.35f) on = true;
    if (on && !game.pulled) game.Pull();
    else if (!on && game.pulled) game.Release();
    else game.harness.StepFrames(1);
  }
  if (game.pulled) game.Release();
}

bool MatchFixture::WaitForResult(int frames) {
  return game.StepUntil([this] { return Result() != nullptr && ActiveScene() == "ZR_02_InGame"; }, frames);
}

}  // namespace test
