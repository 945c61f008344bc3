#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "GrowthFixture.h"
#include "collection/aquarium/AquaSale.h"
#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "support/TempDir.h"
#include "model/PlayerViewModel.h"

namespace {

using Level = eng::Log::Level;

class AquaSaleTest : public GrowthFixture {
 protected:
  // Tank 0: a fish half grown (265 coins), one fully grown (330) and one grown and fed twice
  // (330 + 52); tank 1: a just-landed fish (200).
  void StockTheTanks() {
    Keep(0, 7200);
    Keep(0, kDay);
    Keep(0, kDay, 2 * kFeedStep);
    Keep(1, 0);
    Frame();
  }
};

TEST_F(AquaSaleTest, TheConfirmationsPriceTheTankAsItStandsNow) {
  StockTheTanks();
  const AquaSale::Price price = AquaSale::PriceOf(*aqua, 0, Now());
  EXPECT_EQ(price.count, 3);
  EXPECT_EQ(price.coins, 265 + 330 + 382);
  EXPECT_EQ(price.fullyGrown, 2);
  EXPECT_EQ(price.fullyGrownCoins, 330 + 382);
  Advance(3600);  // the half-grown fish a quarter further on
  EXPECT_EQ(AquaSale::PriceOf(*aqua, 0, Now()).coins, 297 + 330 + 382);
  EXPECT_EQ(AquaSale::PriceOf(*aqua, 5, Now()).count, 0);
}

// Each sale pays the fish's value of the moment; fully grown fish also give it as experience.
TEST_F(AquaSaleTest, SalesPayCoinsAndGrownFishGiveExperience) {
  struct Case {
    const char* name;
    int kind;  // 0: the first fish of tank 0, 1: all of tank 0, 2: tank 0's grown ones
    int sold, grownSold, coins, exp, left;
  };
  const Case cases[] = {
      {"a growing fish", 0, 1, 0, 265, 0, 3},
      {"all of a tank", 1, 3, 2, 977, 712, 1},
      {"the grown ones", 2, 2, 2, 712, 712, 2},
  };
  for (const Case& c : cases) {
    aqua->_slotList.clear();
    StockTheTanks();
    levelUps = 0;
    auto player = Player(1000);
    const std::int64_t exp = player->GetExp();
    const auto outcome = c.kind == 0   ? AquaSale::SellOne(*aqua, aqua->_slotList[0], Now())
                         : c.kind == 1 ? AquaSale::SellAll(*aqua, 0, Now())
                                       : AquaSale::SellAllFullyGrown(*aqua, 0, Now());
    ASSERT_TRUE(outcome) << c.name;
    EXPECT_EQ(outcome->sold, c.sold) << c.name;
    EXPECT_EQ(outcome->fullyGrownSold, c.grownSold) << c.name;
    EXPECT_EQ(outcome->coins, c.coins) << c.name;
    EXPECT_EQ(outcome->exp, c.exp) << c.name;
    EXPECT_EQ(player->GetCoin(), 1000 + c.coins) << c.name;
    EXPECT_EQ(player->GetExp() != exp || player->GetLevel() > 1, c.exp > 0) << c.name;
    EXPECT_EQ(outcome->levelUp, c.exp > 0) << c.name;  // 712 experience raises a new player's level
    EXPECT_EQ(levelUps > 0, c.exp > 0) << c.name;
    EXPECT_EQ(static_cast<int>(aqua->_slotList.size()), c.left) << c.name;
    EXPECT_EQ(aqua->SlotUsed(1), 1) << c.name;  // the other tank keeps its fish
  }
}

// The coins and the aquarium without the sold fish are in the store for the next run.
TEST_F(AquaSaleTest, ASaleReadsBackAfterARestart) {
  StockTheTanks();
  Player(1000);
  ASSERT_TRUE(AquaSale::SellOne(*aqua, aqua->_slotList[1], Now()));
  ASSERT_TRUE(AquaSale::SellAll(*aqua, 1, Now()));
  Restart();
  ASSERT_EQ(aqua->_slotList.size(), 2u);
  EXPECT_EQ(aqua->SlotUsed(0), 2);
  EXPECT_EQ(aqua->SlotUsed(1), 0);
  EXPECT_EQ(aqua->_slotList[1].m_GetFeed, 2u * kFeedStep);  // the fed one is the one left
  EXPECT_EQ(PlayerAfterRestart()->GetCoin(), 1000 + 330 + 200);
  ASSERT_TRUE(AquaSale::SellAllFullyGrown(*aqua, 0, Now()));
  Restart();
  ASSERT_EQ(aqua->_slotList.size(), 1u);
  EXPECT_FALSE(aqua->_slotList[0].m_MaxMark);
  EXPECT_EQ(PlayerAfterRestart()->GetCoin(), 1000 + 330 + 200 + 382);
}

// A process killed the moment a sale returns has it on disk: coins and aquarium both.
TEST_F(AquaSaleTest, ASaleSurvivesAKillRightAfterIt) {
  test::TempDir temp("tarnwick-aqua-sale-kill");
  const std::filesystem::path file = temp / "prefs.db";
  ASSERT_TRUE(eng::PlayerPrefs::Open(file));
  StockTheTanks();
  Player(1000);
  aqua->OnDataSave();
  eng::PlayerPrefs::Close();  // no connection crosses the fork

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!eng::PlayerPrefs::Open(file)) _exit(2);
    if (!AquaSale::SellAll(*aqua, 0, Now())) _exit(3);
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the seller ended with " << status;

  ASSERT_TRUE(eng::PlayerPrefs::Open(file));
  Restart();
  EXPECT_EQ(aqua->SlotUsed(0), 0);
  EXPECT_EQ(aqua->SlotUsed(1), 1);
  EXPECT_EQ(PlayerAfterRestart()->GetCoin(), 1000 + 977);
  eng::PlayerPrefs::OpenInMemory();
}

TEST_F(AquaSaleTest, ASaleAcrossADaysPauseAndAClockSetBack) {
  Keep(0, 0);
  Player();
  Frame();
  Advance(kDay);
  EXPECT_EQ(AquaSale::PriceOf(*aqua, 0, Now()).fullyGrownCoins, 330);
  SetBack(2 * kDay);  // grown stays grown
  const auto outcome = AquaSale::SellAll(*aqua, 0, Now());
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->coins, 330);
  EXPECT_EQ(outcome->exp, 330);

  Keep(0, 0);
  SetBack(kDay);  // before the landing: the catch value, never less
  EXPECT_EQ(AquaSale::SellAll(*aqua, 0, Now())->coins, kCatchCoins);
}

TEST_F(AquaSaleTest, NothingIsSoldWithoutAPlayerOrForAFishNotKept) {
  StockTheTanks();
  const std::string before = Stored();
  eng::Log::ScopedCapture log;
  EXPECT_FALSE(AquaSale::SellAll(*aqua, 0, Now()));
  EXPECT_TRUE(log.Contains(Level::Error, {"No player", "no fish is sold"}));
  auto player = Player(10);
  const AquaSlot stranger = aqua->_slotList[0];
  EXPECT_FALSE(AquaSale::SellOne(*aqua, stranger, Now()));
  EXPECT_TRUE(log.Contains(Level::Error, {"not in the aquarium"}));
  EXPECT_EQ(aqua->_slotList.size(), 4u);
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(player->GetCoin(), 10);
  const auto empty = AquaSale::SellAll(*aqua, 4, Now());  // an empty tank sells nothing
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->sold, 0);
  EXPECT_EQ(player->GetCoin(), 10);
}

}  // namespace
