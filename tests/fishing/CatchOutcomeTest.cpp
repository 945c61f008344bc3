/*
 * Plays the three choices a player has over a landed fish, selling, releasing or keeping it, and
 * checks the popup, the fight model and the saved data. Most tests open the matching popup through
 * BF_PopupManager, which carries out the choice as well as showing it; the others call the fight
 * model directly. Restart stands for a killed game, so what is read after it must already have
 * been stored.
 */
#include <stdexcept>
#include <string>

#include "FightingViewModelTest.h"
#include "collection/aquarium/AquaDateText.h"
#include "collection/aquarium/AquaSlotManager.h"
#include "frame/navigation/BF_PopupManager.h"
#include "frame/navigation/FlowNavigationHelper.h"
#include "lobby/PopupUiViewController.h"

namespace {

using BaseFrame::BF_PopupManager;

// The result card's three choices over a landed fish of the first map.
class CatchOutcomeTest : public FightingViewModelTest {
 protected:
  // Puts a catch in place without a fight: its price, experience and length are what the tests
  // expect to find again. The aquarium is a singleton and is marked as loaded by hand.
  CatchOutcomeTest() {
    UsePopups();
    info().m_wFishID = kFish;
    fight->m_nFishMoney = 120;
    fight->m_nFishExp = 7;
    fight->m_fFishLength = 31.5f;
    aquarium().m_flagDataLoad = true;
  }
  PlayerInfoGroupBundle& info() { return fight->Bundle().PlayerInfoGroup; }
  static AquaSlotManager& aquarium() { return AquaSlotManager::Instance(); }
  // The common popup in front.
  static const PopupUiViewController& popup() {
    // Looks only at the front entry of the navigation history. Another kind of view, or none,
    // throws, which fails the test with a clear message where a null pointer would crash it.
    const auto& history = BaseFrame::FlowNavigationHelper::Navigator().History();
    auto* front = history.empty() ? nullptr : dynamic_cast<PopupUiViewController*>(history.back()->uiEntity.get());
    if (!front) throw std::logic_error("no common popup in front");
    return *front;
  }
  static void FillTheTanks() {
    AquaSlotManager& tanks = aquarium();
    // The start is read once, so the loop adds exactly the free places of tank 0. The fish go
    // straight into the list, and the full mark is therefore set separately afterwards.
    for (int i = tanks.SlotUsed(0); i < tanks.SlotMax(0); ++i) {
      AquaSlot fish;
      fish.SetUp(0, false, 1, 1, 1, "2026/12/31", AquaDateText::Now(), 12.5f, 40);
      tanks._slotList.push_back(fish);
    }
    tanks.SetFullMark();
  }

  static constexpr int kFish = 29;
};

TEST_F(CatchOutcomeTest, ASaleShowsItsCoinsAndIsStoredAtOnce) {
  // Read before the sale, so the check after the restart compares against the old balance plus the
  // price of 120.
  const int coins = player->GetCoin();
  BF_PopupManager::OpenFishSellPopup();
  EXPECT_EQ(popup()._noticeTxt, "Popup_4");
  EXPECT_EQ(popup()._rewardItemTxt, "120");
  EXPECT_TRUE(fight->_flagGoReady);
  EXPECT_EQ(fight->m_nFishExpReserve, 7);
  Restart();  // killed right after the sale
  EXPECT_EQ(player->LoadCoin(), coins + 120);
  EXPECT_EQ(player->LoadFishCount(kFish), 1);
}

TEST_F(CatchOutcomeTest, AReleaseReservesOnePointTwoTimesTheExperienceTruncated) {
  BF_PopupManager::OpenFishReleasePopup();
  EXPECT_EQ(fight->m_nFishExpReserve, 8);  // 7 x 1.2 = 8.4
  // The popup shows the truncated number, the same one that is held in reserve.
  EXPECT_EQ(popup()._noticeTxt, "Popup_5\n\n8 XP");
  EXPECT_TRUE(fight->_flagGoReady);
  Restart();
  EXPECT_EQ(player->LoadFishCount(kFish), 1);
}

TEST_F(CatchOutcomeTest, AReleaseAtTheTopOfAChallengeKeepsItsCountAndRestartsItsTime) {
  info().m_flagChallenge = true;
  info().m_wChallengeCount = 5;
  info().m_wChallengeTime = 12;
  fight->ReleaseCatch();
  EXPECT_TRUE(info().m_flagChallenge);
  EXPECT_EQ(info().m_wChallengeCount, 5);
  // The time goes from 12 back to 300 while the count stays at 5, so a release at the top does not
  // raise it further.
  EXPECT_EQ(info().m_wChallengeTime, 300);
}

TEST_F(CatchOutcomeTest, SellingOrKeepingEndsAChallenge) {
  for (bool keep : {false, true}) {
    info().m_flagChallenge = true;
    info().m_wChallengeCount = 3;
    // Both branches of the conditional must have the same type, hence the cast that drops the
    // result of KeepCatch.
    keep ? (void)fight->KeepCatch() : fight->SellCatch();
    EXPECT_FALSE(info().m_flagChallenge) << keep;
    // A running challenge of 3 would make the next cast cost 3, so a cost of 1 shows that the
    // count was reset too.
    EXPECT_EQ(fight->CastCost(), 1) << keep;
  }
}

TEST_F(CatchOutcomeTest, AKeptFishIsInItsTankAfterARestart) {
  BF_PopupManager::OpenFishAddPopup();
  EXPECT_EQ(popup()._noticeTxt, "Popup_24");
  EXPECT_TRUE(fight->_flagGoReady);
  ASSERT_EQ(aquarium().SlotUsed(0), 1);
  EXPECT_EQ(aquarium().GetTemplate(0, 0)->m_FishID, kFish);
  Restart();
  // The aquarium has to be set up and loaded again after the restart, in this order, before the
  // checks can speak for the stored tank.
  aquarium().Init();
  aquarium().OnDataLoad();
  ASSERT_EQ(aquarium().SlotUsed(0), 1);
  const AquaSlot& kept = *aquarium().GetTemplate(0, 0);
  EXPECT_EQ(kept.m_FishID, kFish);
  EXPECT_FLOAT_EQ(kept.m_FishLength, 31.5f);
  EXPECT_EQ(player->LoadFishCount(kFish), 1);
}

// A refused keep must leave the catch untouched: no reserve, no fish counted, not ready to go on.
// The sale that follows then pays and counts the fish once, as if the keep had not been tried.
TEST_F(CatchOutcomeTest, FullTanksGrantNothingAndTheFishCanStillBeSoldOnce) {
  FillTheTanks();
  const int coins = player->GetCoin();
  BF_PopupManager::OpenFishAddPopup();
  EXPECT_EQ(popup()._noticeTxt, "Popup_25");
  EXPECT_TRUE(fight->m_isAquaSlotFullPopup);
  EXPECT_FALSE(fight->_flagGoReady);
  EXPECT_EQ(fight->m_nFishExpReserve, 0);
  EXPECT_EQ(player->LoadFishCount(kFish), 0);
  BF_PopupManager::OpenFishSellPopup();
  EXPECT_EQ(player->LoadCoin(), coins + 120);
  EXPECT_EQ(player->LoadFishCount(kFish), 1);
}

// The two counters behave differently at five. The package counter goes from 4 to 5 and then
// starts over at 0, while the reward counter goes from 4 to 5 and stays there.
TEST_F(CatchOutcomeTest, TheCatchCountersStopOrStartOverAtFive) {
  struct Case {
    int packageBefore, packageAfter, rewardBefore, rewardAfter;
  };
  for (const Case& c : {Case{4, 5, 4, 5}, Case{5, 0, 5, 5}}) {
    player->SetPackagePopupCount(c.packageBefore);
    info().m_wRewardFishCount = static_cast<std::uint16_t>(c.rewardBefore);
    fight->SellCatch();
    EXPECT_EQ(player->GetPackagePopupCount(), c.packageAfter) << c.packageBefore;
    EXPECT_EQ(player->GetRewardFishCount(), c.rewardAfter) << c.rewardBefore;
  }
}

}  // namespace
