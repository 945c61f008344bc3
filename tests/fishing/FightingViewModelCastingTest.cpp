/*
 * Covers what a cast decides and costs: the grade of the casting pin, the rarity score of each
 * map, the special fish, the choice of fish and the needles paid. The rules that are plain
 * functions are checked with tables of edge values. The others run on the fixture's fight model
 * and player, and tests of saving change the live data, restart the game and read the store again.
 * That order matters, because a value that was only changed in memory is lost at the restart.
 */
#include "FightingViewModelTest.h"
#include "engine/services/Log.h"

namespace {

// The grade depends on the distance between bar and pin. A distance of 0.99 gives grade 1, exactly
// 1 already gives 2, 4.39 still gives 2 and 4.5 gives 0. The pin at 23.4 is 3.4 from a bar at 20,
// so grade 2, but 5.4 from one at 18, so 0.
TEST(CastGrade, StrictBounds) {
  struct Case {
    float bar, pin;
    int grade;
  } const cases[] = {
      {10, 10.99f, 1}, {10, 11.0f, 2}, {10, 9.01f, 1}, {10, 14.39f, 2}, {10, 14.5f, 0}, {10, 15, 0}, {-19, 23.4f, 0},
      {18, 23.4f, 0},  {20, 23.4f, 2},  // graded at the stored 23.4, though shown at 23
  };
  for (const auto& c : cases) EXPECT_EQ(FightingViewModel::CheckCastingPin(c.bar, c.pin), c.grade) << c.pin;
}

TEST(RarityScore, RarityByScore) {
  // Each pair of entries holds the lowest and highest score of a rarity, so the steps lie at 5,
  // 32, 50 and 70.
  const std::pair<int, int> cases[] = {{0, 1}, {4, 1}, {5, 2}, {31, 2}, {32, 3}, {49, 3}, {50, 4}, {69, 4}, {70, 5}, {99, 5}};
  for (const auto& [score, rarity] : cases) EXPECT_EQ(FightingViewModel::RarityFromScore(score), rarity) << score;
}

// A catch adds 4 at rarity 1 or 2, 7 at rarity 3 and 20 at rarity 4, and a sum of 100 or more
// falls back to a third of the workmanship: 96 + 4 = 100 gives 30 / 3 = 10. A loss takes 20 at
// rarity 3 and 30 at rarity 4. A score too small for that falls back in the same way, so 29 at
// rarity 4 with workmanship 60 gives 20, while 30 gives 0.
TEST(RarityScore, CatchAndLoss) {
  struct Case {
    std::uint16_t score, workmanship;
    // An 8-bit integer prints as a character, so the failure messages convert it to int.
    std::uint8_t rarity;
    std::uint16_t caught, lost;
  } const cases[] = {
      {10, 30, 1, 14, 10}, {10, 30, 2, 14, 10}, {10, 30, 3, 17, 10},  // 19 < 20: w/3
      {19, 30, 3, 26, 10}, {20, 30, 3, 27, 0},  {85, 30, 4, 10, 55},  // 105 falls back to w/3
      {29, 60, 4, 49, 20}, {30, 60, 4, 50, 0},  {60, 60, 5, 20, 20}, {96, 30, 1, 10, 96},
      {100, 30, 0, 10, 100},  // a rarity outside 1..5 changes nothing but the 100 test
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FightingViewModel::RarityScoreAfterCatch(c.score, c.workmanship, c.rarity), c.caught)
        << c.score << " r" << int(c.rarity);
    EXPECT_EQ(FightingViewModel::RarityScoreAfterLoss(c.score, c.workmanship, c.rarity), c.lost)
        << c.score << " r" << int(c.rarity);
  }
}

// The first argument is the appearance count and the second the roll, which must lie below the
// count's chance: 3 for a count of 1 and 20 for 6. At 7 even a roll of 99 hits, and at 8 a roll of
// 0 misses.
TEST(SpecialFish, ChanceByAppearanceCount) {
  EXPECT_TRUE(FightingViewModel::SpecialFishHits(1, 2));
  EXPECT_FALSE(FightingViewModel::SpecialFishHits(1, 3));
  EXPECT_TRUE(FightingViewModel::SpecialFishHits(6, 19));
  EXPECT_FALSE(FightingViewModel::SpecialFishHits(6, 20));
  EXPECT_TRUE(FightingViewModel::SpecialFishHits(7, 99));
  EXPECT_FALSE(FightingViewModel::SpecialFishHits(8, 0));
}

class CastingModelTest : public FightingViewModelTest {
 protected:
  MapInfoGroupBundle& Maps() { return fight->Bundle().MapInfoGroup; }
  // Map ids start at 1 and the arrays at 0, so map 2 is stored at index 1. An id of 0 would wrap
  // to a huge index.
  void SetMap(int mapId, std::uint16_t score, std::uint16_t workmanship, std::uint16_t successes = 0) {
    Maps().m_wMapID = static_cast<std::uint16_t>(mapId);
    const auto i = static_cast<std::size_t>(mapId - 1);
    Maps().m_wRarityScore[i] = score;
    Maps().m_wMapWorkmanship[i] = workmanship;
    Maps().m_wSuccessCount[i] = successes;
  }
  // A start of the game after a kill: the map scores as the store holds them.
  MapInfoGroupBundle& MapsAfterRestart() {
    // The bundle is fetched again after the restart and the load, so the caller sees what was
    // stored and not what was in memory before.
    Restart();
    player->LoadMapData();
    return fight->Bundle().MapInfoGroup;
  }
};

TEST_F(CastingModelTest, TheSeventhSpecialTestAfterSixMissesAlwaysHits) {
  fight->Bundle().GameSystemGroup.m_flagTutorial = true;
  // With a count of 6 a roll of 20 or more would miss. The hit is certain only because the call
  // moves the count on to 7 before it tests, and the hit then sets it back to 0.
  player->SetSpecialFishAppearanceCount(6);
  EXPECT_TRUE(fight->CheckSpecialFish());
  EXPECT_EQ(player->GetSpecialFishAppearanceCount(), 0);
}

TEST_F(CastingModelTest, TheSpecialBuffHoldsTheCount) {
  fight->Bundle().GameSystemGroup.m_flagTutorial = true;
  player->SetSpecialFishAppearanceCount(3);
  player->SetOnSpecialBuff(true);
  EXPECT_FALSE(fight->CheckSpecialFish());
  // While the buff is on, the call neither hits nor counts as a miss.
  EXPECT_EQ(player->GetSpecialFishAppearanceCount(), 3);
}

// The tutorial flag is left unset here. Even a count of 6, which would otherwise make the hit
// certain, gives no fish and stays as it is.
TEST_F(CastingModelTest, NoSpecialFishBeforeTheTutorial) {
  player->SetSpecialFishAppearanceCount(6);
  EXPECT_FALSE(fight->CheckSpecialFish());
  EXPECT_EQ(player->GetSpecialFishAppearanceCount(), 6);
}

TEST_F(CastingModelTest, WorkmanshipStepsAtTheThirteenthCatchAndStopsAt100) {
  // Twelve successes, so the next catch is the thirteenth: it raises the workmanship from 99 to
  // 100 and clears the count. The catch after that must leave the count at 0, since there is no
  // further step to work towards.
  SetMap(2, 10, 99, 12);
  fight->PlusMapScore();
  EXPECT_EQ(Maps().m_wMapWorkmanship[1], 100);
  EXPECT_EQ(Maps().m_wSuccessCount[1], 0);
  fight->PlusMapScore();
  EXPECT_EQ(Maps().m_wSuccessCount[1], 0);
  EXPECT_EQ(MapsAfterRestart().m_wMapWorkmanship[1], 100);
}

TEST_F(CastingModelTest, TheRarityScoreOfALossIsSavedAtOnce) {
  SetMap(3, 40, 30);
  // Stores the old score of 40 first, so the 20 read after the restart can only come from the save
  // made by the loss.
  player->SaveMapData(3);
  fight->MinusRarityScore(3);
  EXPECT_EQ(Maps().m_wRarityScore[2], 20);
  EXPECT_EQ(MapsAfterRestart().m_wRarityScore[2], 20);
}

TEST_F(CastingModelTest, TheRarityScoreOfACatchAtWorkmanship100IsSaved) {
  SetMap(1, 40, 100);
  player->SaveMapData(1);
  // This call has to save by itself. If it left that to PlusMapScore, the restart would bring back
  // 40 in place of 40 + 20 = 60.
  fight->PlusRarityScore(4);
  fight->PlusMapScore();  // saves nothing at 100
  EXPECT_EQ(MapsAfterRestart().m_wRarityScore[0], 60);
}

TEST_F(CastingModelTest, ASavedRarityScoreOutOfRangeFallsBackWithALogLine) {
  SetMap(1, 60000, 90);
  eng::Log::ScopedCapture log;
  // A score of 30 lies in the range 5 to 31, hence rarity 2. The repaired score is also stored, as
  // the check after the restart shows.
  EXPECT_EQ(fight->GetFishRarity(), 2);  // the fallback 90 / 3 = 30
  EXPECT_TRUE(log.Contains(eng::Log::Level::Warning, {"rarity score", "60000"}));
  EXPECT_EQ(MapsAfterRestart().m_wRarityScore[0], 30);
}

TEST_F(CastingModelTest, ASavedMapIdOutOfRangeReadsAsMapOneWithALogLine) {
  eng::Log::ScopedCapture log;
  // Values on both sides of the range 1 to 13, and the largest that 16 bits can hold. Each bad
  // read logs one warning, so three reads give three.
  for (int bad : {0, 14, 65535}) {
    Maps().m_wMapID = static_cast<std::uint16_t>(bad);
    EXPECT_EQ(fight->MapId(), 1) << bad;
  }
  EXPECT_EQ(log.Count(eng::Log::Level::Warning), 3u);
  Maps().m_wMapID = 13;
  EXPECT_EQ(fight->MapId(), 13);
}

TEST_F(CastingModelTest, TheFishChoiceKeepsToTheMapAndItsRarity) {
  SetMap(2, 40, 30);  // rarity 3: the map's fish of rarity 3 or lower, not wild
  // The choice is random, so it is repeated to give a wrong fish a fair chance to turn up.
  for (int i = 0; i < 50; ++i) {
    // An id other than 0 would be cast again, so without this reset only the first round would
    // choose a fish.
    fight->Bundle().PlayerInfoGroup.m_wFishID = 0;
    const tbl_fishInfo row = Tables().GetTblFishInfo(fight->GetFishID());
    ASSERT_TRUE(row.hasValue);
    EXPECT_EQ(row.nMap_ID, 2);
    EXPECT_LE(row.nRarity, 3);
    EXPECT_EQ(row.szResourcePath.find("2s9"), std::string::npos);
  }
}

TEST_F(CastingModelTest, ASetFishIdIsCastAgain) {
  fight->Bundle().PlayerInfoGroup.m_wFishID = 17;
  EXPECT_EQ(fight->GetFishID(), 17);
}

TEST_F(CastingModelTest, SecretModeCastsRarityThreeFish) {
  fight->Bundle().GameSystemGroup.m_secretMode = true;
  for (int i = 0; i < 20; ++i) {
    fight->Bundle().PlayerInfoGroup.m_wFishID = 0;
    // Secret mode takes rarity 3 exactly, where the normal choice also allows lower ones.
    EXPECT_EQ(Tables().GetTblFishInfo(fight->GetFishID()).nRarity, 3);
  }
}

struct CostCase {
  const char* name;
  bool secret, turtle;
  int challengeCount, needles;
  int cost;
  bool canPay;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes. It
// must stay in the namespace of CostCase.
void PrintTo(const CostCase& c, std::ostream* os) { *os << c.name; }

class CastCost : public FightingViewModelTest, public ::testing::WithParamInterface<CostCase> {};

// A normal cast costs as many needles as the challenge count, a cast in secret mode costs 3, and
// the turtle makes both free. A cast can be paid when the needles reach the cost: 2 needles are
// too few for a cost of 3, while 0 are enough for a cost of 0.
TEST_P(CastCost, NeedlesOfACast) {
  const CostCase& c = GetParam();
  fight->Bundle().GameSystemGroup.m_secretMode = c.secret;
  player->SetTurtleEffect(c.turtle);
  player->SetChallengeCount(c.challengeCount);
  player->SetNeedle(c.needles);
  EXPECT_EQ(fight->CastCost(), c.cost);
  EXPECT_EQ(fight->CanPayCast(), c.canPay);
}

INSTANTIATE_TEST_SUITE_P(Cases, CastCost,
                         ::testing::Values(CostCase{"Plain", false, false, 1, 5, 1, true},
                                           CostCase{"Challenge", false, false, 3, 2, 3, false},
                                           CostCase{"SecretWithTwoNeedles", true, false, 1, 2, 3, false},
                                           CostCase{"SecretWithOneNeedle", true, false, 1, 1, 3, false},
                                           CostCase{"SecretWithThreeNeedles", true, false, 1, 3, 3, true},
                                           CostCase{"SecretUnderTheTurtle", true, true, 1, 0, 0, true},
                                           CostCase{"TurtleOutsideSecret", false, true, 4, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastingModelTest, APaidCastSurvivesAKill) {
  player->SetNeedle(10);
  player->SetXpCapsuleCount(2);
  player->SetShowXpCapsule(true);
  // Stores the two capsules first, so the single one loaded after the restart shows that the
  // payment saved its own use of a capsule.
  player->SaveCapsuleItemXP();
  fight->Bundle().PlayerInfoGroup.m_wChallengeCount = 2;
  fight->PayCast();
  EXPECT_TRUE(fight->isPlay);
  EXPECT_TRUE(player->GetOnXpCapsule());
  Restart();  // killed right after the payment
  // The challenge count of 2 is the cost, so 10 - 2 = 8 needles remain.
  EXPECT_EQ(player->GetNeedle(), 8);
  player->LoadCapsuleItemXP();
  EXPECT_EQ(player->GetXpCapsuleCount(), 1u);
}

// The capsule is switched on and in stock, yet secret mode leaves both of them unused. The needles
// are still paid at the secret price: 10 - 3 = 7.
TEST_F(CastingModelTest, CapsulesAreNotUsedInSecretMode) {
  player->SetNeedle(10);
  player->SetXpCapsuleCount(2);
  player->SetShowXpCapsule(true);
  fight->Bundle().GameSystemGroup.m_secretMode = true;
  fight->PayCast();
  EXPECT_FALSE(player->GetOnXpCapsule());
  EXPECT_EQ(player->GetXpCapsuleCount(), 2u);
  EXPECT_EQ(player->GetNeedle(), 7);
}

}  // namespace
