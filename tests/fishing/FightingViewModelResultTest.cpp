/*
 * Follows a catch from the release of the cast through its grading to the landing figures, and
 * then to selling, releasing, book rewards and ranking points. CastingPhase fixes the fish in
 * PlayerInfoGroup, LandingResult works out length, points, experience and coins from that fish's
 * table row, and the later calls spend those members. A case therefore casts before it lands, and
 * lands before it sells. The map, the challenge chain and the retry are set straight in the shared
 * bundle beforehand, and some cases restart to see what was saved.
 */
#include <tuple>

#include "FightingViewModelTest.h"
#include "engine/services/Random.h"
#include "frame/navigation/BF_PopupManager.h"

namespace {

class ResultTest : public FightingViewModelTest {
 protected:
  ResultTest() { UsePopups(); }
  PlayerInfoGroupBundle& info() { return fight->Bundle().PlayerInfoGroup; }
  MapInfoGroupBundle& maps() { return fight->Bundle().MapInfoGroup; }
  // Releases a plain cast (the pin far from the bar) of the fish the retry names.
  void CastFor(int fishId) {
    // The retry makes the draw predictable: the cast takes m_wRetryFishID instead of drawing a
    // fish. The cast also clears the flag, so it has to be set again before each cast that needs a
    // certain fish.
    info().m_flagRetry = true;
    info().m_wRetryFishID = static_cast<std::uint16_t>(fishId);
    Release();
  }
  void Release() {
    fight->m_fCastingBarValue = 0;
    fight->m_fCastingPinRot = 20;
    // With the reel button no longer held, CastingPhase(1) grades the pin where it stands. While
    // the flag is true the same call only swings the pin on.
    fight->m_flagCheckButtonReel = false;
    fight->CastingPhase(1);
  }
};

// The three phase figures show a cast that went on without a big fish chance. The retry flag must
// be spent as well, or the following cast would bring the same fish again.
TEST_F(ResultTest, AReleaseGradesAndCastsThePhaseOn) {
  CastFor(29);
  EXPECT_EQ(fight->m_nPhase, 1);
  EXPECT_EQ(fight->m_nCastingPhase, 2);
  EXPECT_EQ(fight->m_wBigFishRate, 0);
  EXPECT_EQ(info().m_wFishID, 29);
  EXPECT_EQ(fight->m_pFishObject, "Fish_New/" + Tables().GetTblFishInfo(29).szResourcePath);
  EXPECT_FALSE(info().m_flagRetry);
}

// One call moves the pin by 0.6. Starting from 23.5 both calls already move it back, 23.5 - 1.2 =
// 22.3, so the turn costs no step. The casting phase stays 0 because nothing was released.
TEST_F(ResultTest, AHeldReelKeepsThePinSwinging) {
  fight->m_fCastingPinRot = 0;
  fight->m_flagCheckButtonReel = true;
  fight->CastingPhase(1);
  EXPECT_NEAR(fight->m_fCastingPinRot, 0.6f, 1e-5);
  EXPECT_EQ(fight->m_nCastingPhase, 0);
  fight->m_fCastingPinRot = 23.5f;
  fight->CastingPhase(1);
  fight->CastingPhase(1);
  EXPECT_NEAR(fight->m_fCastingPinRot, 23.5f - 0.6f - 0.6f, 1e-4);  // turned once at the end
}

TEST_F(ResultTest, ARetryCastKeepsTheSpecialFish) {
  info().m_isSpecialFish = true;
  CastFor(29);
  EXPECT_TRUE(info().m_isSpecialFish);
}

// Uses Release and not CastFor, because a retry would name the fish itself and hide the choice
// made by the chain. With the chain on, the map's challenge list decides, and its first entry has
// rarity 4.
TEST_F(ResultTest, AChallengeChainCastsTheMapsFirstChallengeFish) {
  maps().m_wMapID = 2;
  info().m_flagChallenge = true;
  info().m_wChallengeCount = 2;
  Release();
  EXPECT_EQ(info().m_wFishID, Tables().GetChallenge(2).front().fishID);
  EXPECT_EQ(Tables().GetTblFishInfo(info().m_wFishID).nRarity, 4);
}

TEST_F(ResultTest, TheResultFiguresFollowTheTableAndTheMarks) {
  maps().m_wMapID = 3;
  maps().m_wMapWorkmanship[2] = 0;
  CastFor(29);
  fight->LandingResult();
  const tbl_fishInfo row = Tables().GetTblFishInfo(29);
  // m_fFishLength is a hundredth of the table's unit, hence the factor 100. The lower bound is the
  // table length itself; the upper one is the largest draw factor, 1.5, with 1.2 as room for the
  // cast and strike bonuses.
  EXPECT_GE(fight->m_fFishLength * 100, row.flength);
  EXPECT_LE(fight->m_fFishLength * 100, row.flength * 1.5f * 1.2f);
  // The points are worked out again from the stored length, which was divided by 100 on the way.
  // Rounding there can move the truncated result by one, so a difference of 1 is allowed.
  EXPECT_NEAR(fight->m_dwRankingPoint,
              FightingViewModel::RankingPoints(fight->m_fFishLength * 100, row.flength, row.nRarity, 3), 1);
  EXPECT_EQ(fight->m_nFishExp, row.wReward_Exp);
  EXPECT_EQ(fight->m_nFishMoney, row.wReward_Coin + static_cast<int>(row.wReward_Coin * 0.5));  // new and record
  // Fish numbers start at 1 and the book's vectors at 0, so fish 29 is entry 28.
  EXPECT_FLOAT_EQ((*fight->Bundle().FishBookGroup.m_fFishBestLength)[28], fight->m_fFishLength);
}

// Lands the same fish twice, first with the chain off and then at step 2. The step multiplies the
// table coins before the marks are added: a table value of 100 becomes 400, and new plus record
// add half of that, which makes 600.
TEST_F(ResultTest, AChallengeFishDoublesItsCoinsPerStepAndCarriesTheChain) {
  maps().m_wMapID = 2;
  const tbl_fishInfo row = Tables().GetChallenge(2).front();
  info().m_flagChallenge = false;
  info().m_wChallengeCount = 1;
  CastFor(row.fishID);
  fight->LandingResult();
  EXPECT_TRUE(info().m_flagChallenge);  // the chain starts with this catch
  const int firstCoins = fight->m_nFishMoney;
  info().m_wChallengeCount = 2;
  CastFor(row.fishID);
  fight->LandingResult();
  // Coins x 2^2 now; unsold, the fish still counts as new (and so as a record).
  EXPECT_EQ(fight->m_nFishMoney, FightingViewModel::CoinReward(row.wReward_Coin * 4, true, true, false, false, 0).total);
  EXPECT_GT(fight->m_nFishMoney, firstCoins);
}

// The same fish that earns half as much again as a new record in ordinary mode gets the bare table
// value here, so the marks must not count in secret mode.
TEST_F(ResultTest, SecretModePaysTheTableCoinsWithoutBonus) {
  fight->Bundle().GameSystemGroup.m_secretMode = true;
  CastFor(29);
  fight->LandingResult();
  EXPECT_EQ(fight->m_nFishMoney, Tables().GetTblFishInfo(29).wReward_Coin);
}

TEST_F(ResultTest, TheSameSeedGivesTheSameFigures) {
  auto figures = [this] {
    // Seeding inside the lambda gives both runs the same draws. The coins can match too because
    // the first run does not sell its fish, so on the second run it still counts as new.
    eng::Random::InitState(777);
    info().m_wFishID = 0;
    CastFor(29);
    fight->LandingResult();
    return std::make_tuple(fight->m_fFishLength, fight->m_dwRankingPoint, fight->m_nFishMoney, fight->m_nFishExp);
  };
  EXPECT_EQ(figures(), figures());
}

TEST_F(ResultTest, WhatAResultWroteSurvivesAKill) {
  maps().m_wMapID = 3;
  CastFor(29);
  fight->PlusRarityScore(3);
  fight->PlusMapScore();
  fight->LandingResult();
  // Taken before the sell popup opens, since opening it already pays the coins in. Read
  // afterwards, the catch would be counted twice.
  const int coins = player->GetCoin() + fight->m_nFishMoney;
  BaseFrame::BF_PopupManager::OpenFishSellPopup();
  // Length and points are kept in locals, so that what is loaded after the restart is compared
  // with values from before it.
  const float length = fight->m_fFishLength;
  const std::uint32_t points = player->GetRankingPoint();
  Restart();  // killed right after the fish was sold
  player->LoadMapData();
  player->LoadFishData();
  EXPECT_EQ(fight->Bundle().MapInfoGroup.m_wRarityScore[2], 7);
  EXPECT_EQ(fight->Bundle().MapInfoGroup.m_wSuccessCount[2], 1);
  EXPECT_FLOAT_EQ(player->LoadFishBestLength(29), length);
  EXPECT_EQ(player->LoadRankingPoint(), points);
  EXPECT_GT(points, 0u);
  EXPECT_EQ(player->LoadCoin(), coins);
  EXPECT_EQ(player->LoadFishCount(29), 1);
}

// Selling takes the experience over unchanged, while the chain falls back to off and step 1
// whatever step it had reached, here 3.
TEST_F(ResultTest, SellingEndsTheChainAndLeavesForReady) {
  info().m_flagChallenge = true;
  info().m_wChallengeCount = 3;
  fight->m_bFlagCheck = true;
  CastFor(29);
  fight->LandingResult();
  fight->SellCatch();
  EXPECT_TRUE(fight->_flagGoReady);
  EXPECT_FALSE(info().m_flagChallenge);
  EXPECT_EQ(info().m_wChallengeCount, 1);
  EXPECT_FALSE(fight->m_bFlagCheck);
  EXPECT_EQ(fight->m_nFishExpReserve, fight->m_nFishExp);
}

// Letting the fish go moves the chain from step 2 to 3 and sets its time to 300. It also adds a
// fifth to the experience: 55 + 11 = 66.
TEST_F(ResultTest, ReleasingAChallengeFishCarriesTheChainOn) {
  info().m_flagChallenge = true;
  info().m_wChallengeCount = 2;
  fight->m_nFishExp = 55;
  info().m_wFishID = 29;
  fight->ReleaseCatch();
  EXPECT_TRUE(info().m_flagChallenge);
  EXPECT_EQ(info().m_wChallengeCount, 3);
  EXPECT_EQ(info().m_wChallengeTime, 300);
  EXPECT_EQ(fight->m_nFishExpReserve, 66);
}

TEST_F(ResultTest, ACompleteMapBookEarnsItsRewardOnce) {
  maps().m_wMapID = 1;
  auto& lengths = *fight->Bundle().FishBookGroup.m_fFishBestLength;
  const auto fish = Tables().GetList(1);
  ASSERT_FALSE(fish.empty());
  // Enters a length for all fish of the map but the last; writing i + 1 < size keeps the unsigned
  // arithmetic from wrapping. Any length above zero counts as caught, so 10 will do.
  for (std::size_t i = 0; i + 1 < fish.size(); ++i) lengths[fish[i].fishID - 1] = 10;
  fight->FishBookReward();
  EXPECT_FALSE(fight->m_flagBookReward);  // one fish still missing
  lengths[fish.back().fishID - 1] = 10;
  fight->FishBookReward();
  ASSERT_TRUE(fight->m_flagBookReward);
  // Emptied first so that the refill to the maximum can be seen.
  player->SetNeedle(0);
  const int coins = player->GetCoin();
  fight->GiveFishBookReward();
  EXPECT_FALSE(fight->m_flagBookReward);
  EXPECT_EQ(player->GetCoin(), coins + Tables().GetTblMap(1).reward);
  EXPECT_EQ(player->GetNeedle(), player->GetMaxNeedle());
  EXPECT_EQ(fight->m_wTutorialPhase, 13);
  // The book is still complete at this point, so only the mark that the reward was collected keeps
  // it from being offered again. The check after the restart shows that this mark is saved, with
  // map 1 at index 0.
  fight->FishBookReward();
  EXPECT_FALSE(fight->m_flagBookReward);  // collected
  Restart();
  player->LoadBookReward();
  EXPECT_TRUE((*fight->Bundle().FishBookGroup.m_flagBookReward)[0]);
}

// 5000 points were earned, but map 3 allows 3 x 400 = 1200 for one catch, and the rest is dropped.
TEST_F(ResultTest, RankingPointsAddAtMostFourHundredPerMapId) {
  maps().m_wMapID = 3;
  fight->m_dwRankingPoint = 5000;
  fight->RankingPointAchievement();
  EXPECT_EQ(player->GetRankingPoint(), 1200u);
}

// Either condition is enough alone: step 5 of a running chain, or fish 21 at any other step. Step
// 4 with fish 22 meets neither.
TEST_F(ResultTest, TheFullScreenAdFollowsTheFifthChallengeAndTheBossFish) {
  info().m_flagChallenge = true;
  info().m_wChallengeCount = 5;
  EXPECT_TRUE(fight->CheckFullBanner());
  info().m_wChallengeCount = 4;
  info().m_wFishID = 21;
  EXPECT_TRUE(fight->CheckFullBanner());
  info().m_wFishID = 22;
  EXPECT_FALSE(fight->CheckFullBanner());
}

}  // namespace
