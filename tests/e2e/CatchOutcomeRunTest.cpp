#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <functional>

#include "CastFixture.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "fishing/ResultViewController.h"
#include "lobby/ReadyViewController.h"
#include "support/TempDir.h"

namespace {

// What a choice on the result card left behind, as the process saw it just before it died.
struct Outcome {
  int fishId = 0;
  int fishCount = 0;
  int coins = 0;
  int keptFish = 0;
  std::int64_t exp = 0;
};

// Pull, the pin, the bite, the fight by the gauge, the landing, the count-up and the card's buttons.
bool LandAFish(test::CastFixture& game) {
  FightingViewModel& fm = game.Fight();
  if (!game.CastToBite(40) || !game.Hook()) return false;
  game.FightByGauge(60 * 120);
  game.Reel(false, 1);
  ResultViewController* result = game.Page()->_resultVc.get();
  const bool revealed = game.StepUntil(
      [&] {
        return fm.m_nPhase == 7 && game.InState(InGameState::Success) && fm.m_flagRevealButtonsShown &&
               result->_sellBtn->gameObject()->activeInHierarchy() && result->_sellBtn->interactable();
      },
      60 * 20);
  game.harness.StepFrames(60);  // the buttons' scale tween
  return revealed;
}

eng::Button* Choice(test::CastFixture& game, const std::string& which) {
  ResultViewController& result = *game.Page()->_resultVc;
  if (which == "sell") return result._sellBtn.get();
  if (which == "release") return result._releaseBtn.get();
  return result._addBtn.get();
}

Outcome Seen(test::CastFixture& game) {
  Outcome seen;
  seen.fishId = game.Fight().m_PlayerInfo->m_wFishID;
  seen.fishCount = game.Player().LoadFishCount(seen.fishId);
  seen.coins = game.Player().LoadCoin();
  seen.keptFish = AquaSlotManager::Instance().SlotUsed(0);
  seen.exp = game.Player().LoadExp();
  return seen;
}

// A child process lands a fish, touches the choice and is killed the moment the notice is up;
// the next start over the same store finds what it saw.
void KilledRightAfter(const std::string& which) {
  test::TempDir temp("tarnwick-catch-kill");
  const std::filesystem::path store = temp / "prefs.db";
  std::array<int, 2> channel{};
  ASSERT_EQ(pipe(channel.data()), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(channel[0]);
    test::CastFixture game(7, {}, store);
    if (!game.ready || !LandAFish(game)) _exit(2);
    game.TapObject(Choice(game, which)->gameObject());
    if (!game.Fight()._flagGoReady) _exit(3);
    const Outcome seen = Seen(game);
    if (write(channel[1], &seen, sizeof seen) != sizeof seen) _exit(4);
    raise(SIGKILL);
    _exit(5);
  }
  close(channel[1]);
  Outcome seen;
  const ssize_t got = read(channel[0], &seen, sizeof seen);
  close(channel[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << which << ": the child ended with " << status;
  ASSERT_EQ(got, static_cast<ssize_t>(sizeof seen));

  test::CastFixture next(7, {}, store);
  ASSERT_TRUE(next.ready);
  EXPECT_EQ(next.Player().GetCoin(), seen.coins) << which;
  EXPECT_EQ(next.Player().LoadFishCount(seen.fishId), seen.fishCount) << which;
  EXPECT_EQ(seen.fishCount, 1) << which;
  AquaSlotManager::Instance().OnDataLoad();
  EXPECT_EQ(AquaSlotManager::Instance().SlotUsed(0), seen.keptFish) << which;
  EXPECT_EQ(seen.keptFish, which == "keep" ? 1 : 0) << which;
}

TEST(CatchOutcomeRunTest, ASaleIsStoredWhenTheProcessIsKilledRightAfterIt) { KilledRightAfter("sell"); }
TEST(CatchOutcomeRunTest, AReleaseIsStoredWhenTheProcessIsKilledRightAfterIt) { KilledRightAfter("release"); }
TEST(CatchOutcomeRunTest, AKeptFishIsStoredWhenTheProcessIsKilledRightAfterIt) { KilledRightAfter("keep"); }

// From the first scene of the app through consent, entry and title to the lobby, a fish landed and
// the choice made; the next start along the road over the same store loads the player who made it.
void KeptAcrossTwoStartsOfTheRoad(const std::string& which) {
  test::TempDir temp("tarnwick-catch-road");
  const std::filesystem::path store = temp / "prefs.db";
  Outcome seen;
  int coinsBefore = 0;
  {
    test::CastFixture game(test::CastFixture::ThroughTheRoad{}, store, 7);
    ASSERT_TRUE(game.ready) << which;
    // A player past the first-cast guide, which has a driver of its own.
    game.Player().PlayerBundle->GameSystemGroup.m_flagTutorial = true;
    game.Player().SaveTutorial();
    coinsBefore = game.Player().GetCoin();
    ASSERT_TRUE(LandAFish(game)) << which;
    game.TapObject(Choice(game, which)->gameObject());
    seen = Seen(game);
    game.BackKey();  // the notice closed: the release's experience is added
    ASSERT_TRUE(game.StepUntil([&] { return game.InState(InGameState::Ready); }, 120)) << which;
    seen.exp = game.Player().LoadExp();
  }
  EXPECT_EQ(seen.fishCount, 1) << which;
  EXPECT_EQ(seen.coins > coinsBefore, which == "sell") << which;
  EXPECT_EQ(seen.keptFish, which == "keep" ? 1 : 0) << which;

  test::CastFixture next(test::CastFixture::ThroughTheRoad{}, store, 7);
  ASSERT_TRUE(next.ready) << which;
  EXPECT_EQ(next.Player().GetCoin(), seen.coins) << which;
  EXPECT_EQ(next.Player().GetExp(), seen.exp) << which;
  EXPECT_EQ(next.Player().LoadFishCount(seen.fishId), seen.fishCount) << which;
  EXPECT_EQ(AquaSlotManager::Instance().SlotUsed(0), seen.keptFish) << which;
}

TEST(CatchOutcomeRunTest, ASaleAlongTheRoadIsThereAtTheNextStart) { KeptAcrossTwoStartsOfTheRoad("sell"); }
TEST(CatchOutcomeRunTest, AReleaseAlongTheRoadIsThereAtTheNextStart) { KeptAcrossTwoStartsOfTheRoad("release"); }
TEST(CatchOutcomeRunTest, AKeepAlongTheRoadIsThereAtTheNextStart) { KeptAcrossTwoStartsOfTheRoad("keep"); }

TEST(CatchOutcomeRunTest, ClosingTheNoticeBringsTheLobbyBackWithTheExperienceAdded) {
  test::CastFixture game(7);
  ASSERT_TRUE(game.ready);
  auto* lobby = dynamic_cast<ReadyViewController*>(game.Page()->_readyVc.get());
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->IsVisible);
  ASSERT_TRUE(LandAFish(game));
  EXPECT_FALSE(lobby->IsVisible);
  const std::int64_t exp = game.Player().GetExp();
  const int level = game.Player().GetLevel();
  game.TapObject(Choice(game, "release")->gameObject());
  const long reserved = game.Fight().m_nFishExpReserve;
  EXPECT_EQ(reserved, static_cast<long>(static_cast<float>(game.Fight().m_nFishExp) * 1.2f));
  game.BackKey();
  ASSERT_TRUE(game.StepUntil([&] { return game.InState(InGameState::Ready) && lobby->IsVisible; }, 120));
  EXPECT_EQ(game.Fight().m_nFishExpReserve, 0);
  if (game.Player().GetLevel() == level) {
    EXPECT_EQ(game.Player().GetExp(), exp + reserved);
  }
  EXPECT_EQ(game.Player().LoadExp(), game.Player().GetExp());  // saved as it was added
}

}  // namespace
