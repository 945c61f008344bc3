#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "data/bundle/PlayerBundleV1.h"
#include "engine/core/Time.h"
#include "engine/games/GamesDatabase.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "model/PlayerViewModel.h"
#include "multi/MultiRankReward.h"
#include "multi/ZRMultiRanking.h"
#include "multi/packet/ePacketType.h"
#include "tests/multi/MatchFixture.h"

namespace test {
namespace {

constexpr int kInGame = static_cast<int>(ePacketType::InGame);

// A big fish that the room's damage alone does not kill, and the player strong enough to deal
// more than the 10,000 damage a reward needs.
InProcessRoomSettings BigFish() {
  InProcessRoomSettings settings;
  settings.fishIds = {1005};
  return settings;
}

double CpuSeconds(std::clock_t since) { return static_cast<double>(std::clock() - since) / CLOCKS_PER_SEC; }

std::vector<double> Gaps(const std::vector<RecordingRoom::Sent>& sends) {
  std::vector<double> gaps;
  for (std::size_t i = 1; i < sends.size(); ++i) gaps.push_back(sends[i].at - sends[i - 1].at);
  return gaps;
}

TEST(MatchRunTest, ALandedMatchCountsDownSendsDamageEveryTwoSecondsRanksAndPaysByRank) {
  const std::clock_t start = std::clock();
  MatchFixture match(BigFish());
  ASSERT_TRUE(match.game.ready);
  match.EquipStrongestRod();
  // The lobby takes the leaderboard's score as the ranking points: one short of the first achievement.
  match.games->ReportScore(TARNWICK_LEADERBOARD_MULTI, 49, [](bool) {});
  const int mcoins = match.Player().GetMCoin();
  const long long exp = match.Player().PlayerBundle->PlayerGroup.m_exp;
  match.OpenLobby()->OnMultiStartBtn();
  ASSERT_TRUE(match.game.StepUntil([&] { return match.Multi().m_MultiGameState == eMultiGameState::RadyCount; }, 60 * 10));
  const double countdownAt = eng::Time::unscaledTimeAsDouble();
  ASSERT_TRUE(match.game.StepUntil([&] { return match.Multi().m_MultiGameState == eMultiGameState::Playing; }, 60 * 10));
  EXPECT_NEAR(eng::Time::unscaledTimeAsDouble() - countdownAt, 5.0, 0.1);  // five digits, a second each
  EXPECT_EQ(match.ActiveScene(), "ZR_04_Multi");
  ASSERT_EQ(match.Multi().m_MultiPlayerInfoList.size(), 4u);
  ASSERT_TRUE(match.Hook());
  match.FightToTheEnd();
  ASSERT_EQ(match.Fight().m_nPhase, 4) << "the fish is landed";
  // Damage leaves every 2 s of play (more while a hold stood the timer still), and once more at the landing.
  const std::vector<RecordingRoom::Sent> damage = match.recorder->OfType(kInGame);
  ASSERT_GE(damage.size(), 5u);
  const std::vector<double> gaps = Gaps({damage.begin(), damage.end() - 1});
  EXPECT_NEAR(*std::min_element(gaps.begin(), gaps.end()), 2.0, 0.05);
  for (double gap : gaps) EXPECT_GE(gap, 2.0);
  EXPECT_EQ(damage.back().packet.Damage, match.Own().Damage);
  // The rows stand at the height of their rank.
  MultiViewController* page = match.Match();
  for (int p = 0; p < 4; ++p) EXPECT_EQ(page->GetRanking(p, 0), ZRMultiRanking::GetRank(match.Multi().m_MultiPlayerInfoList, static_cast<std::size_t>(p)));

  ASSERT_TRUE(match.WaitForResult());
  EXPECT_TRUE(match.Multi().m_isMultiGameSuccess);
  std::vector<int> ranks;
  for (const ZRMultiPlayerInfo& r : match.Multi().m_MultiPlayerInfoList) ranks.push_back(r.ResultRank);
  std::sort(ranks.begin(), ranks.end());
  EXPECT_EQ(ranks, (std::vector<int>{1, 2, 3, 4}));
  const ZRMultiPlayerInfo& own = match.Own();
  ASSERT_GE(own.Damage, MultiRankReward::kMinimumDamage);
  const MultiRankReward reward = MultiRankReward::Of(own.ResultRank, true);
  EXPECT_EQ(match.Player().GetMultiRankingPoint(), 49u + static_cast<std::uint32_t>(reward.rankingPoints));
  EXPECT_EQ(match.Player().GetMCoin(), mcoins + reward.premiumCoins);
  match.game.harness.StepFrames(2);
  EXPECT_NE(match.Player().PlayerBundle->PlayerGroup.m_exp, exp) << "the experience arrives on the next frame";
  // The leaderboard holds the new total and the 50-point achievement is unlocked.
  std::vector<eng::LeaderboardScore> scores;
  std::vector<eng::AchievementState> achievements;
  match.games->LoadScores(TARNWICK_LEADERBOARD_MULTI, [&](bool, std::vector<eng::LeaderboardScore> s) { scores = std::move(s); });
  match.games->LoadAchievements([&](bool, std::vector<eng::AchievementState> a) { achievements = std::move(a); });
  match.game.harness.StepFrames(2);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0].score, 49 + reward.rankingPoints);
  EXPECT_TRUE(std::any_of(achievements.begin(), achievements.end(),
                          [](const eng::AchievementState& a) { return a.id == "achievement_multi_50" && a.unlocked; }));
  const double cpu = CpuSeconds(start);
  std::printf("landed match: rank %d of 4, own damage %d, %d s left, %.3f s of CPU\n", own.ResultRank, own.Damage,
              match.Multi().m_wMultiTime, cpu);
#ifndef __SANITIZE_ADDRESS__  // the sanitizers' checks cost several times the game's own work
  EXPECT_LT(cpu, 1.0);
#endif
}

TEST(MatchRunTest, AFishNotLandedEndsTheMatchWhenTheClockRunsOut) {
  const std::clock_t start = std::clock();
  MatchFixture match(BigFish());
  ASSERT_TRUE(match.StartMatch());
  ASSERT_TRUE(match.Hook());
  match.game.Release();  // the player lets go: the gauge falls into holds, the fish never comes
  ASSERT_TRUE(match.game.StepUntil([&] { return match.Multi().m_MultiGameState == eMultiGameState::FinishCount; }, 60 * 90));
  EXPECT_EQ(match.Multi().m_wMultiTime, 5);
  ASSERT_TRUE(match.WaitForResult());
  EXPECT_FALSE(match.Multi().m_isMultiGameSuccess);
  EXPECT_TRUE(match.Multi().m_isMultiGameOver);
  EXPECT_EQ(match.Result()->m_pPlayTimeLabel->text, "80");
  EXPECT_EQ(match.Result()->m_pPlayTimeMlLabel->text, ".00");
  // The final damage went out at the loss, so every device ranks the same totals.
  EXPECT_EQ(match.recorder->OfType(kInGame).back().packet.Damage, match.Own().Damage);
  std::printf("timed-out match: %.3f s of CPU\n", CpuSeconds(start));
}

// The device's network gone, or the room service (the broker) no longer reachable.
class MatchLostTest : public testing::TestWithParam<bool> {
 protected:
  void Lose(MatchFixture& match, bool lost) const {
    if (GetParam()) match.SetReachable(!lost);
    else match.Room().settings().reachable = !lost;
  }
};

TEST_P(MatchLostTest, ALostNetworkAbortsTheMatchBackToTheLobbyWithoutRewardsAndLeavesTheRoom) {
  MatchFixture match;
  const std::uint32_t points = match.Player().GetMultiRankingPoint();
  ASSERT_TRUE(match.StartMatch());
  Lose(match, true);
  match.game.harness.StepFrames(2);
  ASSERT_TRUE(BaseFrame::BF_PopupManager::ActivePopup()) << "the notice of the lost connection";
  EXPECT_TRUE(match.Match()->m_MultiPause);
  Lose(match, false);
  match.game.BackKey();
  ASSERT_TRUE(match.game.StepUntil([&] { return match.ActiveScene() == "ZR_02_InGame" && match.Lobby(); }, 300));
  EXPECT_TRUE(BaseFrame::FlowNavigationHelper::IsForegroundPage(BaseFrame::ePageUi::MultiReady_Ui));
  EXPECT_EQ(match.Result(), nullptr);
  EXPECT_FALSE(match.room->InRoom());
  EXPECT_TRUE(ZRMultiPlay::GetNullCheck() || !ZRMultiPlay::Instance().IsGameStart);
  EXPECT_EQ(match.Player().GetMultiRankingPoint(), points);
}

INSTANTIATE_TEST_SUITE_P(DeviceOrRoomService, MatchLostTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Device" : "RoomService"; });

}  // namespace
}  // namespace test
