/*
 * Plays whole matches against a simulated room that injects one fault, and checks where the game
 * ends up. WithFault builds the settings, MatchFixture boots the game with them, and the test
 * steps frames until a condition holds or a frame budget runs out. Faults during play must still
 * lead to a result with a complete ranking; faults while connecting must lead back to the lobby
 * with the room left. The log capture shows that the fault really happened, since a match that
 * simply ran well would meet the other checks too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/bundle/PlayerBundleV1.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "model/PlayerViewModel.h"
#include "multi/ZRMultiRanking.h"
#include "tests/multi/MatchFixture.h"

namespace test {
namespace {

// The opponent number is an index into Room().opponents(), not a slot, so a test that names an
// opponent must read the same index back. The lobby tests pass 0 for at, because their faults must
// strike before play begins.
InProcessRoomSettings WithFault(RoomFault::Kind kind, double at = 12, int opponent = 0) {
  InProcessRoomSettings settings;
  settings.faults.push_back({kind, at, opponent});
  return settings;
}

// Sorting first makes the check independent of slot order: ranks 2, 1, 4, 3 pass, while 1, 1, 3, 4
// fail at the second place, where 2 is expected. An empty list passes.
bool RanksArePermutation(const std::vector<ZRMultiPlayerInfo>& list) {
  std::vector<int> ranks;
  for (const ZRMultiPlayerInfo& r : list) ranks.push_back(r.ResultRank);
  std::sort(ranks.begin(), ranks.end());
  for (std::size_t i = 0; i < ranks.size(); ++i)
    if (ranks[i] != static_cast<int>(i) + 1) return false;
  return true;
}

struct BadPacket {
  RoomFault::Kind kind;
  const char* logged;  // what the drop says
};

class MatchBadPacketTest : public testing::TestWithParam<BadPacket> {};

// A peer's bad packet is dropped with a log line; the match plays on to its result.
TEST_P(MatchBadPacketTest, IsDroppedAndTheMatchPlaysToItsResult) {
  MatchFixture match(WithFault(GetParam().kind));
  ASSERT_TRUE(match.StartMatch());
  // One entry for each of the four players. The lambda below indexes it by list position, so it
  // must be at least as long as the record list.
  std::vector<int> lastDamage(4, 0);
  bool neverLower = true;
  const bool ended = match.game.StepUntil([&] {
    for (std::size_t i = 0; i < match.Multi().m_MultiPlayerInfoList.size(); ++i) {
      const int damage = match.Multi().m_MultiPlayerInfoList[i].Damage;
      // Once false it stays false, so a dip is caught even if the damage recovers later: 300, 200,
      // 400 fails although the last value is the highest.
      neverLower = neverLower && damage >= lastDamage[i];
      lastDamage[i] = damage;
    }
    return match.Result() != nullptr;
  }, 60 * 100);
  ASSERT_TRUE(ended);
  EXPECT_TRUE(match.log.Contains(eng::Log::Level::Warning, {GetParam().logged})) << GetParam().logged;
  EXPECT_TRUE(neverLower) << "no record's damage went back";
  EXPECT_TRUE(RanksArePermutation(match.Multi().m_MultiPlayerInfoList));
}

INSTANTIATE_TEST_SUITE_P(Faults, MatchBadPacketTest,
                         testing::Values(BadPacket{RoomFault::Kind::ForgedSlot, "speaks for slot"},
                                         BadPacket{RoomFault::Kind::MalformedPayload, "Multi packet dropped"}));

// Kept out of the parameterised suite because an unknown type is logged as Info, while the two
// faults there log a Warning.
TEST(MatchFaultTest, AnUnknownPacketTypeIsIgnoredAndTheMatchPlaysToItsResult) {
  MatchFixture match(WithFault(RoomFault::Kind::UnknownType));
  ASSERT_TRUE(match.StartMatch());
  ASSERT_TRUE(match.WaitForResult(60 * 100));
  EXPECT_TRUE(match.log.Contains(eng::Log::Level::Info, {"unknown type"}));
  EXPECT_TRUE(RanksArePermutation(match.Multi().m_MultiPlayerInfoList));
}

TEST(MatchFaultTest, AnOpponentWhoDropsOutKeepsItsLastRowAndTheOthersFinish) {
  MatchFixture match(WithFault(RoomFault::Kind::Disconnect, 20, 1));
  ASSERT_TRUE(match.StartMatch());
  // Id and slot are read before the drop: the log line is found by the id, the record by the slot.
  const std::string gone = match.Room().opponents()[1].profile().who.ParticipantId;
  const int goneSlot = match.Room().opponents()[1].profile().slot;
  ASSERT_TRUE(match.game.StepUntil([&] { return match.log.Contains(eng::Log::Level::Info, {"disconnected", gone}); }, 60 * 40));
  match.game.harness.StepFrames(30);  // a packet still on its way
  // Read only after the extra 30 frames, so damage from a late packet is already counted. Taken
  // earlier, such a packet would make the comparison at the end fail.
  const int frozen = match.Multi().m_MultiPlayerInfoList[static_cast<std::size_t>(goneSlot)].Damage;
  ASSERT_TRUE(match.WaitForResult(60 * 100));
  EXPECT_EQ(match.Multi().m_MultiPlayerInfoList[static_cast<std::size_t>(goneSlot)].Damage, frozen);
  EXPECT_TRUE(RanksArePermutation(match.Multi().m_MultiPlayerInfoList));
}

// Without its own place in the room the match cannot be played: back to the lobby, the room left.
TEST(MatchFaultTest, NoOwnParticipantGoesBackToTheLobbyAndLeavesTheRoom) {
  MatchFixture match(WithFault(RoomFault::Kind::NoOwnParticipant, 0));
  // StartMatch is no use here, as it waits for the Playing state, which this fault prevents.
  match.OpenLobby()->OnMultiStartBtn();
  // The match scene must be seen first. The next wait asks for the lobby's own scene, which would
  // already hold before the match scene loads.
  ASSERT_TRUE(match.game.StepUntil([&] { return match.ActiveScene() == "ZR_04_Multi"; }, 60 * 10));
  ASSERT_TRUE(match.game.StepUntil([&] { return match.ActiveScene() == "ZR_02_InGame" && match.Lobby(); }, 60 * 5));
  EXPECT_TRUE(BaseFrame::FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::MultiReady_Ui));
  EXPECT_FALSE(match.room->InRoom());
  // Either there is no ZRMultiPlay or it is not in a game. The null check comes first so that
  // Instance() is reached only when there is one.
  EXPECT_TRUE(ZRMultiPlay::GetNullCheck() || !ZRMultiPlay::Instance().IsGameStart);
  EXPECT_EQ(match.Match(), nullptr);
}

TEST(MatchFaultTest, AFailedConnectionHidesTheWaitingPanelAndStaysInTheLobby) {
  MatchFixture match(WithFault(RoomFault::Kind::ConnectionFailure, 0));
  MultiReadyViewController* lobby = match.OpenLobby();
  lobby->OnMultiStartBtn();
  // Checked right after the press, otherwise the wait for the panel to hide would pass at once on
  // a panel that never appeared.
  EXPECT_TRUE(lobby->m_StartLodingBar->activeSelf());
  ASSERT_TRUE(match.game.StepUntil([&] { return !lobby->m_StartLodingBar->activeSelf(); }, 60 * 10));
  EXPECT_EQ(match.ActiveScene(), "ZR_02_InGame");
  EXPECT_FALSE(match.room->InRoom());
  EXPECT_TRUE(ZRMultiPlay::GetNullCheck() || !ZRMultiPlay::Instance().IsGameStart);
}

}  // namespace
}  // namespace test
