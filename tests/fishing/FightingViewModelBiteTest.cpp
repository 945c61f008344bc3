/*
 * Drives the fight model through its callback from the waiting cast to the bite and into the
 * fight. The fixture registers the templates and sets the fish, its template path and phase 1;
 * callback 0 then hooks the fish and callback 3 starts the fight.
 */
#include "FightingViewModelTest.h"
#include "engine/services/Log.h"
#include "fishing/FishObject.h"
#include "fishing/FishingSpotTemplates.h"
#include "model/EventMgr.h"

namespace {

class BiteTest : public FightingViewModelTest {
 protected:
  BiteTest() {
    UsePopups();
    FishingSpotTemplates::Register(Tables());
    fight->Bundle().PlayerInfoGroup.m_wFishID = 29;
    // The template's key is this prefix plus the resource path of the fish's table row, so the id
    // and the path must name the same fish.
    fight->m_pFishObject = "Fish_New/" + Tables().GetTblFishInfo(29).szResourcePath;
    fight->m_nPhase = 1;
  }
};

TEST_F(BiteTest, TheBiteHooksTheCastsFishWithItsOwnEventManager) {
  fight->OnCallBackResult(0, nullptr);
  EXPECT_EQ(fight->m_nPhase, 2);
  ASSERT_TRUE(fight->m_pFish);
  EXPECT_EQ(fight->m_pFish->m_pFishInfo.fishID, 29);
  ASSERT_TRUE(fight->m_pEventMgr);
  // The fish and the model must share one event manager, or the events of one would not reach the
  // other.
  EXPECT_EQ(fight->m_pFish->m_pEventMgr, fight->m_pEventMgr);
  EXPECT_EQ(fight->m_pEventMgr->m_name, "Fighting");
  EXPECT_EQ(fight->m_nRodAniNum, 2);
  const TensionFrame frame = fight->CurrentTensionFrame(true);
  EXPECT_EQ(frame.fishMap, 3);
  EXPECT_EQ(frame.fishStrength, fight->m_pFish->m_pFishInfo.wStrength);
}

TEST_F(BiteTest, AMissingFishTemplateLosesTheBiteWithALogLine) {
  // Replaces the path set by the fixture with one that has no template. The model then returns to
  // phase 0 without a fish.
  fight->m_pFishObject = "Fish_New/none";
  eng::Log::ScopedCapture log;
  fight->OnCallBackResult(0, nullptr);
  EXPECT_FALSE(fight->m_pFish);
  EXPECT_EQ(fight->m_nPhase, 0);
  EXPECT_TRUE(log.Contains(eng::Log::Level::Error, {"Fish_New/none"}));
}

TEST_F(BiteTest, TheFightStartsInPhaseThree) {
  fight->OnCallBackResult(0, nullptr);
  // The fight follows the bite, so callback 0 has to come first.
  fight->OnCallBackResult(3, nullptr);
  EXPECT_EQ(fight->m_nPhase, 3);
}

}  // namespace
