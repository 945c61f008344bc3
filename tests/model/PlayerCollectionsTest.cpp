/*
 * Drives the fish book, treasure, map and ranking parts of the player model. Tests write into the
 * bundle's arrays, call the model's savers and then look at memory, or at a second model from
 * Start() that reads the same store. Fish and map ids count from 1 and use array index id - 1,
 * while treasure ids count from 0. Badge tests need no store and check the returned number, texts
 * and sprite names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ModelTest.h"
#include "data/prefs/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/localization/BF_Localization.h"
#include "model/PlayerModelHooks.h"

namespace {

class PlayerCollectionsTest : public ModelTest {
 protected:
  void SetUp() override { player = Start(); }
  FishBookGroupBundle& Book() { return player->PlayerBundle->FishBookGroup; }
  // Puts a fish into a given state both in memory and in the store. The false argument saves the
  // count as it stands; true would count one more catch.
  void SetGrade(int fish, std::uint16_t grade, std::uint16_t count) {
    (*Book().m_wFishBookCount)[fish - 1] = grade;
    (*Book().m_wFishCount)[fish - 1] = count;
    player->SaveFishCount(fish, false);
    player->SaveFishBookCount(fish);
  }
  // The fight model writes the catch into the arrays, then the popup keeps or saves it.
  void Catch(int fish, float length, std::uint16_t points, const std::string& date) {
    (*Book().m_fFishBestLength)[fish - 1] = length;
    (*Book().m_wFishRankingPoint)[fish - 1] = points;
    (*Book().m_szFishDate)[fish - 1] = date;
    // The count is saved before the record because SaveFishData stores an empty record for a fish
    // that has no catches.
    player->SaveFishCount(fish, true);
    player->SaveFishData(fish);
  }

  std::shared_ptr<PlayerViewModel> player;
};

struct CountCase {
  std::uint16_t grade, count;
  bool counted;
};

// A grade has a count at which its reward falls due: 5 for grade 0, 7 for grade 1 and 10 for grade
// 2. Once that count is reached, further catches are not added until the grade rises. Grade 0 goes
// from 4 to 5 and then stays at 5. Grade 3 still counts at 40.
TEST_F(PlayerCollectionsTest, ACatchCountsUntilItsGradesRewardWaits) {
  const std::vector<CountCase> cases = {{0, 4, true}, {0, 5, false}, {1, 6, true}, {1, 7, false},
                                        {2, 9, true}, {2, 10, false}, {3, 40, true}};
  for (const CountCase& c : cases) {
    SetGrade(3, c.grade, c.count);
    player->SaveFishCount(3, true);
    const int expected = c.counted ? c.count + 1 : c.count;
    EXPECT_EQ(player->LoadFishCount(3), expected) << "grade " << c.grade << " count " << c.count;
    EXPECT_EQ((*Book().m_wFishCount)[2], expected);
  }
}

// Fish 10 is reported for its first catch and not for its second. Fish 12 is caught too but is not
// on the list, so it reports nothing.
TEST_F(PlayerCollectionsTest, FirstCatchAchievementsForTheListedFishOnly) {
  std::vector<int> reported;
  PlayerModelHooks::Installed().reportFirstCatchAchievement = [&](int fish) { reported.push_back(fish); };
  player->SaveFishCount(10, true);
  player->SaveFishCount(10, true);
  player->SaveFishCount(12, true);
  player->SaveFishCount(88, true);
  EXPECT_EQ(reported, (std::vector<int>{10, 88}));
}

// Catch overwrites the arrays before saving, so the old record has to come from the store. With
// 80.7 stored, a catch of 80.5 puts length, points and date back to 80.7, 55 and the first date.
// An equal length is no record either; 81.2 replaces all three.
TEST_F(PlayerCollectionsTest, ACatchReplacesTheRecordOnlyWhenLongerThanTheStoredRecord) {
  Catch(20, 80.7f, 55, "2027/01/01");
  struct Case {
    float length;
    bool record;
  };
  for (Case c : {Case{80.5f, false}, Case{80.0f, false}, Case{80.7f, false}, Case{81.2f, true}}) {
    // Read from the store before Catch, since the array will hold the new length by the time it is
    // compared.
    const float before = player->LoadFishBestLength(20);
    Catch(20, c.length, 99, "2027/02/02");
    const float stored = player->LoadFishBestLength(20);
    EXPECT_FLOAT_EQ(stored, c.record ? c.length : before) << c.length;
    // A catch that is no record leaves the record in memory as it was.
    EXPECT_FLOAT_EQ(player->GetFishBestLengthArr()[19], stored) << c.length;
    EXPECT_EQ((*Book().m_wFishRankingPoint)[19], c.record ? 99 : 55) << c.length;
    EXPECT_EQ((*Book().m_szFishDate)[19], c.record ? "2027/02/02" : "2027/01/01") << c.length;
  }
  auto again = Start();
  EXPECT_FLOAT_EQ(again->GetFishBestLengthArr()[19], 81.2f);
  EXPECT_EQ((*again->PlayerBundle->FishBookGroup.m_wFishRankingPoint)[19], 99);
}

TEST_F(PlayerCollectionsTest, TheFirstCatchOfAFishIsItsRecordEvenAtAWholeLength) {
  Catch(7, 42.0f, 10, "2027/03/03");
  EXPECT_FLOAT_EQ(Start()->GetFishBestLengthArr()[6], 42.0f);
}

// No SaveFishCount ran for fish 9, so its count is zero and the length 30 and 4 points written to
// memory are stored as zeros.
TEST_F(PlayerCollectionsTest, AFishNeverCountedIsStoredEmpty) {
  (*Book().m_fFishBestLength)[8] = 30;
  (*Book().m_wFishRankingPoint)[8] = 4;
  player->SaveFishData(9);
  auto again = Start();
  EXPECT_FLOAT_EQ(again->GetFishBestLengthArr()[8], 0);
  EXPECT_EQ((*again->PlayerBundle->FishBookGroup.m_wFishRankingPoint)[8], 0);
}

TEST_F(PlayerCollectionsTest, NewMarksAreRecomputedAndStored) {
  EXPECT_FALSE(player->BookNew());
  // Count 7 is where grade 1 stops counting, so a reward is waiting and the book has something
  // new.
  SetGrade(2, 1, 7);
  EXPECT_TRUE(player->BookNew());
  EXPECT_FALSE(player->TreasureNew());
  (*player->PlayerBundle->TreasureBookGroup.m_wTreasureFirstGet)[5] = true;
  EXPECT_TRUE(player->TreasureNew());
  // The test calls no saver for the flags: BookNew and TreasureNew store their results themselves.
  auto again = Start();
  EXPECT_TRUE(again->GetFlagBookNew());
  EXPECT_TRUE(again->GetFlagTreasureNew());
  EXPECT_TRUE(again->GetNewFlagCheck());
}

// The last valid fish id equals the row count, because ids start at 1. Treasure ids start at 0, so
// the amount itself is already outside.
TEST_F(PlayerCollectionsTest, PerItemOperationsRefuseIdsOutsideTheirTables) {
  const int fishRows = static_cast<int>(Tables().GetTblFishInfo().size());
  EXPECT_NO_THROW(player->SaveFishCount(fishRows, true));
  EXPECT_THROW(player->SaveFishCount(fishRows + 1, true), std::out_of_range);
  EXPECT_THROW(player->SaveFishData(0), std::out_of_range);
  EXPECT_THROW(player->SaveMapData(14), std::out_of_range);
  EXPECT_THROW(player->GetTreasureCount(Tables().m_treasureAmount), std::out_of_range);
  EXPECT_THROW(player->SaveRewardTreasureNum(2), std::out_of_range);
}

TEST_F(PlayerCollectionsTest, MapScoresAndRewardsAreStoredPerMap) {
  MapInfoGroupBundle& maps = player->PlayerBundle->MapInfoGroup;
  maps.m_wRarityScore[12] = 88;
  maps.m_wSuccessCount[12] = 3;
  player->SaveMapData(13);
  (*Book().m_flagBookReward)[2] = true;
  player->SaveBookReward(3);
  auto again = Start();
  EXPECT_EQ(again->PlayerBundle->MapInfoGroup.m_wRarityScore[12], 0);  // read by their users, not at start
  again->LoadMapData();
  EXPECT_EQ(again->PlayerBundle->MapInfoGroup.m_wRarityScore[12], 88);
  EXPECT_EQ(again->PlayerBundle->MapInfoGroup.m_wSuccessCount[12], 3);
  EXPECT_TRUE(again->GetFlagBookReward()[2]);
}

TEST_F(PlayerCollectionsTest, TreasuresAndRankingPointsAreKept) {
  // Treasure id 47 is kept under the key ending in 48, as the final check shows.
  player->AddTreasureCount(47, 2);
  player->SaveTreasureBookCount(47);
  player->PlayerBundle->TreasureBookGroup.m_wTreasureBuff[3] = 2;
  player->SaveTreasureBuff(3);
  // Above 2,147,483,647, so the value survives only if it is handled as unsigned or wider on the
  // way to the store and back.
  player->AddRankingPoint(4'000'000'000u);
  player->SaveRankingPoint();
  auto again = Start();
  EXPECT_EQ(again->GetTreasureCount(47), 2);
  EXPECT_EQ(again->PlayerBundle->TreasureBookGroup.m_wTreasureBuff[3], 2);
  EXPECT_EQ(again->GetRankingPoint(), 4'000'000'000u);
  EXPECT_EQ(SecurityPlayerPrefs::GetString("TreasureCount48", ""), "2");
}

// Bounds are inclusive: rank 10 still has badge 2 and rank 11 has badge 3. Ranks of zero or below
// share badge 13 with ranks past 200,000.
TEST_F(PlayerCollectionsTest, RankBadgesByTheFirstBoundReached) {
  struct Case {
    int rank, badge;
  };
  for (Case c : {Case{-5, 13}, Case{0, 13}, Case{1, 1}, Case{2, 2}, Case{10, 2}, Case{11, 3}, Case{100, 4},
                 Case{101, 5}, Case{5000, 7}, Case{25000, 9}, Case{100000, 11}, Case{200000, 12}, Case{200001, 13}}) {
    EXPECT_EQ(player->GetRankBadge(c.rank), c.badge) << c.rank;
  }
}

TEST_F(PlayerCollectionsTest, ShowingABadgeFillsTheImageAndLabels) {
  std::vector<std::string> sprites;
  // Records which sprites are asked for and returns a null one, so no atlas has to be loaded.
  PlayerModelHooks::Installed().atlasSprite = [&](const std::string& atlas, const std::string& name) {
    sprites.push_back(atlas + "/" + name);
    return std::shared_ptr<const eng::Sprite>();
  };
  BaseFrame::BF_Localization::Instance().Init();
  BaseFrame::BF_Localization::Instance().SetCurrentLanguage("English");
  auto* numberParent = eng::GameObject::Create("Number");
  // The label sits under its own parent object because ShowRankBadge hides or shows that parent,
  // not the label.
  auto* label = eng::GameObject::Create("Label", numberParent->transform())->AddComponent<eng::Text>();
  auto* image = eng::GameObject::Create("Badge")->AddComponent<eng::Image>();
  std::string range;
  // The first argument is a badge number, not a rank. Badge 1 has no number within its tier, so
  // the number object is hidden; badge 6 is the second gold one and shows it again. Badge 0 gets
  // the texts of the last badge.
  EXPECT_EQ(player->ShowRankBadge(1, image, label, range), "Champion");
  EXPECT_FALSE(numberParent->activeSelf());
  EXPECT_EQ(range, "1st");
  EXPECT_EQ(player->ShowRankBadge(6, image, label, range), "Gold");
  EXPECT_TRUE(numberParent->activeSelf());
  EXPECT_EQ(label->text, "2");
  EXPECT_EQ(range, "~1,000th");
  EXPECT_EQ(player->ShowRankBadge(0, image, label, range), "Bronze");
  EXPECT_EQ(label->text, "3");
  EXPECT_EQ(range, "200,001th~");
  EXPECT_EQ(sprites, (std::vector<std::string>{"Zr_Etc00/IC_badge_champ", "Zr_Etc00/IC_badge_gold",
                                               "Zr_Etc00/IC_badge_bronz"}));
}

}  // namespace
